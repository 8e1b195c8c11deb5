/*
 * Builds one scrolling list of missions and pays out the reward when a row's button is pressed.
 * The states are worked out first, in two passes: collected or not, then which of the open ones
 * have reached their target. initScroll() sizes the list from the counts and makes a row for each
 * mission that belongs to it. A press on a reward changes the row in place, books the reward and
 * then tells the money display and the badge; the list itself is not built again.
 */
#include "menu/missions/MissionScroll.h"

#include <algorithm>

#include "core/Controls.h"
#include "core/Game.h"
#include "engine/ui/ScrollView.h"
#include "menu/missions/Missions.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagScroll = 10, kTagGet = 11, kTagReward = 12, kTagProgress = 13, kTagBeforeRows = 100 };
enum Depth { kZText = 0, kZDetail = 1, kZScroll = 10, kZToDoRow = 20, kZDoneRow = 30 };

constexpr Vec2 kScrollTop{291, 584};
constexpr Size kScrollSize{510, 540};
constexpr float kRowPitch = 131;

constexpr char kDonePicture[] = "flame_mission_done.png";
constexpr Vec2 kTextAt{25, 63};
constexpr Vec2 kProgressAt{73, 23};
constexpr Vec2 kRewardAt{448, 30};
constexpr Vec2 kRewardBesideButtonAt{364, 22};
constexpr Vec2 kGetAt{436, 55};
constexpr Vec2 kDoneMarkAt{436, 50};
constexpr float kTextFontSize = 30;
constexpr int kTextOutline = 2;
constexpr float kDetailFontSize = 25;

void addDoneMark(Sprite* row) {
    row->addChild(QJUI::createSprite("icon_mission_done.png", kDoneMarkAt), kZText);
}

}  // namespace

// The order matters: the second step looks only at missions the first one left open, and the rows
// need the final states.
void MissionScroll::init(ListMode listMode) {
    listMode_ = listMode;
    createMissionList();
    addMissionClearList();
    initScroll();
}

void MissionScroll::createMissionList() {
    for (int id = 1; id <= MAX_MISSION; ++id) {
        const bool done = gdm()->isMissionClear(id);
        missionStates_.push_back(done ? MissionState::Done : MissionState::Open);
        ++(done ? clearedCount_ : openCount_);
    }
}

// openCount_ stays as it is when a mission becomes Achieved, because such a mission is still
// listed among those to do. initScroll() relies on this for the height.
void MissionScroll::addMissionClearList() {
    for (int id = 1; id <= MAX_MISSION; ++id) {
        MissionState& state = missionStates_.at(id - 1);
        if (state != MissionState::Open) continue;
        const MISSION_INFO mission = ParamLoader::getMissionInfo(id);
        if (checkMissionClear(mission.conditionType, mission.target)) state = MissionState::Achieved;
    }
}

void MissionScroll::initScroll() {
    const bool listsDone = listMode_ == ListMode::Done;
    // The count has to match the rows that the loop below lets through, or the list would end in a
    // gap or cut rows off.
    const float height = (listsDone ? clearedCount_ : openCount_) * kRowPitch;
    scroll_ = addChild(ScrollView::create(), kZScroll, kTagScroll);
    scroll_->setAnchorPoint(anchor::kTop);
    scroll_->setPosition(kScrollTop);
    // A short list shrinks the view to its rows, and a longer one scrolls. Three rows need 393 of
    // the 540 and stay still; five need 655.
    scroll_->setContentSize({kScrollSize.width, std::min(height, kScrollSize.height)});
    scroll_->setInnerContainerSize({kScrollSize.width, height});

    // Heights count from the bottom, so the first row goes to the top and the others step down.
    // Three rows have their middles at 327.5, 196.5 and 65.5.
    Vec2 at{kScrollSize.width / 2, height - kRowPitch / 2};
    for (int id = 1; id <= MAX_MISSION; ++id) {
        const MissionState state = missionStates_.at(id - 1);
        // The to-do list takes both Open and Achieved missions, as each of them is simply not
        // Done.
        if ((state == MissionState::Done) != listsDone) continue;
        createInfoFlame(id, state, at);
        at.y -= kRowPitch;
    }
}

void MissionScroll::createInfoFlame(int id, MissionState state, Vec2 at) {
    const MISSION_INFO mission = ParamLoader::getMissionInfo(id);
    if (state == MissionState::Done) {
        createInfoFlameDone(mission, at);
    } else {
        createInfoFlameToDo(mission, state, at);
    }
}

Sprite* MissionScroll::addRow(const MISSION_INFO& mission, const char* picture, Vec2 at, int z) {
    Sprite* row =
        scroll_->getInnerContainer()->addChild(QJUI::createSprite(picture, at), z, kTagBeforeRows + mission.id);
    row->addChild(QJUI::createLabelTTFOutline(mission.text, kTextAt, kTextFontSize, ORG_FONT, color::kWhite,
                                              color::kBlack, kTextOutline, anchor::kLeft),
                  kZText);
    return row;
}

void MissionScroll::createInfoFlameToDo(const MISSION_INFO& mission, MissionState state, Vec2 at) {
    const bool achieved = state == MissionState::Achieved;
    Sprite* row = addRow(mission, "flame_mission_todo.png", at, kZToDoRow);

    const std::string progressText = format("（{} / {}）", missionProgress(mission), mission.target);
    Label* progress = QJUI::createLabel(progressText, kProgressAt, kDetailFontSize, ORG_FONT, color::kRed);
    // A long one would stick out of the row on the left.
    progress->setPositionX(std::max(kProgressAt.x, progress->getContentSize().width / 2));
    row->addChild(progress, kZDetail, kTagProgress);

    row->addChild(QJUI::createLabel(pointsText(mission.rewardPoints), achieved ? kRewardBesideButtonAt : kRewardAt,
                                    kDetailFontSize, ORG_FONT, color::kBlack, anchor::kRight),
                  kZDetail, kTagReward);
    if (!achieved) return;
    // The mission is captured as a copy, because the reference points to a local of
    // createInfoFlame() that is gone long before the press.
    row->addChild(QJUI::createButtonMissionGet(kGetAt), kZDetail, kTagGet)->onClick([mission, row] {
        collect(mission, row);
    });
}

void MissionScroll::createInfoFlameDone(const MISSION_INFO& mission, Vec2 at) {
    addDoneMark(addRow(mission, kDonePicture, at, kZDoneRow));
}

// The button is hidden first, so the same reward cannot be pressed for again. The events come
// after the booking, because their listeners should find the new money and one mission less to
// collect.
void MissionScroll::collect(const MISSION_INFO& mission, Sprite* row) {
    gam()->sePurchase();
    replaceToDoDone(row);
    updateDB(mission.id, mission.rewardPoints);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
    dispatchEvent(CUSTOM_EVENT_MISSION_BADGE_UPDATE);
}

// Needs a row with all three tagged children, which means an achieved one: other to-do rows have
// no button to look up. The children are hidden and not removed, since this runs inside the
// button's own click handler.
void MissionScroll::replaceToDoDone(Sprite* row) {
    QJUtil::replaceSprite(row, kDonePicture);
    addDoneMark(row);
    for (const Tag tag : {kTagGet, kTagReward, kTagProgress}) row->getChildByTag(tag)->setVisible(false);
}

void MissionScroll::updateDB(int id, int rewardPoints) {
    gdm()->setMissionClear(id, true);
    getMoM()->addMoneyLocal(rewardPoints);
    getMoM()->saveMoneyDB();
}

}  // namespace zivrel
