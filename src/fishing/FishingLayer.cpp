/*
 * Conducts the fishing scene from the first cast to the battle. The ground, menus and effect are
 * built at creation, but the characters come later, once the scene transition is over and no
 * tutorial is in the way, which is why calls to them check for null. Events then carry the play: a
 * cast brings up the recast button, and from there either a recall returns to the start or a hit
 * locks the menu, plays the fanfare and changes to the battle. Two flags keep order: one marks
 * that a man is hooked, the other blocks presses while a recall or a departure is running.
 */
#include "fishing/FishingLayer.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "equip_shop/PurchasePop.h"
#include "fishing/FishingCharaController.h"
#include "fishing/FishingCharaMain.h"
#include "fishing/FishingCleanPop.h"
#include "fishing/FishingEffect.h"
#include "fishing/FishingGetInfo.h"
#include "fishing/FishingMap.h"
#include "fishing/FishingTutorialLayer.h"
#include "fishing/TileMapController.h"
#include "menu/MenuLayer.h"
#include "menu/TutorialPop.h"
#include "platform/AdController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag {
    kTagTileMap = 0,
    kTagMap = 2,
    kTagStatusBar = 3,
    kTagReCastButton = 4,
    kTagBackButton = 5,
    kTagCharas = 6,
    kTagEffect = 7,
    kTagCleanPop = 8,
    kTagPurchasePop = 9,
    kTagReCastGuide = 10,
    kTagGetInfo = 11,
    kTagTutorialArrow = 12,
    kTagBaseDecor = 100,
    kTagBaseCharas = 310,
};

enum Depth {
    kZTileMap = -5,
    kZMap = 20,
    kZGround = 50,  // People and decor add their tile's depth to this.
    kZGetInfo = 300,
    kZStatusBar = 500,
    kZButtons = 508,
    kZReCastGuide = 520,
    kZTutorialArrow = 550,
    kZEffect = 600,
    kZPopup = 700,
    kZPurchasePop = 800,
};

constexpr Vec2 kBackButtonPos{570, 1003};

// From the middle of the screen's bottom edge.
constexpr Vec2 kReCastButtonPos{0, 75};
constexpr Vec2 kGuideHighPos{0, 191};
constexpr Vec2 kGuideLowPos{0, 171};

constexpr int kGuideBounces = 5;
constexpr float kGuideMoveSeconds = 0.5f;

constexpr float kCastToReCastButton = 1;
constexpr float kRecallToButtons = 0.7f;
constexpr float kRecallToArrow = 1;
constexpr float kHookPause = 0.2f;

}  // namespace

bool FishingLayer::init() {
    InitScene::sharedInstance()->startProcTimer();
    setTouchEnabled(true);
    mapNo_ = gdm()->getMapNow();
    stageNo_ = gdm()->getBattleStage();

    initCustomEvent();
    setBackLayerColor(color::kWhite);
    initMenu();
    hasGround_ = initTileMap();
    if (!hasGround_) return true;  // It leaves for the map as soon as it has arrived.

    initMap();
    initEffect();
    // The last map goes without the catch panel.
    if (mapNo_ < MAX_MAP) initGetInfo();
    gam()->bgmFishing();
    AdController::hideBannerAd(0);
    InitScene::sharedInstance()->showProcTime(false, "Fishing:Init終わり");
    return true;
}

void FishingLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_FISHING_HIT, [this](const Value& man) { hit(man); });
    listen(CUSTOM_EVENT_FISHING_CAST, [this] { cast(); });
    // The cleaning popup sends this when it has cleaned the costume, which ends the tap lock of a
    // worn-out one.
    listen(CUSTOM_EVENT_FISHING_TAP_ON, [this] { charaTapEnabledTrue(); });
    listen(CUSTOM_EVENT_MAINMENU_F_SHOW_PURCHASE_POP, [this] { showPurchasePopup(); });
}

