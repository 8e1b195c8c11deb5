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

DataFolder::DataFolder(const std::string& path) {
    const auto unwritable = [&](const std::string& reason) {
        return DeviceError(format("can't write to the data folder {} ({})", path, reason));
    };
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (!error) path_ = std::filesystem::absolute(path, error);
    if (error) throw unwritable(error.message());

    // A full or read-only disk is no reason not to play: the game plays on from memory and tries again.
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
