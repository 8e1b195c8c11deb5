/*
 * Builds the bar at the top of the screen and, in the menu scene, its buttons, then keeps them
 * current through custom events. The scene type decides which events are heard and which parts are
 * built. Button state has one path: setMenuEnabled switches the whole buttons_ list, and
 * setMenuSelectOff then corrects the screen buttons. A press or a slide request ends in
 * replaceLayer, which hands the change to the owner.
 */
#include "menu/MenuLayer.h"

#include <array>

#include "core/Controls.h"
#include "core/Game.h"
#include "menu/Guide.h"
#include "menu/MenuBaseLayer.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag {
    kTagFrame = 0,
    kTagBottomBar = 1,
    kTagMap = 2,
    kTagEquip = 3,
    kTagShop = 4,
    kTagList = 5,
    kTagPlus = 8,
    kTagDebug = 9,
    kTagMoney = 10,
    kTagStress = 12,
    kTagShopMark = 13,
};
// A depth counts only among siblings. The plates, the labels and the "+" button are ordered inside
// frame_, the shop mark inside the shop button, and the rest inside the layer itself.
enum Depth { kZPlate = 0, kZDebug = 1, kZShopMark = 1, kZFrame = 10, kZLabel = 30, kZButton = 40 };

struct ScreenButton {
    SceneType screen;
    Tag tag;
    Button* (*create)(Vec2);
    float fromCenter;
};

// The buttons stand 158.5 apart, for example from -238 to -79.5. setMenuSelectOff finds each one
// again by its tag, so the tags must stay distinct among the layer's children.
constexpr std::array<ScreenButton, 4> kScreenButtons{{
    {SceneType::MainMap, kTagMap, QJUI::createButtonMenuMap, -238},
    {SceneType::Equip, kTagEquip, QJUI::createButtonMenuEquip, -79.5f},
    {SceneType::Shop, kTagShop, QJUI::createButtonMenuShop, 79},
    {SceneType::List, kTagList, QJUI::createButtonMenuList, 237.5f},
}};
constexpr float kScreenButtonY = 170;
constexpr int kLockedOpacity = 120;

constexpr Vec2 kMoneyAt{287, 34};
constexpr Vec2 kStressAt{610, 34};
constexpr Vec2 kPlusAt{394, 30};
constexpr Vec2 kDebugFromCenter{-240, 1030};
constexpr float kMoneyFontSize = 16;
constexpr float kStressFontSize = 20;

constexpr int kStressWarningAt = 2;
constexpr float kStressBlinkSeconds = 1.5f;
constexpr int kStressBlinks = 2;

}  // namespace

// The order matters: sceneType_ steers every step after it, and initMenu and initStatus hang their
// children on frame_, which initFlame makes. An owner of another type leaves owner_ null, and
// replaceLayer then does nothing.
void MenuLayer::init(Node* owner, SceneType type) {
    owner_ = dynamic_cast<MenuBaseLayer*>(owner);
    sceneType_ = type;
    initCustomEvent();
    initFlame();
    initMenu();
    initStatus();
}

void MenuLayer::initCustomEvent() {
    const auto listenToStatus = [this](const char* enabled, const char* money, const char* charm, const char* stress) {
        listen(enabled, [this](const Value& payload) { setMenuEnabledCE(payload); });
        listen(money, [this] { updateMoney(); });
        listen(charm, [this] { updateCharm(); });
        listen(stress, [this] { updateStress(); });
    };
    if (isInMenuScene()) {
        listenToStatus(CUSTOM_EVENT_MAINMENU_ENABLED, CUSTOM_EVENT_MAINMENU_UPDATE_MONEY,
                       CUSTOM_EVENT_MAINMENU_UPDATE_CHARM, CUSTOM_EVENT_MAINMENU_UPDATE_STRESS);
        listen(CUSTOM_EVENT_MAINMENU_REPLACE_SLIDE, [this](const Value& request) { replaceLayerCE(request); });
    } else if (sceneType_ == SceneType::Fishing) {
        listenToStatus(CUSTOM_EVENT_MAINMENU_F_ENABLED, CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY,
                       CUSTOM_EVENT_MAINMENU_F_UPDATE_CHARM, CUSTOM_EVENT_MAINMENU_F_UPDATE_STRESS);
    } else {
        // A payment that the store settles during a battle still shows.
        listen(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY, [this] { updateMoney(); });
    }
}

void MenuLayer::initFlame() {
    const Vec2 topCenter{visibleSize().width / 2, visibleSize().height};
    frame_ = addChild(QJUI::createSprite("flame_menu01.png", topCenter, anchor::kTop), kZFrame, kTagFrame);
    for (const char* plate : {"flame_menu_money.png", "flame_menu_stress.png"}) {
        frame_->addChild(QJUI::createSprite(plate, frame_->getContentSize().center()), kZPlate);
    }
    if (!isInMenuScene()) return;
    addChild(QJUI::createSprite("flame_menu02.png", {}, anchor::kBottomLeft), kZFrame, kTagBottomBar);
}

void MenuLayer::initMenu() {
    if (isInMenuScene()) {
        setMenuGeneral();
        setMenuMain();
    }
    // Where no buttons were built, buttons_ is empty and this changes nothing.
    setMenuEnabled(false);
}

void MenuLayer::setMenuGeneral() {
    Button* plus = frame_->addChild(QJUI::createButtonMenuPlus(kPlusAt), kZButton, kTagPlus);
    onPress(plus, [] { dispatchEvent(CUSTOM_EVENT_MAINMENU_SHOW_PURCHASE_POP); });
    buttons_.push_back(plus);
}

