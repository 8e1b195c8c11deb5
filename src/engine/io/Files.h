#pragma once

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

/// Reads a file, or only its first `limit` bytes. Safe on any thread.
FileContents readFile(const std::string& path, std::size_t limit = std::string::npos);

/// Writes to a temporary file, flushes it to disk and renames it over the old one: whenever the process dies, the
/// file is wholly the old or wholly the new. A file that holds those bytes already is left alone, since waiting for
/// the disk is by far the slowest part of a frame.
bool writeFileSafely(const std::string& path, std::string_view bytes);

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
