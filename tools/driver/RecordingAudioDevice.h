#pragma once

#include <filesystem>
#include <map>

#include "driver/EventLog.h"
#include "engine/backend/SilentAudioDevice.h"

namespace zivrel::driver {

/// A silent device that logs every sound and knows which loop would be heard.
class RecordingAudioDevice : public engine::SilentAudioDevice {
public:
    explicit RecordingAudioDevice(EventLog& log) : log_(log) {}

    /// The file of the loop that is neither stopped nor paused; empty when there is none.
    std::string music() const {
        for (const auto& [id, loop] : loops_) {
            if (!loop.paused) return loop.file;
        }
        return {};
    }

    bool play(Sound sound) override {
        const std::string file = std::filesystem::path(sound.path).filename();
        log_.record({Event::Kind::Sound, file, {sound.loop, sound.volume}});
        if (sound.loop) loops_[sound.id] = {file};
        return SilentAudioDevice::play(std::move(sound));
    }

    void stop(int id) override { loops_.erase(id); }

    void setPaused(int id, bool paused) override {
        if (loops_.contains(id)) loops_[id].paused = paused;
    }

private:
    struct Loop {
        std::string file;
        bool paused = false;
    };

    EventLog& log_;
    std::map<int, Loop> loops_;
};

}  // namespace zivrel::driver
