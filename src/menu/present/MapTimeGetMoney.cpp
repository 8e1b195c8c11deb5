/*
 * Takes the button through three states: hidden while there are no points, visible but disabled
 * while the wait counts down, and enabled with the amount shown once the wait is over. The timer
 * drives the changes through two listeners, one for ticks and one for the end. The popup that
 * collects the points starts the next round with CUSTOM_EVENT_PICKUP_MONEY_RESET. The button has
 * to be built first, because both labels are its children.
 */
#include "menu/present/MapTimeGetMoney.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "core/PresentInterval.h"
#include "platform/LocalNotificationCustom.h"
#include "toolkit/QJTimeRecovery.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagButton = 0, kTagMoney = 1, kTagTimer = 2 };
enum Depth { kZButton = 1, kZLabel = 1 };

constexpr Vec2 kButtonAt{0, 345};
constexpr float kLabelY = 70;
constexpr float kFontSize = 20;
constexpr int kOutline = 3;

}  // namespace

bool MapTimeGetMoney::init() {
    initMenu();
    initMoneyLabel();
    initTimerLabel();
    initMoney();
    initTimer();
    initCustomEvent();
    return true;
}

float MapTimeGetMoney::getSecTimerSet() {
    return kPresentInterval;
}

int MapTimeGetMoney::getMoney() {
    return bestCatchPoints();
}

void MapTimeGetMoney::initMenu() {
    button_ = addChild(QJUI::createButtonPlist(fromBottomCenter(kButtonAt), "btn_pickup.png"), kZButton, kTagButton);
    // Uses the inner setter on purpose: menuEnabled_ stays true, so the button comes on by itself
    // when the present ripens.
    setMenuEnabled(false);
    onPress(button_, [] { dispatchEvent(CUSTOM_EVENT_PICKUP_MONEYPOP_SHOW); });
}

void MapTimeGetMoney::initMoneyLabel() {
    moneyLabel_ = addLabel(kTagMoney);
}

void MapTimeGetMoney::initTimerLabel() {
    timerLabel_ = addLabel(kTagTimer);
}

Label* MapTimeGetMoney::addLabel(int tag) {
    // Both labels get the same spot on the button, so only one of them may be visible at a time.
    const Vec2 at = centeredOn(button_, kLabelY);
    Label* label = QJUI::createLabelTTFOutline("", at, kFontSize, ORG_FONT, color::kBlack, color::kWhite, kOutline);
    label->setVisible(false);
    return button_->addChild(label, kZLabel, tag);
}

void MapTimeGetMoney::initMoney() {
    pickupMoney_ = getMoney();
    setMoney();
    setMenuVisible(pickupMoney_ >= 1);
}

void MapTimeGetMoney::initTimer() {
    timeRecovery_ = QJTimeRecovery::create();
    timeRecovery_->initTimer(QJTIMER_PICKUP_MONEY);
    // The listeners are attached before the timer is started, so no callback can be missed.
    timeRecovery_->addTimerCountListener([this](QJTimeRecovery*, int remaining) { timerCountCallback(remaining); });
    timeRecovery_->addTimerEventListener([this](QJTimeRecovery*, int) { timerEventCallback(); });
    // A timer that is already initialized is only resumed, which keeps its stored start. Otherwise
    // setTimer stores the present moment first, and without points no wait begins.
    if (timeRecovery_->isInitialize()) {
        resumeTimer();
    } else if (pickupMoney_ >= 1) {
        setTimer();
    }
}

void MapTimeGetMoney::initCustomEvent() {
    listen(CUSTOM_EVENT_PICKUP_MONEY_RESET, [this] { setPickUpTimer(); });
}

void MapTimeGetMoney::setTimer() {
    timeRecovery_->saveNowTime();
    startWait();
}

void MapTimeGetMoney::startWait() {
    resumeTimer();
    LocalNotificationCustom::setPickupMoney();
}

void MapTimeGetMoney::resumeTimer() {
    timeRecovery_->setTimer(static_cast<int>(getSecTimerSet()), true, false);
}

void MapTimeGetMoney::timerCountCallback(int remainingSeconds) {
    // The first tick is also what makes the timer label appear after a resume, since initTimer
    // leaves it hidden.
    if (isMenuVisible()) updateTimerLabel(remainingSeconds);
}

void MapTimeGetMoney::timerEventCallback() {
    // Each tick shows the timer label again, so the ticks must end before setPickupReady hides it.
    timeRecovery_->stopTimer();
    if (getMoney() >= 1) setPickupReady(true);
}

// The collecting popup has stored the new wait already, before it booked the points.
void MapTimeGetMoney::setPickUpTimer() {
    // Cleared before the label is shown again, or the last text of the old countdown would stand
    // there until the next tick.
    resetTimerLabel();
    setPickupReady(false);
    startWait();
}

void MapTimeGetMoney::setPickupReady(bool ready) {
    isPickupReady_ = ready;
    setMoneyLabelVisible(ready);
    setTimerLabelVisible(!ready);
    setMenuVisible(true);
    // Passes the remembered lock back in, so that the button is worked out anew from both
    // conditions.
    setMenuEnabledPublic(menuEnabled_);
}

void MapTimeGetMoney::setMenuEnabledPublic(bool enabled) {
    menuEnabled_ = enabled;
    setMenuEnabled(enabled && isPickupReady_);
}

void MapTimeGetMoney::setMenuEnabled(bool enabled) {
    button_->setEnabled(enabled);
}

void MapTimeGetMoney::setMenuVisible(bool visible) {
    button_->setVisible(visible);
}

bool MapTimeGetMoney::isMenuVisible() const {
    return button_->isVisible();
}

void MapTimeGetMoney::setMoney() {
    moneyLabel_->setString(pointsText(pickupMoney_));
}

void MapTimeGetMoney::setMoneyLabelVisible(bool visible) {
    moneyLabel_->setVisible(visible);
}

void MapTimeGetMoney::setTimerLabelVisible(bool visible) {
    timerLabel_->setVisible(visible);
}

void MapTimeGetMoney::updateTimerLabel(int seconds) {
    setTimerLabelVisible(true);
    timerLabel_->setString(QJUtil::formatTime01(seconds));
}

void MapTimeGetMoney::resetTimerLabel() {
    timerLabel_->setString("");
}

void MapTimeGetMoney::passDragsTo(const Node* view) {
    button_->passDragsTo(view);
}

}  // namespace zivrel
