#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FileContents {
    enum class Status { Ok, Missing, Unreadable };

    Status status = Status::Missing;
    std::string bytes;

    explicit operator bool() const { return status == Status::Ok; }
};

/// Far above what a program keeps in one file of its own, and far below what would strain the memory.
inline constexpr std::size_t kMaxKeptFileSize = 4 << 20;

/// Reads a file, or only its first `limit` bytes. Anything but a regular file (a link is followed) is unreadable.
/// Safe on any thread.
FileContents readFile(const std::string& path, std::size_t limit = std::string::npos);

/// Reads a file that the program itself writes, which is unreadable too when it is larger than `kMaxKeptFileSize`.
FileContents readKeptFile(const std::string& path);

/// Whether a save of the very bytes that the file holds already writes them again. Only a write proves that the disk
/// takes the file.
enum class Unchanged { Skip, Write };

/// Writes to a new temporary file, flushes it to disk and renames it over the old one: whenever the process dies, the
/// file is wholly the old or wholly the new. Nothing is written through a link. A file that holds those bytes
/// already is left alone unless `unchanged` says otherwise, since waiting for the disk is by far the slowest part of a
/// frame. True only once the file and its folder are on disk; bytes beyond `kMaxKeptFileSize` are never written, since
/// `readKeptFile` would refuse them.
///
/// With `replaced`, the file that is replaced becomes the copy at `copyPathOf(path)`, in the same steps, so that a file
/// damaged later on can be read from its copy; where the file system has links, the file is never missing meanwhile.
/// `replaced` is what the caller read there as sound or wrote there itself: only a regular file of its own that holds
/// exactly those bytes becomes the copy, never a link nor anything put at the name since. Whatever stands at the
/// copy's name gives way, a folder by being set aside. A copy that can't be kept is logged, and the save goes on.
bool writeFileSafely(const std::string& path, std::string_view bytes,
                     std::optional<std::string_view> replaced = std::nullopt, Unchanged unchanged = Unchanged::Skip);

/// Whether `writeFileSafely` would find room now for `bytes` at `path`: within the bound, and on the disk beside the
/// old file, which stays in place while the new one is written. Only writing tells, so those very bytes are written
/// and flushed where that save would write them, and removed again: a file system that compresses or shares blocks
/// stores them as it would store the save.
bool hasRoomToSave(const std::string& path, std::string_view bytes);

/// What flushes a folder to disk, `fsync` unless a test puts a failing one in its place for the run.
std::function<int(int descriptor)>& folderSync();

/// Where `writeFileSafely` keeps the last copy of a file that it replaced.
std::string copyPathOf(const std::string& path);

/// Removes what a kill may leave of keeping that copy: a second link to the replaced file, beside the copy, that never
/// took the copy's name. Whatever else stands there, such as a folder, is logged and stays.
void removeStagedCopy(const std::string& path);

/// Keeps a damaged file under the first free name of "<path>.unreadable", "<path>.unreadable2", ... and gives that
/// name; nothing when it can't. Where the file system has links it also stays in place until the caller replaces it,
/// so that a kill in between does not turn 'unreadable' into 'missing'.
std::optional<std::string> setFileAside(const std::string& path);

/// The path of an asset on the search paths. Not finding it is not reported.
std::optional<std::string> findAsset(std::string_view name);

/// An asset's bytes; reported as missing when it is not found or can't be read.
std::optional<std::string> readAsset(const std::string& name);

/// The path of a file of that name in the folder for saves.
std::string writablePath(std::string_view name);

}  // namespace engine
