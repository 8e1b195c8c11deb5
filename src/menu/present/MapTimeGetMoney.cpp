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
    moneyLabel_ = addLabel(kTagMoney);
    timerLabel_ = addLabel(kTagTimer);
    initMoney();
    initTimer();
    listen(CUSTOM_EVENT_PICKUP_MONEY_RESET, [this] { setPickUpTimer(); });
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
    button_->setEnabled(false);
    onPress(button_, [] { dispatchEvent(CUSTOM_EVENT_PICKUP_MONEYPOP_SHOW); });
}

Label* MapTimeGetMoney::addLabel(int tag) {
    const Vec2 at{button_->getContentSize().width / 2, kLabelY};
    Label* label = QJUI::createLabelTTFOutline("", at, kFontSize, ORG_FONT, color::kBlack, color::kWhite, kOutline);
    label->setVisible(false);
    return button_->addChild(label, kZLabel, tag);
}

void MapTimeGetMoney::initMoney() {
    const int amount = getMoney();
    moneyLabel_->setString(pointsText(amount));
    button_->setVisible(amount >= 1);
}

void MapTimeGetMoney::initTimer() {
    timeRecovery_ = QJTimeRecovery::create();
    timeRecovery_->initTimer(QJTIMER_PICKUP_MONEY);
    timeRecovery_->addTimerCountListener([this](QJTimeRecovery*, int remaining) { timerCountCallback(remaining); });
    timeRecovery_->addTimerEventListener([this](QJTimeRecovery*, int) { timerEventCallback(); });
    if (timeRecovery_->isInitialize()) {
        resumeTimer();
    } else if (getMoney() >= 1) {
        setTimer();
    }
}

void MapTimeGetMoney::setTimer() {
    timeRecovery_->saveNowTime();
    resumeTimer();
    LocalNotificationCustom::setPickupMoney();
}

void MapTimeGetMoney::resumeTimer() {
    timeRecovery_->setTimer(static_cast<int>(getSecTimerSet()), true, false);
}

void MapTimeGetMoney::timerCountCallback(int remainingSeconds) {
    timerLabel_->setString(QJUtil::formatTime01(remainingSeconds));
    timerLabel_->setVisible(true);
}

void MapTimeGetMoney::timerEventCallback() {
    timeRecovery_->stopTimer();
    if (getMoney() >= 1) setPickupReady(true);
}

void MapTimeGetMoney::setPickUpTimer() {
    timerLabel_->setString("");
    setPickupReady(false);
    setTimer();
}

void MapTimeGetMoney::setPickupReady(bool ready) {
    isPickupReady_ = ready;
    moneyLabel_->setVisible(ready);
    timerLabel_->setVisible(!ready);
    setMenuEnabledPublic(menuEnabled_);
}

void MapTimeGetMoney::setMenuEnabledPublic(bool enabled) {
    menuEnabled_ = enabled;
    button_->setEnabled(enabled && isPickupReady_);
}

void MapTimeGetMoney::passDragsTo(const Node* view) {
    button_->passDragsTo(view);
}

}  // namespace zivrel