void FishingLayer::initMenu() {
    statusBar_ = MenuLayer::create();
    statusBar_->init(this, SceneType::Fishing);
    addChild(statusBar_, kZStatusBar, kTagStatusBar);

    reCastButton_ = QJUI::createButtonFishingReCast(fromBottomCenter(kReCastButtonPos));
    addChild(reCastButton_, kZButtons, kTagReCastButton)->onClick([this] { pressReCast(); });
    setCastButtonVisible(false);

    reCastGuide_ = addChild(Sprite::create("btn_cast_reset02.png"), kZReCastGuide, kTagReCastGuide);
    // Besides hiding the guide, this puts it at its upper position, from which the bouncing
    // starts.
    stopCastButtonGuide();

    backButton_ = addChild(QJUI::createButtonFishingBack(kBackButtonPos), kZButtons, kTagBackButton);
    onPress(backButton_, [this] { pressBack(); });
}

bool FishingLayer::initTileMap() {
    // The tile map is a shared instance that could be left from an earlier visit, so it is deleted
    // before a new one is added and set up for this stage.
    removeTileMap();
    return addChild(TileMapController::sharedInstance(), kZTileMap, kTagTileMap)->init(mapNo_, stageNo_);
}

void FishingLayer::removeTileMap() {
    TileMapController::deleteInstance();
}

void FishingLayer::initMap() {
    addChild(FishingMap::create(), kZMap, kTagMap)->init(this, kZGround, kTagBaseDecor, mapNo_, stageNo_);
}

void FishingLayer::initEffect() {
    effect_ = addChild(FishingEffect::create(), kZEffect, kTagEffect);
}

void FishingLayer::initGetInfo() {
    addChild(FishingGetInfo::create(), kZGetInfo, kTagGetInfo)->init(mapNo_, stageNo_);
}

void FishingLayer::onEnterTransitionDidFinish() {
    // Without ground the map, effect and characters were not built, so nothing below may run.
    if (!hasGround_) return gts()->toMainMenuScene(SceneType::MainMap);
    // While the tutorial is open there are no characters yet, and touches find charas_ null and do
    // nothing.
    if (!checkShowTutorial()) startFishing();
}

bool FishingLayer::checkShowTutorial() {
    if (gdm()->isTutorialShow(tutorial::kCasting)) return false;
    showTutorial(tutorial::kCasting);
    return true;
}

void FishingLayer::showTutorial(int id) {
    TutorialPop* popup = TutorialPop::create();
    popup->init(id, false);
    popup->addCloseEventListener([this](QJBasePopup*) { closeTutorial(); });
    openPopup(this, popup, kZPopup);
}

void FishingLayer::startFishing() {
    charas_ = addChild(FishingCharaController::create(), kZGround, kTagCharas);
    charas_->init(this, kZGround, kTagBaseCharas, mapNo_, stageNo_);
    checkShowTutorialArrow();
    checkStart();
}

void FishingLayer::checkStart() {
    // With a worn-out costume the tap is not switched on here; that waits for the event of a
    // finished cleaning. The people start to move in either case.
    if (checkStress()) {
        charaTapEnabled(true);
    } else {
        showCleanPop();
    }
    startCharaAction();
    if (mapNo_ == MAX_MAP) {
        gam()->voicefishingLast();
    } else {
        gam()->voicefishing();
    }
    InitScene::sharedInstance()->showProcTime(false, "Fishing:checkStart終わり");
}

bool FishingLayer::onTouchBegan(const Touch& touch) {
    if (charas_) charas_->onTouchBegan(touch.location);
    // The touch is accepted even when there are no characters to receive it.
    return true;
}

void FishingLayer::onTouchMoved(const Touch& touch) {
    if (charas_) charas_->onTouchMoved(touch.location);
}

void FishingLayer::onTouchEnded(const Touch& touch) {
    if (charas_) charas_->onTouchEnded(touch.location);
}

