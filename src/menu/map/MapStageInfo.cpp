/*
 * Draws one stage's card with its place icon, and runs what can happen to it: a press, the unlock
 * effect and, through StageStars, the star effect. The frame is built first, since the title,
 * stars, income, lock and NEW mark are its children. It starts disabled and waits for
 * setMenuEnabled(), where isUnlocked_ has the last word. A press hops the card and then changes
 * the scene, while the unlock effect books its result and ends in an event that lets the caller
 * continue.
 */
#include "menu/map/MapStageInfo.h"

#include "core/Controls.h"
#include "core/Game.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

// The stars take the tags from 8 on.
enum Tag { kTagFrame = 0, kTagLock = 1, kTagTitle = 2, kTagCaption = 3, kTagIncome = 4, kTagNew = 5, kTagPlace = 7 };
enum Depth { kZGlow = -1, kZText = 1, kZNew = 5, kZLock = 10, kZPlace = 10, kZFrame = 30 };

struct Line {
    float y;
    float fontSize;
};
constexpr Line kTitle{115, 12};
constexpr Line kCaption{35, 11};
constexpr Line kIncome{20, 13};
constexpr int kTitleOutline = 3;
constexpr Vec2 kNewAt{68, 148};

constexpr float kJumpSeconds = 0.7f;
constexpr float kJumpHeight = 30;
constexpr int kJumps = 2;

constexpr float kUnlockScale = 1.3f;
constexpr float kUnlockGrowSeconds = 0.5f;
constexpr float kUnlockSettleSeconds = 0.2f;
constexpr Vec2 kGlowAt{104, 87};

}  // namespace

void MapStageInfo::init(int map, int stage) {
    mapId_ = map;
    stageId_ = stage;
    const STAGE_INFO info = ParamLoader::getStageInfo(map, stage);
    buttonHome_ = info.buttonPos;

    initFlame();
    initTitle(info.title);
    stars_ = std::make_unique<StageStars>(frame_, map, stage);
    initIncome(info.incomeText);
    initPlace(info.placePos);
    // The defaults already describe an unlocked stage, with isUnlocked_ true and the place icon
    // on, so only a locked one needs a change.
    if (!gdm()->isUnlockStage(map, stage)) setUnlockInfo(false);
    // The pending stage must not give itself away before its unlock effect. showFlame() clears the
    // pending number and then makes this check itself.
    if (stage != gdm()->getUnlockStageEvent()) chechShowNew();
}

void MapStageInfo::initFlame() {
    constexpr char kCard[] = "btn_map_state00.png";
    frame_ = addChild(QJUI::createButtonPlist(buttonHome_, kCard, kCard, kCard), kZFrame, kTagFrame);
    frame_->setEnabled(false);
    frame_->onClick([this] { press(); });
}

void MapStageInfo::initTitle(const std::string& title) {
    frame_->addChild(QJUI::createLabelTTFOutline(title, centeredOn(frame_, kTitle.y), kTitle.fontSize, ORG_FONT,
                                                 color::kBlack, color::kWhite, kTitleOutline),
                     kZText, kTagTitle);
}

void MapStageInfo::initIncome(const std::string& income) {
    const auto addLine = [this](const std::string& text, Line line, Tag tag) {
        frame_->addChild(QJUI::createLabel(text, centeredOn(frame_, line.y), line.fontSize, ORG_FONT, color::kBlack),
                         kZText, tag);
    };
    addLine("取得ポイント", kCaption, kTagCaption);
    addLine(income, kIncome, kTagIncome);
}

void MapStageInfo::initPlace(Vec2 at) {
    place_ = addChild(QJUI::createSprite(placePicture(true), at), kZPlace, kTagPlace);
}

std::string MapStageInfo::placePicture(bool unlocked) const {
    // The name depends on the map alone: all stages of map 3 share icon_stage03_on.png and
    // icon_stage03_off.png.
    return format("icon_stage{:02}_{}.png", mapId_, unlocked ? "on" : "off");
}

