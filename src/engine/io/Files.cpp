#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A temporary file in the way that can't be removed, such as a folder, is stepped past this often.
constexpr int kTemporaryNames = 8;

/// An open file descriptor that closes with it.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { reset(); }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }
    void reset() {
        if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    }

    bool close() { return ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_ = -1;
};

/// Reads an open file when it is a regular one, or its first `limit` bytes; `maxSize` bounds the whole file.
FileContents readOpened(const Descriptor& file, std::size_t limit, std::size_t maxSize) {
    using enum FileContents::Status;
    struct stat status {};
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) return {Unreadable};
    if (static_cast<std::size_t>(status.st_size) > maxSize) return {Unreadable};

    std::string bytes;
    std::array<char, 1 << 16> chunk;
    while (bytes.size() < limit) {
        const auto count = ::read(file.get(), chunk.data(), std::min(chunk.size(), limit - bytes.size()));
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return {Unreadable};
        if (count == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(count));
        // A file that grows while it is read is held to the bound as well.
        if (bytes.size() > maxSize) return {Unreadable};
    }
    return {Ok, std::move(bytes)};
}

/// It is opened without waiting, since a pipe or a device at that name would make a read block for ever.
FileContents readRegular(const std::string& path, std::size_t limit, std::size_t maxSize) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file) return {errno == ENOENT ? FileContents::Status::Missing : FileContents::Status::Unreadable};
    return readOpened(file, limit, maxSize);
}

/// The bytes of the regular file that stands at the name itself; a link there holds none.
FileContents readAtName(const std::string& path, std::size_t limit) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    return file ? readOpened(file, limit, std::string::npos) : FileContents{};
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

/// A new file of its own beside `path`, opened for writing, and its name. Whatever stands at the name already, a link
/// above all, is removed rather than written through; what can't be removed is stepped past.
std::pair<Descriptor, std::string> createTemporary(const std::string& path) {
    for (int number = 0; number < kTemporaryNames; ++number) {
        std::string name = path + ".tmp" + (number == 0 ? "" : std::to_string(number));
        for (bool removed = false;; removed = true) {
            Descriptor file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
            if (file) return {std::move(file), std::move(name)};
            if (errno != EEXIST) return {};
            if (removed || ::unlink(name.c_str()) != 0) break;
        }
    }
    return {};
}

/// Writes, flushes and closes the file: some file systems tell of a failed write only when it closes.
bool writeAndFlush(Descriptor& file, std::string_view bytes) {
    const bool written = writeAll(file.get(), bytes) && ::fsync(file.get()) == 0;
    return file.close() && written;
}

/// Whether the name leads to the very file that is open, and not through a link.
bool isNameOf(const std::string& path, const Descriptor& file) {
    struct stat named {};
    struct stat opened {};
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(file.get(), &opened) == 0 && named.st_dev == opened.st_dev &&
           named.st_ino == opened.st_ino;
}

