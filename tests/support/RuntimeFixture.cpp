/*
 * Gives each test its own content folder, in-memory store, content library, runtime and scene, and
 * installs the store, library and a fixed calendar as process-wide current ones. Teardown undoes
 * this, runtime first, so tests in one process start alike.
 */
#include "RuntimeFixture.h"

#include "engine/core/Calendar.h"

#include <atomic>
#include <unistd.h>

namespace Testing {

std::filesystem::path MakeTempFolder(const std::string& hint)
{
    // The process id keeps parallel test processes apart and the counter separates calls within
    // one, as in "content-4711-0" and then "content-4711-1".
    static std::atomic<int> counter{ 0 };
    const std::filesystem::path base =
#ifdef LB_TEST_TMP
        std::filesystem::path(LB_TEST_TMP);
#else
        std::filesystem::temp_directory_path() / "lanternbrook-tests";
#endif
    const std::filesystem::path folder =
        base / (hint + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may bear the same name.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

RuntimeFixture::RuntimeFixture(Engine::RuntimeOptions options)
{
    contentRoot = MakeTempFolder("content");
    auto opened = Engine::OpenPreferenceStore(":memory:");
    store = std::move(opened.store);
    Engine::PreferenceStore::SetCurrent(store.get());
    content = std::make_unique<Engine::ContentLibrary>(contentRoot);
    Engine::ContentLibrary::SetCurrent(content.get());
    runtime = std::make_unique<Engine::Runtime>(std::move(options));
    Engine::Calendar::SetFixed(*Engine::LocalDateTime::Parse("2026-06-01T10:00:00"));
    scene = &runtime->CreateScene("test");
}

RuntimeFixture::~RuntimeFixture()
{
    // The runtime goes while the store and library are still current and alive; the members
    // themselves are destroyed only after this body.
    runtime.reset();
    Engine::ContentLibrary::SetCurrent(nullptr);
    Engine::PreferenceStore::SetCurrent(nullptr);
    Engine::Calendar::UseSystemClock();
    std::error_code error;
    // The error code overload keeps a failed delete from throwing out of the destructor.
    std::filesystem::remove_all(contentRoot, error);
}

void RuntimeFixture::WriteContent(const std::string& path, const std::string& text)
{
    const std::filesystem::path full = contentRoot / path;
    std::filesystem::create_directories(full.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk on return.
    std::ofstream(full) << text;
}

Engine::ContentLibrary& RuntimeFixture::ReloadContent()
{
    // The assignment destroys the previous library, so references taken from GetContent before
    // this call must not be used afterwards.
    content = std::make_unique<Engine::ContentLibrary>(contentRoot);
    Engine::ContentLibrary::SetCurrent(content.get());
    return *content;
}

} // namespace Testing
