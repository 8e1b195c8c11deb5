/*
 * Offers the present's points for collection, with a video as an optional step before it that
 * doubles them. Collecting counts the shown amount down to zero on a schedule, and the last tick
 * books the points, tells the map and closes the popup. Both the countdown and the booking take
 * their amount from total(), so what is shown and what is paid agree. The popup's buttons are off
 * while a video is requested or playing and during the countdown.
 */
#include "menu/present/PickupMoneyPop.h"

#include <algorithm>

#include "core/Controls.h"
#include "core/Game.h"
#include "platform/RewardedVideo.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJTimeRecovery.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagClose = 0, kTagMovie = 1, kTagCollect = 2, kTagAmount = 4 };
enum Depth { kZGlow = -1, kZTitle = 0, kZContent = 1, kZClose = 2 };

constexpr float kTitleY = 425;
constexpr float kAmountY = 369;
constexpr float kMovieY = 265;
constexpr float kCollectY = 128;
constexpr float kFontSize = 30;

constexpr float kJumpSeconds = 1.0f;
constexpr float kJumpHeight = 10;
constexpr int kJumps = 2;

constexpr int kCountSteps = 21;
constexpr float kCountSeconds = 1.5f;
constexpr float kGlowScale = 2.3f;
constexpr float kClosePause = 0.5f;

}  // namespace

bool PickupMoneyPop::init() {
    initPopup(Window::Medium);
    initMenu();
    initMoney();
    initContents();
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_SHOW);
    return true;
}

void PickupMoneyPop::initMenu() {
    Node* window = getPopup();
    closeButton_ = addCloseButton(kZClose, kTagClose);

    movieButton_ = window->addChild(QJUI::createButtonPop01(centered(kMovieY), "動画をみて回収ポイント２倍"), kZContent,
                                    kTagMovie);
    onPress(movieButton_, [this] { requestMovie(); });

    collectButton_ = window->addChild(QJUI::createButtonPop03(centered(kCollectY), "回収する"), kZContent, kTagCollect);
    onPress(collectButton_, [this] {
        // The main menu and this popup's own buttons are both locked, so the countdown can be
        // neither closed nor started twice.
        setMainMenuEnabled(false);
        setMenuEnabled(false);
        startCountDown();
    });
}

void PickupMoneyPop::initMoney() {
    pickupMoney_ = bestCatchPoints();
}

void PickupMoneyPop::initContents() {
    Node* window = getPopup();
    window->addChild(QJUI::createSprite("pop_m_present.png", {0, 0}, anchor::kBottomLeft), kZTitle);
    window->addChild(
        QJUI::createLabel("男達からのプレゼントを回収しよう", centered(kTitleY), kFontSize, ORG_FONT, color::kBlack),
        kZTitle);
    amountLabel_ = window->addChild(
        QJUI::createLabel(pointsText(pickupMoney_), centered(kAmountY), kFontSize, ORG_FONT, color::kRed), kZContent,
        kTagAmount);
}

void PickupMoneyPop::setMenuEnabled(bool enabled) {
    closeButton_->setEnabled(enabled);
    collectButton_->setEnabled(enabled);
    // Once the points are doubled the video button stays off, even when the others come back.
    movieButton_->setEnabled(enabled && !isMoneyDouble_);
}

void PickupMoneyPop::setMainMenuEnabled(bool enabled) {
    dispatchEvent(CUSTOM_EVENT_MAINMENU_ENABLED, enabled);
}

void PickupMoneyPop::setMoney(int amount) {
    amountLabel_->setString(pointsText(amount));
}

void PickupMoneyPop::requestMovie() {
    // The buttons stay off until the request is answered: onUnavailable and onEnd turn them on
    // again, while onStart leaves them off because the video is still to end.
    setMenuEnabled(false);
    RewardedVideo::request(this, RewardedVideo::Place::Pickup,
                           {.onUnavailable = [this] { movieEnabledCallback(false); },
                            .onStart = [this] { movieEnabledCallback(true); },
                            .onEnd = [this](bool watched) { movieCompleteCallback(watched); }});
}

