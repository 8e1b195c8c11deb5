#pragma once

#include "engine/audio/AudioDevice.h"

namespace engine {

/// The device of a run without sound: a loop plays until it is stopped, anything else is over at once.
class SilentAudioDevice : public AudioDevice {
public:
    void preload(const std::string&) override {}
    bool play(Sound sound) override {
        if (!sound.loop) sound.onFinished();
        return true;
    }
    void stop(int) override {}
    void setPaused(int, bool) override {}
    void setVolume(int, float) override {}
};

}  // namespace engine
