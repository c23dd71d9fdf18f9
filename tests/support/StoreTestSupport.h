/*
 * Gives store tests a private folder on disk that lives as long as its owning object, helpers to
 * read and write whole files as raw bytes, and a readable printout of store entries for failed
 * assertions.
 */
#pragma once

#include "engine/store/PreferenceStore.h"
#include "engine/store/PreferenceText.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Engine::Testing {

// A fresh folder for one test's save files, removed with everything in it when the test ends.
class StoreTestFolder {
public:
    StoreTestFolder()
    {
#ifdef LB_TEST_TMP
        const std::filesystem::path root = LB_TEST_TMP;
#else
        const std::filesystem::path root = std::filesystem::temp_directory_path();
#endif
        // mkdtemp creates only the last folder of its path, so the root has to exist first.
        std::filesystem::create_directories(root);
        std::string pattern = (root / "store-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer, and
        // pattern holds the real folder name afterwards.
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot create a test folder under " + root.string());
        folder = pattern;
    }
    ~StoreTestFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would delete the same folder a second time, possibly while the other object still
    // uses it.
    StoreTestFolder(const StoreTestFolder&) = delete;
    StoreTestFolder& operator=(const StoreTestFolder&) = delete;

    const std::filesystem::path& Path() const { return folder; }
    // Only joins the path; the file is not created.
    std::string File(const std::string& name) const { return (folder / name).string(); }

private:
    std::filesystem::path folder;
};

inline std::string ReadFileBytes(const std::filesystem::path& file)
{
    // Binary mode keeps line endings untouched. A file that cannot be opened yields an empty
    // string, just like an empty file.
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace Engine::Testing

namespace Engine {

// Lets test failures show entries as text rather than bytes.
inline void PrintTo(const PreferenceEntry& entry, std::ostream* out)
{
    *out << "{" << entry.key << ", " << PreferenceTypeName(TypeOf(entry.value)) << " "
         << FormatPreferenceValue(entry.value) << "}";
}

} // namespace Engine
