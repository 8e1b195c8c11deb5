/*
 * Mounts a tmpfs of 512 KiB over a folder and brings it to the states that a test wants. A failed
 * mount is only noted in mounted_ and whyNot_, while later failures to fill or remount throw.
 * fill() grows a single filler file and empty() deletes it.
 */
#include "support/SmallDisk.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "engine/base/Log.h"

namespace zivrel::test {
namespace {

constexpr char kFiller[] = "/.filler";
constexpr std::size_t kChunk = 4096;

}  // namespace

SmallDisk::SmallDisk(std::string folder) : folder_(std::move(folder)) {
    const std::string options = engine::format("size={}", kSize);
    mounted_ = ::mount("tmpfs", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    if (!mounted_) whyNot_ = engine::format("can't mount a small disk: {}", std::strerror(errno));
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount away even while files on it are open, where a plain unmount would
    // fail as busy.
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::size_t leaving) {
    // O_APPEND makes a second call go on behind the filler that is already there.
    const int file = ::open((folder_ + kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0) throw std::runtime_error("can't fill the small disk: " + std::string(std::strerror(errno)));
    const std::string chunk(kChunk, 'x');
    // Smaller and smaller pieces, until not one byte more fits.
    for (std::size_t size = kChunk; size > 0; size /= 2) {
        while (::write(file, chunk.data(), size) == static_cast<ssize_t>(size)) {
        }
    }
    const off_t filled = ::lseek(file, 0, SEEK_END);
    // Cutting the filler's end gives room back. Asking for more than it holds makes the length
    // negative, and the call fails.
    const bool left = ::ftruncate(file, filled - static_cast<off_t>(leaving)) == 0;
    ::close(file);
    if (!left) throw std::runtime_error("can't leave room on the small disk: " + std::string(std::strerror(errno)));
}

void SmallDisk::empty() {
    ::unlink((folder_ + kFiller).c_str());
}

void SmallDisk::setReadOnly(bool readOnly) {
    // A remount sets the flags anew, so the ones from the first mount are repeated.
    const unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
    if (::mount("tmpfs", folder_.c_str(), "tmpfs", flags, nullptr) != 0) {
        throw std::runtime_error("can't remount the small disk: " + std::string(std::strerror(errno)));
    }
}

}  // namespace zivrel::test
