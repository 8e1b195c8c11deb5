/*
 * Runs a rewarded video as a chain of events. A request listens on the screen for the ready event
 * and then asks the ad controller; the answer leads to a refusal or to playback, which listens for
 * the complete event in the same way. The table row chosen by the place supplies both event names,
 * so the steps are the same for each place.
 */
#include "platform/RewardedVideo.h"

#include <array>

#include "core/Controls.h"
#include "core/Game.h"
#include "engine/ui/MessageBox.h"
#include "platform/AdController.h"
#include "toolkit/MessagePop.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr float kThanksPause = 0.5f;

struct Exchange {
    const char* readyEvent;
    const char* completeEvent;
    // When true, playback stores its start time, from which `isWaitOver` measures.
    bool startsWait;
    const char* tracePrefix = "";
};

/// In the order of `RewardedVideo::Place`.
constexpr std::array<Exchange, 5> kExchanges{{
    {CUSTOM_EVENT_MOVIE_AD_ENABLED_MAIN, CUSTOM_EVENT_MOVIE_AD_COMPLETE_MAIN, true, "MainMapLayer::"},
    {CUSTOM_EVENT_MOVIE_AD_ENABLED_PICKUP, CUSTOM_EVENT_MOVIE_AD_COMPLETE_PICKUP, false},
    {CUSTOM_EVENT_MOVIE_AD_ENABLED_SHOP, CUSTOM_EVENT_MOVIE_AD_COMPLETE_SHOP, true},
    {CUSTOM_EVENT_MOVIE_AD_ENABLED_CLEANING, CUSTOM_EVENT_MOVIE_AD_COMPLETE_CLEANING, false},
    {CUSTOM_EVENT_MOVIE_AD_ENABLED_BATTLE, CUSTOM_EVENT_MOVIE_AD_COMPLETE_BATTLE, false},
}};

// The exchange can be captured by reference because it is a row of a constant table that lives as
// long as the program.
void play(Node* screen, const Exchange& exchange, const RewardedVideo::Handlers& handlers) {
    screen->listen(exchange.completeEvent, [screen, &exchange, onEnd = handlers.onEnd](const Value& watched) {
        logDebug("{}動画視聴完了コールバック受信:[{:d}]", exchange.tracePrefix, watched.asBool());
        screen->stopListening(exchange.completeEvent);  // One video pays once, however often its end is reported.
        gam()->resumeBgm();
        dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, true);
        if (onEnd) onEnd(watched.asBool());
    });

    logDebug("{}動画視聴開始", exchange.tracePrefix);
    gam()->pauseBgm();
    dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, false);  // A screen that was left would never hear the end.
    // The wait counts from the start of the video, so one that is not watched to its end uses it
    // up too.
    if (exchange.startsWait) gdm()->setMovieAdTime(QJUtil::getNowTimeSec());
    if (handlers.onStart) handlers.onStart();
    AdController::showMovie(exchange.completeEvent);
}

void refuse(const Exchange& exchange, const RewardedVideo::Handlers& handlers) {
    logDebug("{}動画視聴できない", exchange.tracePrefix);
    showMessageBox("現在動画広告を利用できません", "");
    if (handlers.onUnavailable) handlers.onUnavailable();
}

}  // namespace

void RewardedVideo::request(Node* screen, Place place, Handlers handlers) {
    // The place is used as an index, so a new one needs a row at the same position; `at` throws if
    // there is none.
    const Exchange& exchange = kExchanges.at(static_cast<std::size_t>(place));
    screen->listen(exchange.readyEvent, [screen, &exchange, handlers = std::move(handlers)](const Value& ready) {
        logDebug("{}動画視聴可否コールバック受信[{:d}]", exchange.tracePrefix, ready.asBool());
        screen->stopListening(exchange.readyEvent);
        if (ready.asBool()) {
            play(screen, exchange, handlers);
        } else {
            refuse(exchange, handlers);
        }
    });
    // Asked last, so that the listener is in place even if the answer comes within this call.
    AdController::checkShowMovie(exchange.readyEvent);
}

void RewardedVideo::thank(Node* screen, int points, int z) {
    screen->runAction(sequence(delay(kThanksPause), [screen, points, z] {
        MessagePop* message = MessagePop::create();
        message->init(format("動画視聴ありがとうございます\n{}ゲットしました！", pointsText(points)));
        openPopup(screen, message, z);
    }));
}

bool RewardedVideo::isWaitOver() {
    // With a start at second 1000 and a wait of 900, the result turns true at second 1900, since
    // 1900 - 900 >= 1000.
    return QJUtil::getNowTimeSec() - SEC_AD_MOVIE_WAIT >= gdm()->getMovieAdTime();
}

}  // namespace zivrel
