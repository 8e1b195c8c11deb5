#pragma once

#include <string>

namespace engine {

/// Holds the folder for saves, so that no second copy of the game writes to it. The hold ends with the process,
/// however that ends.
class DataFolder {
public:
    /// Makes the folder if need be. Throws `DeviceError` when it can't be made, is no folder or is held already; a
    /// folder on a full or read-only disk is taken.
    explicit DataFolder(const std::string& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& path() const { return path_; }

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace engine
