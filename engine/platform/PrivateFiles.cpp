#include "engine/platform/PrivateFiles.h"

#include "engine/core/Calendar.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::PrivateFiles {
namespace {

namespace fs = std::filesystem;

Result Failure(const fs::path& path, const std::string& what, int errorNumber)
{
    const std::string cause = errorNumber == ENOSPC ? "disk full" : std::strerror(errorNumber);
    return Result::Failure(errorNumber, "Cannot " + what + " '" + path.string() + "': " + cause);
}

// The cause of a refused open: a link planted at the name reads as "a symbolic link", not as the
// "too many levels of symbolic links" that O_NOFOLLOW reports.
Result OpenFailure(const fs::path& path, const std::string& what, int errorNumber)
{
    if (errorNumber == ELOOP)
        return Result::Failure(errorNumber, "Cannot " + what + " '" + path.string() +
                                                "': it is a symbolic link, which the game never follows");
    return Failure(path, what, errorNumber);
}

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor()
    {
        if (descriptor >= 0)
            ::close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return descriptor; }
    bool IsOpen() const { return descriptor >= 0; }
    // Closes now and reports whether the close lost data (NFS and full disks can report it here).
    bool Close()
    {
        const int closing = descriptor;
        descriptor = -1;
        return ::close(closing) == 0;
    }

private:
    int descriptor;
};

bool WriteAll(int descriptor, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Open flags that never follow a link, never block on a FIFO and never leak into a child.
constexpr int SafeFlags = O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

bool IsRegular(int descriptor, struct stat& info) { return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode); }

} // namespace

Result CreateFolder(const fs::path& folder)
{
    if (folder.empty())
        return Result::Success();
    // Parents first, each made 0700 when missing: mkdir applies the umask, which only takes bits away.
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), FolderMode) == 0 || errno == EEXIST)
            continue;
        // Some systems answer mkdir("/") with another error than "exists" (the browser's file
        // system says EINVAL): a folder that is there already is fine.
        const int error = errno;
        if (struct stat existing{}; ::stat(partial.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode))
            continue;
        return Failure(partial, "create the folder", error);
    }
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return Failure(folder, "create the folder", errno);
    if (!S_ISDIR(info.st_mode))
        return Failure(folder, "create the folder", ENOTDIR);
    return Result::Success();
}

Result WriteAtomically(const fs::path& file, std::string_view text)
{
    if (Result folder = CreateFolder(file.parent_path()); !folder.isOk)
        return folder;
    fs::path temporary = file;
    temporary += ".tmp";
    // unlink removes a link itself, never its target; O_EXCL then refuses anything that appeared
    // at the name in between.
    if (::unlink(temporary.c_str()) != 0 && errno != ENOENT)
        return Failure(temporary, "replace the temporary file", errno);
    Descriptor descriptor(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | SafeFlags, static_cast<mode_t>(FileMode)));
    if (!descriptor.IsOpen())
        return OpenFailure(temporary, "create", errno);
    if (::fchmod(descriptor.Get(), FileMode) != 0 || !WriteAll(descriptor.Get(), text) ||
        ::fsync(descriptor.Get()) != 0 || !descriptor.Close()) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        return Failure(file, "write", errorNumber);
    }
    // rename replaces whatever is at the name, a link included, without following it.
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        const int errorNumber = errno;
        ::unlink(temporary.c_str());
        return Failure(file, "replace", errorNumber);
    }
    return Result::Success();
}

Result Append(const fs::path& file, std::string_view text)
{
    if (Result folder = CreateFolder(file.parent_path()); !folder.isOk)
        return folder;
    Descriptor descriptor(
        ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | SafeFlags, static_cast<mode_t>(FileMode)));
    if (!descriptor.IsOpen())
        return OpenFailure(file, "open", errno);
    struct stat info {};
    if (!IsRegular(descriptor.Get(), info))
        return Failure(file, "append to", EINVAL);
    // A file made by an older version may carry the umask's mode.
    if ((info.st_mode & 07777) != FileMode && ::fchmod(descriptor.Get(), FileMode) != 0)
        return Failure(file, "restrict", errno);
    if (!WriteAll(descriptor.Get(), text) || !descriptor.Close())
        return Failure(file, "append to", errno);
    return Result::Success();
}

ReadResult Read(const fs::path& file, std::size_t maxBytes)
{
    ReadResult read;
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | SafeFlags));
    if (!descriptor.IsOpen()) {
        if (errno != ENOENT)
            read.result = OpenFailure(file, "read", errno);
        return read;
    }
    struct stat info {};
    if (!IsRegular(descriptor.Get(), info)) {
        read.result = Result::Failure(EINVAL, "Cannot read '" + file.string() + "': it is not a regular file");
        return read;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        read.result = Result::Failure(EFBIG, "Cannot read '" + file.string() + "': it is larger than " +
                                                 std::to_string(maxBytes) + " bytes");
        return read;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor.Get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            read.result = Failure(file, "read", errno);
            return read;
        }
        if (count == 0)
            break;
        text.append(buffer, static_cast<size_t>(count));
        if (text.size() > maxBytes) {
            read.result = Result::Failure(EFBIG, "Cannot read '" + file.string() + "': it is larger than " +
                                                     std::to_string(maxBytes) + " bytes");
            return read;
        }
    }
    read.text = std::move(text);
    return read;
}

Result RestrictExisting(const fs::path& file)
{
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | SafeFlags));
    if (!descriptor.IsOpen())
        return errno == ENOENT ? Result::Success() : OpenFailure(file, "restrict", errno);
    struct stat info {};
    if (!IsRegular(descriptor.Get(), info))
        return Result::Failure(EINVAL, "Cannot restrict '" + file.string() + "': it is not a regular file");
    if ((info.st_mode & 07777) != FileMode && ::fchmod(descriptor.Get(), FileMode) != 0)
        return Failure(file, "restrict", errno);
    return Result::Success();
}

int RenameNoReplace(const fs::path& from, const fs::path& to)
{
#if defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
#endif
    // A hard link never replaces.
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST || errno == ENOENT)
        return errno;
    // No hard links here either: look before renaming.
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

fs::path KeepAside(const fs::path& file, std::string& error)
{
    const std::string base = file.string() + ".unreadable-" + Calendar::Now().ToCompactString();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const fs::path aside = attempt == 1 ? fs::path(base) : fs::path(base + "-" + std::to_string(attempt));
        // Never replace an older copy moved aside in the same second.
        const int code = RenameNoReplace(file, aside);
        if (code == 0)
            return aside;
        if (code != EEXIST) {
            error = Failure(file, "move aside", code).error;
            return {};
        }
    }
    error = "Cannot move '" + file.string() + "' aside: too many earlier copies";
    return {};
}

} // namespace Engine::PrivateFiles
