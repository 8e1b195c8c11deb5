/*
 * Plays sounds through SDL_mixer in two ways: a single loop streams as the mixer's music, and
 * other sounds are decoded into memory and mixed on one of a fixed number of channels. An id leads
 * to the stream or to the channel whose occupant bears it, and an id that matches neither is
 * ignored. The mixer's own thread empties a channel's slot when its sound ends, so a mutex guards
 * the occupants.
 */
#include "engine/backend/MixerAudioDevice.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/backend/CHandle.h"
#include "engine/backend/SdlSubsystem.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kSamplesPerBuffer = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;
constexpr int kVacant = -1;

// Turns 0 to 1 into the mixer's range, whose top is 128: 0.5 gives 64.
int mixerVolume(float volume) {
    return std::lround(volume * MIX_MAX_VOLUME);
}

/// The system's sound libraries write to standard error, at length, about every device that they try in vain.
class QuietStandardError {
public:
    // The duplicate keeps the real standard error within reach, for the destructor to put back.
    QuietStandardError() : original_(::dup(STDERR_FILENO)) {
        if (isLogged(LogLevel::Debug)) return;
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietStandardError() {
        ::dup2(original_, STDERR_FILENO);
        ::close(original_);
    }

private:
    int original_;
};

class MixerAudioDevice : public AudioDevice {
public:
    MixerAudioDevice() : audio_(SDL_INIT_AUDIO, "no sound") {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kSamplesPerBuffer, nullptr, 0) != 0) {
            throwSdlError("no sound");
        }
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(kChannels);
        // Set before the callback is registered, because the callback reads it.
        open_ = this;
        Mix_ChannelFinished([](int channel) { open_->channelFinished(channel); });
    }

    ~MixerAudioDevice() override {
        // The callback goes first, so that closing reports no endings. The music and the chunks
        // are then freed while the mixer is still open; left to the members' destructors, that
        // would happen after it has closed.
        Mix_ChannelFinished(nullptr);
        stream_.reset();
        decoded_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    void preload(const std::string& path) override { decode(path); }

    bool play(Sound sound) override { return sound.loop && !stream_ ? stream(sound) : mix(std::move(sound)); }

    void stop(int id) override {
        if (isStreaming(id)) {
            stream_.reset();
        } else if (const auto channel = channelOf(id)) {
            // With the slot emptied first, `channelFinished` finds nobody there when the halt sets
            // it off, so a stopped sound doesn't report that it finished.
            setOccupant(*channel, {});
            Mix_HaltChannel(*channel);
        }
    }

    void setPaused(int id, bool paused) override {
        if (isStreaming(id)) {
            (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
        } else if (const auto channel = channelOf(id)) {
            (paused ? Mix_Pause : Mix_Resume)(*channel);
        }
    }

    void setVolume(int id, float volume) override {
        if (isStreaming(id)) {
            Mix_VolumeMusic(mixerVolume(volume));
        } else if (const auto channel = channelOf(id)) {
            Mix_Volume(*channel, mixerVolume(volume));
        }
    }

private:
    static bool reportUnplayable(const std::string& path) {
        logError("can't play {} ({})", path, Mix_GetError());
        return false;
    }

    bool isStreaming(int id) const { return stream_ && streamId_ == id; }

    bool stream(const Sound& sound) {
        stream_.reset(Mix_LoadMUS(sound.path.c_str()));
        streamId_ = sound.id;
        Mix_VolumeMusic(mixerVolume(sound.volume));
        if (stream_ && Mix_PlayMusic(stream_.get(), kForever) != 0) stream_.reset();
        return stream_ || reportUnplayable(sound.path);
    }

    Mix_Chunk* decode(const std::string& path) {
        // A file that fails to load stays in the map as null, so it is reported once and not read
        // again at each play.
        const auto [entry, isNew] = decoded_.try_emplace(path);
        if (isNew) entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (isNew && !entry->second) reportUnplayable(path);
        return entry->second.get();
    }

    bool mix(Sound sound) {
        Mix_Chunk* samples = decode(sound.path);
        const auto channel = channelOf(kVacant);
        // With every channel taken the sound is dropped, not queued.
        if (!samples || !channel) return false;

        const int repeats = sound.loop ? kForever : 0;
        Mix_Volume(*channel, mixerVolume(sound.volume));
        // The slot is filled before playing starts, as a very short sound could end on the mixer's
        // thread before we had noted it.
        setOccupant(*channel, std::move(sound));
        if (Mix_PlayChannel(*channel, samples, repeats) >= 0) return true;
        setOccupant(*channel, {});
        return false;
    }

    // The mixer calls `channelFinished` on its own thread and under its own lock, so we never call it under ours.

    void channelFinished(int channel) {
        const std::scoped_lock lock(mutex_);
        // The exchange empties the slot, so an ending is reported once. `onFinished` runs under
        // our lock and on the mixer's thread, so it must not call anything here that takes the
        // lock again.
        if (const auto sound = std::exchange(occupants_[channel], {})) sound->onFinished();
    }

    void setOccupant(int channel, std::optional<Sound> sound) {
        const std::scoped_lock lock(mutex_);
        occupants_[channel] = std::move(sound);
    }

    std::optional<int> channelOf(int id) {
        const std::scoped_lock lock(mutex_);
        for (int channel = 0; channel < kChannels; ++channel) {
            const auto& sound = occupants_[channel];
            // An empty slot answers to `kVacant`, so one search finds both a sound and a free
            // channel. No sound may have -1 as its id.
            if ((sound ? sound->id : kVacant) == id) return channel;
        }
        return std::nullopt;
    }

    /// The mixer's callback takes no argument of ours.
    static inline MixerAudioDevice* open_ = nullptr;

    // Declared first and so destroyed last, after all that needs SDL's audio.
    SdlSubsystem audio_;
    CHandle<Mix_Music, Mix_FreeMusic> stream_;
    int streamId_ = 0;
    std::map<std::string, CHandle<Mix_Chunk, Mix_FreeChunk>> decoded_;
    std::mutex mutex_;
    std::array<std::optional<Sound>, kChannels> occupants_;
};

}  // namespace

std::shared_ptr<AudioDevice> openMixerAudioDevice() {
    // Silences only the opening: standard error is back once this function returns.
    const QuietStandardError quiet;
    try {
        return std::make_shared<MixerAudioDevice>();
    } catch (const DeviceError& error) {
        logDebug("{}", error.what());
        return nullptr;
    }
}

}  // namespace engine
