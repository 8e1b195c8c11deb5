#include "engine/backend/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/backend/DeviceError.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Permissions don't tell of a read-only or full disk; only trying does. Leaves the reason in `errno`.
bool takesFiles(const std::string& folder) {
    std::string probe = folder + "/.probe-XXXXXX";
    const int file = ::mkstemp(probe.data());
    if (file < 0) return false;
    ::unlink(probe.c_str());
    const bool written = ::write(file, "", 1) == 1;
    ::close(file);
    return written;
}

}  // namespace

DataFolder::DataFolder(const std::string& path) {
    const auto unwritable = [&](const std::string& reason) {
        return DeviceError(format("can't write to the data folder {} ({})", path, reason));
    };
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) path_ = std::filesystem::absolute(path, error);
    if (error) throw unwritable(error.message());
    if (!takesFiles(path_)) throw unwritable(std::strerror(errno));

    descriptor_ = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) throw unwritable(std::strerror(errno));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw DeviceError(format("another copy of the game is running on the data folder {}", path));
    }
}

DataFolder::~DataFolder() {
    ::close(descriptor_);
}

}  // namespace engine