void MenuLayer::setMenuMain() {
    for (const ScreenButton& row : kScreenButtons) {
        Button* button = addChild(row.create(fromBottomCenter({row.fromCenter, kScreenButtonY})), kZButton, row.tag);
        button->onClick([this, screen = row.screen] { pressScreenButton(screen); });
        buttons_.push_back(button);
    }
    // The mark must exist before checkTurorialGuide, which may start it blinking.
    shopMark_ = getChildByTag(kTagShop)->addChild(QJUI::createSprite("btn_menu_shop02.png", {}, anchor::kBottomLeft),
                                                  kZShopMark, kTagShopMark);
    checkTurorialGuide();

    if (DEBUG_BTN_MAIN && !gdm()->isDebugButtonHide()) {
        Button* debug = addChild(QJUI::createButtonTransDebug(fromBottomCenter(kDebugFromCenter)), kZDebug, kTagDebug);
        onPress(debug, [] { gts()->toDebugScene(); });
        buttons_.push_back(debug);
    }
}

void MenuLayer::initStatus() {
    moneyLabel_ =
        frame_->addChild(QJUI::createLabel("", kMoneyAt, kMoneyFontSize, ORG_FONT, color::kYellow), kZLabel, kTagMoney);
    stressLabel_ = frame_->addChild(QJUI::createLabel("", kStressAt, kStressFontSize, ORG_FONT, color::kYellow),
                                    kZLabel, kTagStress);
    // The labels are created empty, so both are filled here without waiting for the first event.
    updateMoney();
    updateStress();
}

void MenuLayer::setMenuEnabled(bool enabled) {
    for (Button* button : buttons_) QJUI::buttonSetEnable(button, enabled);
    // The loop has also enabled the button of the screen in view, so this must come last to
    // disable it again.
    setMenuSelectOff();
}

void MenuLayer::setMenuEnabledCE(const Value& enabled) {
    logDebug("[メニューボタンEnable制御[{:d}]]", enabled.asBool());
    setMenuEnabled(enabled.asBool());
}

void MenuLayer::setMenuSelectOff() {
    for (const ScreenButton& row : kScreenButtons) {
        auto* button = getChildByTag<Button>(row.tag);
        // Outside the menu scene setMenuMain has not run and the tags find nothing.
        if (!button) continue;
        const bool selected = row.screen == sceneType_;
        if (selected) QJUI::buttonSetEnable(button, false);

        // Disabled is also the selected look, so a button that is merely locked is faded to tell the two apart.
        button->setOpacity(selected || button->isEnabled() ? 255 : kLockedOpacity);
    }
}

void MenuLayer::pressScreenButton(SceneType screen) {
    if (screen == sceneType_) return;
    gam()->seButton();
    // Only a press on the shop button ends the blinking hint; a slide requested by event leaves it
    // on.
    if (screen == SceneType::Shop) saveTurorialGuideShop();

    // The screens lie side by side in the order of their buttons.
    replaceLayer(screen, screen > sceneType_, MenuBaseLayer::kFirstTab);
}

// The payload is an array of three integers: the screen as its SceneType value, non-zero to slide
// in from the right, and the tab.
void MenuLayer::replaceLayerCE(const Value& request) {
    replaceLayer(static_cast<SceneType>(request[0].asInt()), request[1].asInt() != 0, request[2].asInt());
}

void MenuLayer::replaceLayer(SceneType screen, bool fromRight, int tab) {
    if (!owner_) return;
    using Slide = MenuBaseLayer::SlideType;
    owner_->replaceSlide(screen, fromRight ? Slide::FromRight : Slide::FromLeft, tab);
    owner_->hideTobirakNow();
    // Comes after replaceSlide, so that if the owner has changed sceneType_ by then, the new
    // screen is the one shown as selected.
    setMenuSelectOff();
}

void MenuLayer::updateMoney() {
    moneyLabel_->setString(QJUtil::convertCommaSeparatedNumberLongLong(getMoM()->getMoney()));
}

void MenuLayer::updateStress() {
    const int capacity = wornCostumeInfo().stressMax;
    const int remaining = remainingStress(gdm()->getEquipCostume());
    stressLabel_->setString(format("{}/{}", remaining, capacity));
    updateStressAction(remaining);
}

// With 3 left the label is steady yellow; with 2 or fewer it is red and blinks. Stopping first
// keeps repeated updates from piling up endless blinks, and restores the label once the stress has
// recovered.
void MenuLayer::updateStressAction(int remaining) {
    stopStressAction();
    if (remaining <= kStressWarningAt) startStressAction();
}

void MenuLayer::startStressAction() {
    stressLabel_->setColor(color::kRed);
    // Two blinks in 1.5 seconds, so 0.75 seconds each, until stopStressAction ends them.
    stressLabel_->runAction(repeatForever(blink(kStressBlinkSeconds, kStressBlinks)));
}

void MenuLayer::stopStressAction() {
    stressLabel_->setColor(color::kYellow);
    stressLabel_->stopAllActions();
    // A blink may be cut off in its hidden half, which would leave the label unseen.
    stressLabel_->setVisible(true);
}

void MenuLayer::checkTurorialGuide() {
    // The hint waits for the first catch and no longer starts once the shop flag is set.
    if (!gdm()->isTutorialGuide(guide::kShop) && hasCaughtAnyone()) showTurorialGuideShop();
}

void MenuLayer::showTurorialGuideShop() {
    guide::startBlinking(shopMark_);
}

void MenuLayer::saveTurorialGuideShop() {
    if (gdm()->isTutorialGuide(guide::kShop)) return;
    gdm()->setTutorialGuide(guide::kShop, true);
    hideTurorialGuideShop();
}

void MenuLayer::hideTurorialGuideShop() {
    guide::stopBlinking(shopMark_);
}

}  // namespace zivrel
