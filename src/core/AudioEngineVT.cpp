/*
 * Plays music and effects through the engine, keeping the id of the current music track and the
 * state of a single fade. Starting a track stops the one before. A fade lowers the volume in ten
 * equal steps and ends by stopping the sound. endFade is the common end, whether the fade has run
 * out or is cut short, and it clears the music id if the fading sound was the music.
 */
#include "core/AudioEngineVT.h"

#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "engine/audio/AudioEngine.h"
#include "toolkit/QJRandom.h"

namespace zivrel {
namespace {

constexpr int kFadeSteps = 10;

}  // namespace

AudioEngineVT::~AudioEngineVT() {
    leaveStage();
}

bool AudioEngineVT::init() {
    // It belongs to no scene, and its fades must go on through any of them.
    enterStage();
    return true;
}

void AudioEngineVT::playBgm(const std::string& file, bool loop) {
    stopBgm();
    logDebug("BGM開始");
    bgmId_ = audioEngine().play(file, loop);
}

void AudioEngineVT::stopBgm() {
    if (bgmId_ < 0) return;
    logDebug("BGMSTOP");
    // A fading track goes through endFade, since stopping the sound alone would leave the fade's
    // steps scheduled.
    if (fade_.id == bgmId_) {
        endFade();
    } else {
        audioEngine().stop(std::exchange(bgmId_, kNoSound));
    }
}

void AudioEngineVT::pauseBgm() {
    if (bgmId_ >= 0) audioEngine().pause(bgmId_);
}

void AudioEngineVT::resumeBgm() {
    if (bgmId_ >= 0) audioEngine().resume(bgmId_);
}

void AudioEngineVT::preloadBgm(const std::string& file) {
    audioEngine().preload(file);
}

void AudioEngineVT::fadeOutBgm(float seconds) {
    fadeOut(bgmId_, seconds);
}

int AudioEngineVT::playSe(const std::string& file, bool loop, float volume) {
    return audioEngine().play(file, loop, volume);
}

void AudioEngineVT::stopSe(int id) {
    logDebug("SE STOP");
    audioEngine().stop(id);
}

void AudioEngineVT::setFinishCallback(int id, FinishCallback callback) {
    audioEngine().setFinishCallback(id, std::move(callback));
}

void AudioEngineVT::fadeOut(int id, float seconds) {
    if (id < 0) return;
    // There is room for one fade, so that of another sound is finished at once; the same sound
    // starts again from its present volume.
    if (fade_.id >= 0 && fade_.id != id) endFade();
    fade_ = {.id = id, .stepsLeft = kFadeSteps, .stepVolume = audioEngine().getVolume(id) / kFadeSteps};
    logDebug("フェードアウト開始 ID=[{}]", id);
    // The first step is taken now: a fade of 2 seconds has nine more to go, 0.2 apart, and ends
    // after about 1.8.
    fadeOutUnit();
    schedule(&AudioEngineVT::fadeOutUnit, seconds / kFadeSteps);
}

void AudioEngineVT::fadeOutUnit() {
    audioEngine().setVolume(fade_.id, audioEngine().getVolume(fade_.id) - fade_.stepVolume);
    if (--fade_.stepsLeft > 0) return;
    logDebug("フェードアウト完了");
    endFade();
}

void AudioEngineVT::endFade() {
    unschedule(&AudioEngineVT::fadeOutUnit);
    audioEngine().stop(fade_.id);
    if (fade_.id == bgmId_) bgmId_ = kNoSound;
    fade_ = {};
}

void AudioEngineVT::playTrack(const std::string& file) {
    if (gdm()->isBgmOn()) playBgm(file, true);
}

void AudioEngineVT::playVariant(const std::string& family, int recordings) {
    playSe(format("{}{:02}.mp3", family, grd()->randomIntAtOnce(1, recordings)));
}

}  // namespace zivrel
