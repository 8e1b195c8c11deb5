/*
 * Forwards the game's ad calls to three networks: a banner, an in-feed video box and rewarded
 * videos. The public methods only pick the network, and the private ones talk to it. The banner is
 * the only one with state here, a view id kept with the running engine. initAd has to run before
 * the banner is shown or hidden, because it obtains that id.
 */
#include "platform/AdController.h"

#include "core/BuildSettings.h"
#include "engine/Engine.h"
#include "platform/ADFMovieRewardPlugIn.h"
#include "platform/FiveQJPlugin.h"
#include "platform/Host.h"

namespace zivrel {
namespace {

constexpr int kBannerAdType = 1;
constexpr int kBannerHorizontalAlignment = 1;
constexpr int kBannerVerticalAlignment = 0;

struct Banner {
    int viewId = 0;
};

// The id lives in the engine's shared storage, not in a static, so it belongs to the engine that
// is current. It reads 0 until initImobileBanner has stored the one the network gave.
int& bannerViewId() {
    return Engine::current().shared<Banner>().viewId;
}

}  // namespace

void AdController::initAd() {
    initImobileBanner();
    initFiveRectangle();
    initAdruriVideo();
}

void AdController::showBannerAd(int) {
    showImobileBanner();
}

void AdController::hideBannerAd(int) {
    hideImobileBanner();
}

void AdController::showRectangleMovie() {
    showFiveRectangle();
}

void AdController::hideRectangleMovie() {
    hideFiveRectangle();
}

void AdController::checkShowMovie(const std::string& eventName) {
    checkShowMovieAdruri(eventName);
}

void AdController::showMovie(const std::string& eventName) {
    showMovieAdruri(eventName);
}

void AdController::initImobileBanner() {
    BannerNetwork& network = host().bannerNetwork();
    network.registerSpotInline(IMOBILE_PUBID, IMOBILE_MEDIAID, IMOBILE_SPOTID);
    bannerViewId() = network.show(IMOBILE_SPOTID, kBannerAdType, kBannerHorizontalAlignment, kBannerVerticalAlignment);
    // The network's show both creates the banner and makes it visible, so it is hidden at once and
    // waits for showBannerAd. This must follow the assignment above, since hiding goes by the
    // stored id.
    hideImobileBanner();
}

void AdController::showImobileBanner() {
    host().bannerNetwork().setVisibility(bannerViewId(), true);
}

void AdController::hideImobileBanner() {
    host().bannerNetwork().setVisibility(bannerViewId(), false);
}

void AdController::initFiveRectangle() {
    FiveQJPlugin::initRectangleMovie();
}

void AdController::showFiveRectangle() {
    FiveQJPlugin::showRectangleMovie();
}

void AdController::hideFiveRectangle() {
    FiveQJPlugin::removeRectangleMovie();
}

void AdController::initAdruriVideo() {
    ADFMovieRewardPlugIn::sharedInstance()->initMovie();
}

void AdController::checkShowMovieAdruri(const std::string& eventName) {
    ADFMovieRewardPlugIn::checkShowMovie(eventName);
}

void AdController::showMovieAdruri(const std::string& eventName) {
    ADFMovieRewardPlugIn::showMovie(eventName);
}

}  // namespace zivrel