/// Renames over whatever stands at `to`. A folder there can't be replaced, and is set aside so that it does not turn
/// the copy off for good.
bool renameOver(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    return errno == EISDIR && setFileAside(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

/// Where the copy is linked before it takes the copy's name.
std::string stagedCopyOf(const std::string& path) {
    return copyPathOf(path) + ".tmp";
}

/// Makes the file that is about to be replaced its own copy, when it is still the one that holds `replaced`: a link,
/// or a file that something else put at the name, would make a copy that is no save at all. A hard link keeps it at
/// its name meanwhile, so that a kill in between finds it there; a file system without links only has the copy for a
/// moment.
void keepAsCopy(const std::string& path, std::string_view replaced) {
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // A file that is gone leaves nothing to keep, and the copy as it was.
    if (!file && errno == ENOENT) return;
    const FileContents held = file ? readOpened(file, replaced.size() + 1, std::string::npos) : FileContents{};
    if (!held || held.bytes != replaced) {
        logError("{} is not kept as the copy: it is no longer the file that was read or saved there", path);
        return;
    }
    const std::string copy = copyPathOf(path);
    const std::string staging = stagedCopyOf(path);
    ::unlink(staging.c_str());
    // A kill after the last save kept its copy, and before it put the new file in place, leaves the copy a second link
    // of this very file. It is kept already; a rename onto it would do nothing and leave the staging link behind.
    if (isNameOf(copy, file)) return;
    bool kept = false;
    if (::link(path.c_str(), staging.c_str()) == 0) {
        kept = isNameOf(staging, file) && renameOver(staging, copy);
        if (!kept) ::unlink(staging.c_str());
    } else {
        kept = renameOver(path, copy);
    }
    if (!kept) logError("{} could not be kept as the copy {}", path, copy);
}

/// How this run's folders are flushed.
struct FolderFlushes {
    std::function<int(int)> sync = ::fsync;

    /// Folders whose flush failed since a file was renamed into them: that rename may not last a power cut.
    std::set<std::string> unsure;
};

FolderFlushes& folderFlushes() {
    return Engine::current().shared<FolderFlushes>();
}

std::string folderOf(const std::string& path) {
    const std::string folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder;
}

// A rename lasts through a power cut only once its folder is on disk too. A file system that can't flush a folder at
// all says so with EINVAL or ENOTSUP, and there the rename is as lasting as it gets.
bool flushFolderOf(const std::string& path) {
    FolderFlushes& flushes = folderFlushes();
    const std::string folder = folderOf(path);
    const Descriptor descriptor(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (descriptor && (flushes.sync(descriptor.get()) == 0 || errno == EINVAL || errno == ENOTSUP)) {
        flushes.unsure.erase(folder);
        return true;
    }
    logError("can't flush the folder {} ({})", folder, std::strerror(errno));
    flushes.unsure.insert(folder);
    return false;
}

}  // namespace

FileContents readFile(const std::string& path, std::size_t limit) {
    return readRegular(path, limit, std::string::npos);
}

FileContents readKeptFile(const std::string& path) {
    return readRegular(path, std::string::npos, kMaxKeptFileSize);
}

bool writeFileSafely(const std::string& path, std::string_view bytes, std::optional<std::string_view> replaced,
                     Unchanged unchanged) {
    if (bytes.size() > kMaxKeptFileSize) {
        logError("not writing {}: {} bytes are more than a kept file may hold", path, bytes.size());
        return false;
    }
    // The same bytes that were renamed into a folder which then failed to flush are on disk only once it flushes.
    // A link at the name is replaced even when it leads to those bytes.
    if (unchanged == Unchanged::Skip) {
        if (const FileContents old = readAtName(path, bytes.size() + 1); old && old.bytes == bytes) {
            return !folderFlushes().unsure.contains(folderOf(path)) || flushFolderOf(path);
        }
    }

    auto [file, temporary] = createTemporary(path);
    if (!file) return false;
    const bool written = writeAndFlush(file, bytes);
    if (written && replaced) keepAsCopy(path, *replaced);
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return flushFolderOf(path);
}

bool hasRoomToSave(const std::string& path, std::string_view bytes) {
    if (bytes.size() > kMaxKeptFileSize) return false;
    auto [file, temporary] = createTemporary(path);
    if (!file) return false;
    const bool written = writeAndFlush(file, bytes);
    ::unlink(temporary.c_str());
    return written && flushFolderOf(path);
}

std::function<int(int)>& folderSync() {
    return folderFlushes().sync;
}

std::string copyPathOf(const std::string& path) {
    return path + ".backup";
}

void removeStagedCopy(const std::string& path) {
    const std::string staging = stagedCopyOf(path);
    // Looked for first: a read-only disk refuses even to remove what is not there.
    struct stat status {};
    if (::lstat(staging.c_str(), &status) != 0) return;
    if (::unlink(staging.c_str()) != 0) {
        logError("can't remove {} ({})", staging, std::strerror(errno));
    }
}

std::optional<std::string> setFileAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".unreadable";
    // A link that was set aside before counts, wherever it leads.
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = format("{}.unreadable{}", path, number);
    }
    if (::link(path.c_str(), aside.c_str()) != 0 && std::rename(path.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
}

std::optional<std::string> findAsset(std::string_view name) {
    for (const std::string& folder : Engine::current().backends().searchPaths) {
        std::string path = format("{}/{}", folder, name);
        std::error_code error;
        if (fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> readAsset(const std::string& name) {
    if (const auto path = findAsset(name)) {
        if (FileContents contents = readFile(*path)) return std::move(contents.bytes);
    }
    reportMissingAsset(name);
    return std::nullopt;
}

std::string writablePath(std::string_view name) {
    return fs::path(Engine::current().backends().writablePath) / name;
}

}  // namespace engine
