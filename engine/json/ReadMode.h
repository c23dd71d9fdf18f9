#pragma once

namespace Engine {

// How a stored record is read, chosen explicitly wherever a record is read.
enum class ReadMode {
    // Text that is not valid JSON, or a member of the wrong type (an integer out of its range
    // included), fails the whole read: for records where a wrong value must never be taken in.
    Strict,
    // Any JSON object restores to a sound record: a member of the wrong type keeps its default, an
    // array element of the wrong type becomes a default element in its place, and numbers for
    // integers are truncated and clamped to the integer's range. Text that is not valid JSON, or not
    // an object, still gives nothing.
    Lenient,
};

} // namespace Engine