// The lock sprite is made when it is first needed, so lock_ stays null for a stage that was
// unlocked from the start.
void MapStageInfo::setUnlockInfo(bool unlocked) {
    isUnlocked_ = unlocked;
    if (!unlocked && !lock_) {
        lock_ = frame_->addChild(QJUI::createSprite("btn_map_state01.png", {}, anchor::kBottomLeft), kZLock, kTagLock);
    }
    if (lock_) lock_->setVisible(!unlocked);
    setMenuEnabled(unlocked);
    setUnlockPlace(unlocked);
}

void MapStageInfo::setUnlockPlace(bool unlocked) {
    QJUtil::replaceSprite(place_, placePicture(unlocked));
}

void MapStageInfo::setMenuEnabled(bool enabled) {
    frame_->setEnabled(enabled && isUnlocked_);
}

void MapStageInfo::chechShowNew() {
    if (gdm()->isUnlockStageNew(mapId_, stageId_)) showNew();
}

void MapStageInfo::showNew() {
    // The tag doubles as the record that a mark is there, which keeps a second call from stacking
    // another one.
    if (frame_->getChildByTag(kTagNew)) return;
    frame_->addChild(QJUI::createSprite("icon_new_stage.png", kNewAt), kZNew, kTagNew);
}

// Unlike the effects, this saves at once, but only if the stage was still marked as new. Later
// presses write nothing.
void MapStageInfo::endShowNew() {
    if (!gdm()->isUnlockStageNew(mapId_, stageId_)) return;
    gdm()->setUnlockStageNew(mapId_, stageId_, false);
    gdm()->saveMainData();
    removeNew();
}

void MapStageInfo::removeNew() {
    frame_->removeChildByTag(kTagNew);
}

void MapStageInfo::press() {
    // Only the first press gets through. The flag is not set back here, so a second tap during the
    // jump cannot start the scene change twice.
    if (!std::exchange(isTouchReady_, false)) return;
    gam()->seButton();
    endShowNew();
    transFishing();
}

void MapStageInfo::transFishing() {
    // Takes the map's menus away before the jump, so that no other button answers while the card
    // is in the air.
    dispatchEvent(CUSTOM_EVENT_MAP_MENU_ENABLED, false);
    transAction();
}

void MapStageInfo::transAction() {
    // Two hops within 0.7 seconds end at buttonHome_, where the card started. The map and stage
    // are chosen after the landing, just before the scene changes.
    frame_->runAction(sequence(jumpTo(kJumpSeconds, buttonHome_, kJumpHeight, kJumps), [this] {
        // A page that was turning at the press has made another map the current one by now.
        gdm()->setMapNow(mapId_);
        gdm()->setBattleStage(stageId_);
        gts()->toFishingScene();
    }));
}

void MapStageInfo::checkUnlockStage() {
    if (stageId_ == gdm()->getUnlockStageEvent()) return showFlame();
    logDebug("[ロジックエラー][MapStageInfoにUnlockStage依頼がきてるのにできない]");
    endUnlockStageEvent();
}

void MapStageInfo::showFlame() {
    if (lock_) lock_->setVisible(false);
    // The callback runs after 0.5 + 0.2 = 0.7 seconds. Setting isUnlocked_ does not enable the
    // frame yet; it lets the next setMenuEnabled(true) take effect.
    frame_->runAction(sequence(scaleTo(kUnlockGrowSeconds, kUnlockScale), scaleTo(kUnlockSettleSeconds, 1), [this] {
        ParticleController::backLight(frame_, kGlowAt, kZGlow, 1);
        isUnlocked_ = true;
        gdm()->setUnlockStageEvent(0);
        setUnlockPlace(true);
        chechShowNew();
        updateDBUnlockStage();
        // This comes last, so that the listener finds the unlock booked when it saves.
        endUnlockStageEvent();
    }));
}

void MapStageInfo::updateDBUnlockStage() {
    gdm()->setUnlockStage(mapId_, stageId_, true);
}

void MapStageInfo::endUnlockStageEvent() {
    dispatchEvent(CUSTOM_EVENT_MAP_STAGE_NEW_EVENT_END);
}

}  // namespace zivrel