void FishingLayer::onTouchCancelled(const Touch&) {
    if (charas_) charas_->onTouchCancelled();
}

void FishingLayer::cast() {
    hideTutorialArrow();
    setBackButtonVisible(false);
    // The button comes 1 s after the cast, and the hook may happen in between, so the state is
    // checked when the delay is over and not when it begins.
    runAction(sequence(delay(kCastToReCastButton), [this] {
        if (isHit_) return;  // A short cast can be hooked by now.
        setCastButtonVisible(true);
        startCastButtonGuide();
    }));
}

void FishingLayer::pressReCast() {
    // After a long cast the button is there before she has landed; giving it up then would strand her.
    if (isHit_ || !isMenuReady_ || !charas_->getCharaMain()->canRecall()) return;
    // Stays false until reset gives it back after 0.7 s. Meanwhile another press on this button or
    // on the back button has no effect.
    isMenuReady_ = false;
    stopCastButtonGuide();
    reset();
}

void FishingLayer::reset() {
    resetMainChara();
    setCastButtonVisible(false);
    // This sequence and the one for the arrow run side by side, so the arrow appears 0.3 s after
    // the back button, not 1 s after it.
    runAction(sequence(delay(kRecallToButtons), [this] {
        setBackButtonVisible(true);
        isMenuReady_ = true;
        if (checkStress()) return;
        // The tap goes off before the popup opens, so that a worn-out costume allows no further
        // cast until it is cleaned.
        charaTapEnabled(false);
        showCleanPop();
    }));
    runAction(sequence(delay(kRecallToArrow), [this] { showTutorialArrow(); }));
}

void FishingLayer::pressBack() {
    // The exchange lets the first press through and turns away the following ones, so the scene
    // change is requested once. It also blocks a recast while the scene is being left.
    if (std::exchange(isMenuReady_, false)) gts()->toMainMenuScene(SceneType::MainMap);
}

void FishingLayer::hit(const Value& man) {
    // The first hit wins: nothing here clears isHit_ again, so a second event would change neither
    // the stress nor the enemy.
    if (std::exchange(isHit_, true)) return;
    // The event carries four numbers in this order: the man's id, the boss flag, and the x and y
    // of his tile.
    const int manId = man[0].asInt();
    const bool nusi = man[1].asInt() != 0;
    const Vec2 tile(man[2].asInt(), man[3].asInt());

    // The costume wears with each hooked man, not with each cast; a recalled cast costs nothing.
    updateStress();
    gdm()->setShowNusiFlagRandom();
    // From here on the scene is bound for the battle, so its buttons must not lead anywhere else.
    setMenuEnabled(false);
    setCastButtonVisible(false);
    stopCastButtonGuide();
    setMainCharaHit(tile);
    // The enemy is stored now because the battle is entered without arguments from
    // endEffectCallback.
    gdm()->setBattleEnemy(manId);
    gdm()->setBattleEnemyNusi(nusi);
    // The people keep moving for 0.2 s before they are stopped. With the 1.9 s of the fanfare the
    // battle is requested about 2.1 s after the hook.
    runAction(sequence(delay(kHookPause), [this, manId, nusi] {
        stopCharaAction();
        showHitEffect(manId, nusi);
    }));
}

void FishingLayer::showHitEffect(int manId, bool nusi) {
    gam()->seHit();
    // The listener is set before the effect starts, since its call is the one way from here to the
    // battle.
    effect_->addEndEffectEventListener([this](int type) { endEffectCallback(type); });
    effect_->showHitEffect(manId, nusi);
}

void FishingLayer::endEffectCallback(int type) {
    if (type == FishingEffect::kHitEffectEnded) gts()->toBattleScene();
}

bool FishingLayer::checkStress() const {
    // True means that the costume can still be worn, so callers open the cleaning popup on false.
    return !isWornOut(gdm()->getEquipCostume());
}

