#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The files the game keeps beside the save (the reminder list, the outbox) are the player's alone and
// are never reached through a symbolic link: a link planted at one of their names would otherwise
// let the game overwrite, or change the mode of, whatever file the link points to. Files are created
// 0600 and folders 0700 whatever the umask; every failure comes back with its cause, never thrown.
namespace Engine::PrivateFiles {

constexpr unsigned FileMode = 0600;
constexpr unsigned FolderMode = 0700;

struct Result {
    bool isOk = true;
    int errorNumber = 0; // errno of the failure (ENOSPC: the disk is full)
    std::string error;   // one line naming the path and the cause

    static Result Success() { return {}; }
    static Result Failure(int errorNumber, std::string error) { return { false, errorNumber, std::move(error) }; }
};

// Creates the folder and every missing parent with mode 0700. Folders that exist are left as they
// are (the save may live in a folder the player chose).
Result CreateFolder(const std::filesystem::path& folder);

// Replaces the file's contents in one step: the text goes to "<file>.tmp" (a stale one, or a link of
// that name, is removed first; the new one is made with O_CREAT|O_EXCL|O_NOFOLLOW, mode 0600), is
// flushed to disk and renamed over the file. A crash leaves the old file or the new one.
Result WriteAtomically(const std::filesystem::path& file, std::string_view text);

// Appends to the file, creating it 0600; a file there of another mode is restricted to 0600. A
// symbolic link at the name is refused.
Result Append(const std::filesystem::path& file, std::string_view text);

// Reads a whole regular file, refusing a symbolic link, anything but a regular file and files
// larger than maxBytes. A missing file gives no text and no error.
struct ReadResult {
    std::optional<std::string> text; // the contents; empty when missing or refused
    Result result;
};
ReadResult Read(const std::filesystem::path& file, std::size_t maxBytes);

// Restricts an existing regular file to 0600 without following a link: a missing file is fine, a
// link or a special file at the name is refused.
Result RestrictExisting(const std::filesystem::path& file);

// Renames without ever replacing a file at the new name: 0, or the errno of the failure (EEXIST when
// something is there). Where neither the file system nor the C library can refuse to replace by
// itself, a hard link stands in, and where there are no hard links (the browser's file system) the
// name is checked first, which is safe for files that have one writer, as the save and its neighbours do.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);

// Moves a file aside as "<file>.unreadable-<YYYYMMDD-HHMMSS>" (never replacing another file), so a
// file the game cannot read is kept for whoever wants to look at it. Returns the new path or empty.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string& error);

} // namespace Engine::PrivateFiles
