#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

/// Opens the machine's sound device through SDL_mixer; null when there is none. Only one may be open at a time.
///
/// A loop is streamed from its file, without a gap, unless another is streaming already. Anything else is decoded
/// when it is first played and then kept.
std::shared_ptr<AudioDevice> openMixerAudioDevice();

}  // namespace engine
