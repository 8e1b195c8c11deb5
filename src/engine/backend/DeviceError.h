#pragma once

#include <stdexcept>

namespace engine {

/// Something that a host needs of the machine can't be had. The text is one line, fit to show to the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
