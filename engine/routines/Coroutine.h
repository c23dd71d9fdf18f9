#pragma once

// The one place that names the C++ library's coroutine support. Routines and anything else written as
// a coroutine use Engine::CoroutineHandle, Engine::SuspendNever, Engine::SuspendAlways and
// Engine::NoopCoroutine from here, never <coroutine> directly: the web build's C++ library (libc++ 13)
// has only <experimental/coroutine>, with the same types in std::experimental.
//
// Web build: the final awaiter of a routine hands control straight to the routine that awaits it
// (symmetric transfer, await_suspend returning a handle). Without tail calls every such hand-over
// grows the stack, so the web target compiles and links with -mtail-call.
#if __has_include(<coroutine>)
#include <coroutine>
namespace Engine {
template <typename Promise = void>
using CoroutineHandle = std::coroutine_handle<Promise>;
using SuspendNever = std::suspend_never;
using SuspendAlways = std::suspend_always;
inline auto NoopCoroutine() noexcept { return std::noop_coroutine(); }
} // namespace Engine
#elif __has_include(<experimental/coroutine>)
#include <experimental/coroutine>
// clang 14 finds the experimental coroutine traits on its own and warns that it will stop doing so;
// that is the only way this library offers, so the warning says nothing to act on.
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
namespace Engine {
template <typename Promise = void>
using CoroutineHandle = std::experimental::coroutine_handle<Promise>;
using SuspendNever = std::experimental::suspend_never;
using SuspendAlways = std::experimental::suspend_always;
inline auto NoopCoroutine() noexcept { return std::experimental::noop_coroutine(); }
} // namespace Engine
#else
#error "this C++ library has no coroutine support"
#endif
