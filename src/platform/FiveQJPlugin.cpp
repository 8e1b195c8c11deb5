/*
 * Keeps at most one in-feed video box, owned by a pointer in the engine's shared storage. Showing
 * removes the old box, creates and loads a new one, and places it only if it is loaded straight
 * away. The listener only logs, so a later load notice does not put the box on screen.
 */
#include "platform/FiveQJPlugin.h"

#include "core/BuildSettings.h"
#include "engine/Engine.h"
#include "engine/graphics/Renderer.h"
#include "platform/Host.h"
#include "toolkit/Prelude.h"

namespace zivrel {
namespace {

constexpr int kVideoFormat = 5;
constexpr double kWidthPerScreenHeight = 0.5634;

class Listener : public FiveAdListener {
public:
    void onFiveAdLoad() override { trace("onFiveAdLoad"); }
    void onFiveAdError(int code) override { logDebug("[FIVE] onFiveAdError. {}: {}", FIVE_SLOTID, code); }
    void onFiveAdClick() override { trace("onFiveAdClick"); }
    void onFiveAdClose() override { trace("onFiveAdClose"); }
    void onFiveAdStart() override { trace("onFiveAdStart"); }
    void onFiveAdPause() override { trace("onFiveAdPause"); }
    void onFiveAdResume() override { trace("onFiveAdResume"); }
    void onFiveAdViewThrough() override { trace("onFiveAdViewThrough"); }
    void onFiveAdReplay() override { trace("onFiveAdReplay"); }

private:
    static void trace(const char* notice) { logDebug("[FIVE] {}. {}", notice, FIVE_SLOTID); }
};

std::unique_ptr<FiveAdW320H180>& currentAd() {
    return Engine::current().shared<std::unique_ptr<FiveAdW320H180>>();
}

// The visible size is in points while the ad network wants pixels, hence the scale.
Size frameSizeInPixels() {
    const float scale = Engine::current().backends().renderer->pixelsPerPoint();
    return {visibleSize().width * scale, visibleSize().height * scale};
}

}  // namespace

void FiveQJPlugin::initRectangleMovie() {
    FiveAd& network = host().inFeedNetwork();
    network.initialize({.appId = FIVE_APPID, .formats = {kVideoFormat}, .isTest = false});
    network.enableSound(false);
    network.enableLoading(true);
    currentAd().reset();
    logDebug("[FIVE] initialize");
}

void FiveQJPlugin::showRectangleMovie() {
    FiveAd& network = host().inFeedNetwork();
    removeRectangleMovie();

    const Size frame = frameSizeInPixels();
    // The width follows from the screen's height, not its width. On a 1080 by 1920 screen, 1920 *
    // 0.5634 is cut to 1081, and the box is 1081 * 9 / 16 = 608 high.
    const int width = static_cast<int>(static_cast<float>(frame.height * kWidthPerScreenHeight));
    FiveAdW320H180& ad = *(currentAd() = network.createAd(FIVE_SLOTID, width));
    // Set before loading, so that notices sent during loadAd are heard too.
    ad.setListener(std::make_unique<Listener>());
    ad.loadAd();

    const int state = ad.getState();
    logDebug("[FIVE] Ad Status=[{}]", state);
    // The unplaced ad stays in currentAd until the next show or removal.
    if (state != FiveAdW320H180::kStateLoaded) return;
    // Centred and flush with the bottom edge: in the 1080 by 1920 case, x is 540 - 540 = 0 and y
    // is 1920 - 608 = 1312.
    ad.add(static_cast<int>(frame.width / 2 - ad.getWidth() / 2), static_cast<int>(frame.height - ad.getHeight()));
}

void FiveQJPlugin::removeRectangleMovie() {
    // Moving the pointer out empties the shared slot before remove runs, and the ad is destroyed
    // when this block ends. With no ad, nothing happens, so repeated calls do no harm.
    if (const auto ad = std::move(currentAd())) {
        logDebug("[FIVE] Ad Remove");
        ad->remove();
    }
}

}  // namespace zivrel
