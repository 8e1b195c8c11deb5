#pragma once

#include <functional>
#include <string>

namespace engine {

/// What makes the sound. Called on the main thread; ids are the caller's, and an unknown one is ignored.
class AudioDevice {
public:
    struct Sound {
        int id = 0;
        std::string path;
        bool loop = false;
        float volume = 1;

        /// Called once, on any thread, when the sound has run to its end; never after `stop` has returned.
        std::function<void()> onFinished;
    };

    virtual ~AudioDevice() = default;

    virtual void preload(const std::string& path) = 0;

    /// False when the file can't be played.
    virtual bool play(Sound sound) = 0;
    virtual void stop(int id) = 0;
    virtual void setPaused(int id, bool paused) = 0;
    virtual void setVolume(int id, float volume) = 0;
};

}  // namespace engine