void PickupMoneyPop::movieEnabledCallback(bool ready) {
    if (!ready) setMenuEnabled(true);
}

void PickupMoneyPop::movieCompleteCallback(bool watched) {
    // Doubling comes first, because setMenuEnabled reads isMoneyDouble_ to decide about the video
    // button.
    if (watched) setMoneyDouble();
    setMenuEnabled(true);
}

void PickupMoneyPop::setMoneyDouble() {
    // The exchange returns the old value, so a second call leaves here and adds no second close
    // listener.
    if (std::exchange(isMoneyDouble_, true)) return;

    // The doubling lives only as long as this popup, so a touch on the status bar must not take it away.
    setMainMenuEnabled(false);
    // Unlocks the main menu also when the popup is closed without collecting.
    addCloseEventListener([](QJBasePopup*) { setMainMenuEnabled(true); });

    movieButton_->setVisible(false);
    // The text keeps the single amount beside the factor; the countdown then works on the doubled
    // one. With 105 points the total is 210, and the first tick shows 200.
    amountLabel_->setString(pointsText(pickupMoney_) + " x2倍");
    amountLabel_->runAction(repeatForever(jumpTo(kJumpSeconds, amountLabel_->getPosition(), kJumpHeight, kJumps)));
}

void PickupMoneyPop::stopMoneyDoubleAction() {
    amountLabel_->stopAllActions();
    // A jump can be cut off in mid-air, so the label is put back at its own height.
    amountLabel_->setPositionY(kAmountY);
}

void PickupMoneyPop::startCountDown() {
    stopMoneyDoubleAction();
    // The division rounds down, so the number of ticks varies. A total of 210 gives steps of 10
    // and 21 ticks, which take 1.5 seconds; 41 gives steps of 1 and 41 ticks, nearly twice as
    // long. The minimum of 1 keeps totals below 21 moving.
    countDownStep_ = std::max(total() / kCountSteps, 1);
    countDownRest_ = total();
    schedule(&PickupMoneyPop::setMoneyDown, kCountSeconds / kCountSteps);
    effectPickup();
}

void PickupMoneyPop::effectPickup() {
    ParticleController::backLight(getPopup(), getPopup()->getContentSize().center(), kZGlow, kGlowScale);
}

void PickupMoneyPop::setMoneyDown() {
    gam()->seCount();
    // The last step may be larger than the rest: 215 in steps of 10 leaves 5 after 21 ticks, and
    // the 22nd stops at 0 instead of -5.
    countDownRest_ = std::max(countDownRest_ - countDownStep_, 0);
    setMoney(countDownRest_);
    if (countDownRest_ > 0) return;

    unschedule(&PickupMoneyPop::setMoneyDown);
    // Must come before the reset event, because the map's button answers that event by resuming
    // from the time stored here.
    updateDBMoney();
    dispatchEvent(CUSTOM_EVENT_PICKUP_MONEY_RESET);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
    runAction(sequence(delay(kClosePause), [this] {
        close();
        // Needed for points that were not doubled, where no close listener unlocks the main menu.
        setMainMenuEnabled(true);
    }));
}

// The present's next wait is set here, before its points are booked: the game file, which holds them, is saved only
// once the timer is on disk, so no restart finds the present ripe with its points paid.
void PickupMoneyPop::updateDBMoney() {
    // This timer is never started. It only stores the time under the id that the map's own timer
    // uses.
    const Ref<QJTimeRecovery> timer = QJTimeRecovery::create();
    timer->initTimer(QJTIMER_PICKUP_MONEY);
    timer->saveNowTime();
    getMoM()->addMoneyLocal(total());
    getMoM()->saveMoneyDB();
}

}  // namespace zivrel
