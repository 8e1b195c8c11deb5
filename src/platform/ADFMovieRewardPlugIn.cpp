/*
 * Turns the callbacks of the video network into events for the game. A caller passes the name of
 * the event it listens for: checkShowMovie answers with it at once, while showMovie keeps it in
 * completionEvent_ until the video has finished or failed. The one shared plug-in remembers a
 * single name, so it serves one playback at a time.
 */
#include "platform/ADFMovieRewardPlugIn.h"

#include "core/BuildSettings.h"
#include "engine/Engine.h"
#include "platform/Host.h"

namespace zivrel {
namespace {

struct SharedPlugIn {
    Ref<ADFMovieRewardPlugIn> instance = ADFMovieRewardPlugIn::create();
};

}  // namespace

ADFMovieRewardPlugIn* ADFMovieRewardPlugIn::sharedInstance() {
    return Engine::current().shared<SharedPlugIn>().instance;
}

ADFMovieRewardPlugIn::ADFMovieRewardPlugIn() : network_(host().movieNetwork()) {}

ADFMovieRewardPlugIn::~ADFMovieRewardPlugIn() {
    // The network was given a plain pointer to this object, so it must be detached before the
    // object goes.
    network_.detachDelegate(ADOFURI_MOVIE_ID);
}

void ADFMovieRewardPlugIn::initMovie() {
    network_.initializeWithAppID(ADOFURI_MOVIE_ID);
    network_.setDelegate(ADOFURI_MOVIE_ID, this);
}

void ADFMovieRewardPlugIn::checkShowMovie(const std::string& eventName) {
    dispatchEvent(eventName, sharedInstance()->network_.isPrepared(ADOFURI_MOVIE_ID));
}

void ADFMovieRewardPlugIn::showMovie(const std::string& eventName) {
    ADFMovieRewardPlugIn& plugIn = *sharedInstance();
    if (!plugIn.network_.isPrepared(ADOFURI_MOVIE_ID)) {
        logDebug("[MOVIE] no video is ready");
        // The screen has stopped taking touches and waits for this event.
        return dispatchEvent(eventName, false);
    }
    // Stored before play, so a callback that comes during that call already finds the name.
    plugIn.completionEvent_ = eventName;
    plugIn.network_.play(ADOFURI_MOVIE_ID);
}

void ADFMovieRewardPlugIn::prepareSuccess(const std::string& appId) {
    logDebug("[MOVIE] prepareSuccess. {}", appId);
}

void ADFMovieRewardPlugIn::startPlaying(const std::string& appId, const std::string& key) {
    logDebug("[MOVIE] startPlaying. {} {}", appId, key);
}

void ADFMovieRewardPlugIn::finishedPlaying(const std::string& appId) {
    logDebug("[MOVIE] finishedPlaying. {}", appId);
    complete(true);
}

void ADFMovieRewardPlugIn::failedPlaying(const std::string& appId) {
    logDebug("[MOVIE] failedPlaying. {}", appId);
    complete(false);
}

void ADFMovieRewardPlugIn::adClose(const std::string& appId) {
    // Sends no event, as the result is reported by finishedPlaying or failedPlaying.
    logDebug("[MOVIE] adClose. {}", appId);
}

void ADFMovieRewardPlugIn::complete(bool watched) {
    // The name is cleared before the event goes out. A second callback for the same video then
    // sends nothing, and a listener that starts another video at once does not lose its new name.
    if (!completionEvent_.empty()) dispatchEvent(std::exchange(completionEvent_, {}), watched);
}

}  // namespace zivrel
