#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class AudioDevice;

/// Plays sound assets by file name. Each playing has an id that is never used again, so a call with the id of a
/// sound that is over does nothing.
class AudioEngine {
public:
    static constexpr int kInvalidId = -1;

    using FinishCallback = std::function<void(int id, const std::string& file)>;

    AudioEngine();
    ~AudioEngine();

    /// Gives `kInvalidId`, and reports it, when the file is missing or can't be played.
    int play(const std::string& file, bool loop = false, float volume = 1);
    void preload(const std::string& file);
    void stop(int id);
    void pause(int id);
    void resume(int id);

    /// From 0 to 1; 0 for a sound that is over.
    float getVolume(int id) const;
    void setVolume(int id, float volume);

    /// `callback` runs on the main thread when the sound has played to its end, but not when it is stopped.
    void setFinishCallback(int id, FinishCallback callback);

private:
    struct Playing {
        std::string file;
        float volume;
        FinishCallback onFinished;
    };

    void finish(int id);

    std::shared_ptr<AudioDevice> device_;
    std::map<int, Playing> playing_;
    int nextId_ = 0;
};

AudioEngine& audioEngine();

}  // namespace engine