void FishingLayer::updateStress() {
    // A costume that is already worn out gains no more stress, so the value stops at the first one
    // that counts as worn out.
    if (!checkStress()) return;
    const int costume = gdm()->getEquipCostume();
    gdm()->setCostumeStress(costume, gdm()->getCostumeStress(costume) + 1);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_F_UPDATE_STRESS);
    // Saved at once, before the battle begins, so the wear is kept even if the game is closed
    // during it.
    gdm()->saveGameData();
}

void FishingLayer::showCleanPop() {
    FishingCleanPop* popup = FishingCleanPop::create();
    // The true makes the popup offer a change of clothes and send the events this scene listens
    // to.
    popup->init(gdm()->getEquipCostume(), true);
    openPopup(this, popup, kZPopup, kTagCleanPop);
}

void FishingLayer::showPurchasePopup() {
    // Its depth of 800 lies above the cleaning popup's 700, as it is asked for from there while
    // that popup is still open.
    openPopup(this, PurchasePop::create(), kZPurchasePop, kTagPurchasePop);
}

void FishingLayer::startCharaAction() {
    if (charas_) charas_->startCharaMove();
}

void FishingLayer::stopCharaAction() {
    if (charas_) charas_->stopCharaMove();
}

void FishingLayer::resetMainChara() {
    if (charas_) charas_->resetMainChara();
}

void FishingLayer::charaTapEnabled(bool enabled) {
    if (charas_) charas_->setTapEnable(enabled);
}

void FishingLayer::setMainCharaHit(Vec2 manTile) {
    if (charas_) charas_->setCharaMainHit(manTile);
}

void FishingLayer::setMenuEnabled(bool enabled) {
    statusBar_->setMenuEnabled(enabled);
    // Disabling is separate from hiding: hit does both to the recast button, while the back button
    // is already hidden by the cast.
    reCastButton_->setEnabled(enabled);
    backButton_->setEnabled(enabled);
}

void FishingLayer::setCastButtonVisible(bool visible) {
    reCastButton_->setVisible(visible);
}

void FishingLayer::setBackButtonVisible(bool visible) {
    backButton_->setVisible(visible);
}

void FishingLayer::startCastButtonGuide() {
    // One bounce goes down 20 units and back up in 1 s, so five of them show the guide for 5 s
    // before it hides itself. Ending at the upper position lets the repeats join without a jump.
    const Action bounce = sequence(moveTo(kGuideMoveSeconds, fromBottomCenter(kGuideLowPos)),
                                   moveTo(kGuideMoveSeconds, fromBottomCenter(kGuideHighPos)));
    reCastGuide_->setVisible(true);
    reCastGuide_->runAction(sequence(repeat(bounce, kGuideBounces), [this] { stopCastButtonGuide(); }));
}

void FishingLayer::stopCastButtonGuide() {
    // A recall or a hit can come in mid-bounce. Without stopping the actions first, the running
    // move would carry the guide away from the position set below.
    reCastGuide_->stopAllActions();
    reCastGuide_->setVisible(false);
    reCastGuide_->setPosition(fromBottomCenter(kGuideHighPos));
}

void FishingLayer::checkShowTutorialArrow() {
    // For a player who has caught someone the arrow is not created, and the calls to show or hide
    // it in cast and reset then do nothing.
    if (hasCaughtAnyone()) return;
    initTutorialArrow();
    showTutorialArrow();
}

void FishingLayer::initTutorialArrow() {
    tutorialArrow_ = addChild(FishingTutorialLayer::create(), kZTutorialArrow, kTagTutorialArrow);
}

void FishingLayer::showTutorialArrow() {
    if (tutorialArrow_) tutorialArrow_->showArrow();
}

void FishingLayer::hideTutorialArrow() {
    if (tutorialArrow_) tutorialArrow_->hideArrow();
}

}  // namespace zivrel
