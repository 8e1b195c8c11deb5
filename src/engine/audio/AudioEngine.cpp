/*
 * Turns sound file names into playings on the audio device and keeps an entry for each until it is
 * stopped or runs out. The device may report an end on any thread, so the report is posted to the
 * engine and the entries are touched on the main thread.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::optional<std::string> findSound(const std::string& file) {
    auto path = findAsset(file);
    if (!path) reportMissingAsset(file);
    return path;
}

float limited(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

}  // namespace

AudioEngine::AudioEngine() : device_(Engine::current().backends().audio) {}

AudioEngine::~AudioEngine() {
    // The device is shared and may live on, while its finish callbacks hold `this`; none comes
    // once `stop` has returned.
    for (const auto& [id, sound] : playing_) device_->stop(id);
}

int AudioEngine::play(const std::string& file, bool loop, float volume) {
    const auto path = findSound(file);
    if (!path) return kInvalidId;

    const int id = nextId_++;
    // The engine is looked up here, on the main thread, and not when the device calls back.
    const auto onFinished = [this, id, &engine = Engine::current()] { engine.post([this, id] { finish(id); }); };
    if (!device_->play({id, *path, loop, limited(volume), onFinished})) return kInvalidId;
    // Even a sound that ends at once finds its entry, since its letter is run in a later frame.
    playing_[id] = {file, limited(volume)};
    return id;
}

void AudioEngine::preload(const std::string& file) {
    if (const auto path = findSound(file)) device_->preload(*path);
}

void AudioEngine::stop(int id) {
    // With the entry gone, a finish letter that is already posted finds nothing and calls nobody.
    if (playing_.erase(id)) device_->stop(id);
}

void AudioEngine::pause(int id) {
    if (playing_.contains(id)) device_->setPaused(id, true);
}

void AudioEngine::resume(int id) {
    if (playing_.contains(id)) device_->setPaused(id, false);
}

float AudioEngine::getVolume(int id) const {
    const auto found = playing_.find(id);
    return found != playing_.end() ? found->second.volume : 0;
}

void AudioEngine::setVolume(int id, float volume) {
    const auto found = playing_.find(id);
    if (found == playing_.end()) return;
    found->second.volume = limited(volume);
    device_->setVolume(id, found->second.volume);
}

void AudioEngine::setFinishCallback(int id, FinishCallback callback) {
    if (const auto found = playing_.find(id); found != playing_.end()) found->second.onFinished = std::move(callback);
}

void AudioEngine::finish(int id) {
    // Taken out of the map before the call, so that the callback is free to play or stop sounds.
    const auto sound = playing_.extract(id);
    if (sound && sound.mapped().onFinished) sound.mapped().onFinished(id, sound.mapped().file);
}

AudioEngine& audioEngine() {
    return Engine::current().shared<AudioEngine>();
}

}  // namespace engine
