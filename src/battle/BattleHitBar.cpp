/*
 * Runs the timing game: an arrow swings along a track, and a tap counts as a hit when it stands
 * over a bit not yet hit. The heroine's charm against the man's defence sets how wide the bits
 * are, and their width sets how fast the arrow runs. bitPosX_ and bitTags_ go by the same index,
 * and a hit bit keeps its place there with its tag set to kTagGone. After a tap the arrow rests,
 * then startArrow() sends it on, until no bit is left. Skills slow the arrow or widen the bits and
 * restart it themselves.
 */
#include "battle/BattleHitBar.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleShared.h"
#include "core/Game.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

// Children of the bar.
enum { kTagBack = 1, kTagFrame = 10, kTagMaxSlow = 60, kTagDebugHit = 1000 };
enum { kZFrame = 1, kZMaxSlow = 30, kZDebug = 100 };

// Children of the frame, and of the arrow.
enum { kTagGone = 0, kTagArrow = 20, kTagFirstBit = 50, kTagTutoTap = 70, kTagGreat = 80, kTagBad = 90 };
enum { kZBit = 10, kZArrow = 20, kZTutoTap = 50, kZIcon = 60, kZSkillParticle = 100 };

constexpr float kFrameY = 469;

// In the frame's coordinates.
constexpr float kTrackLeft = 15;
constexpr float kTrackLength = 560;
constexpr float kTrackRight = kTrackLeft + kTrackLength;
constexpr float kBitY = 30;
constexpr float kArrowY = 47;
constexpr float kIconY = 165;

constexpr float kBitPictureWidth = 56;
constexpr float kBitSpacing = 30;
constexpr float kMinBitScale = 0.05f;
// Added on both sides of a bit, so very narrow ones stay a little easier to hit than they look.
constexpr float kHitTolerance = 0.6f;

constexpr int kSlowest = 1;
constexpr int kFastest = static_cast<int>(ARROW_SPEED.size());

/// The arrow is one level faster for each of these that the bits' width does not exceed.
constexpr std::array kSpeedUpWidths{31.0f, 16.0f, 10.0f, 3.0f};

constexpr float kRerunPause = 0.3f;
constexpr float kIconStay = 0.3f;
constexpr float kSpeedDownPause = 0.5f;
constexpr float kWidthUpPause = 0.2f;
constexpr float kWidthUpSeconds = 0.5f;
constexpr float kTutoTapInterval = 0.05f;

int speedLevelFor(float bitWidth) {
    // A width of 12 is within 31 and 16, so the level is 1 + 2 = 3. A width of 3 or less gives 5,
    // which ARROW_SPEED must be long enough to hold.
    return kSlowest + static_cast<int>(std::ranges::count_if(kSpeedUpWidths, [=](float w) { return bitWidth <= w; }));
}

Action hop() {
    return jumpBy(0.1f, {}, 20, 1);
}

void flashIcon(Sprite* icon, float x, Action hideIt) {
    // Ends an earlier showing, whose hideIt would otherwise hide the icon too soon.
    icon->stopAllActions();
    icon->setPosition(x, kIconY);
    icon->setVisible(true);
    icon->runAction(sequence(hop(), delay(kIconStay), std::move(hideIt)));
}

}  // namespace

void BattleHitBar::init(int enemyId, int hitBitCount, int defence, bool nusi) {
    enemyId_ = enemyId;
    hitBitCount_ = hitBitCount;
    defence_ = defence;
    nusi_ = nusi;
    // Made once and run again after each tap; keeping it in a member lets pauseArrow() cancel it.
    rerun_ = sequence(delay(kRerunPause), [this] { startArrow(); });

    // The frame must exist before its children, and initParam() must set the bits' width before
    // initHitBit() places them.
    initBackLayer();
    initFlame();
    initParam();
    initHitBit();
    initArrow();
    initHitIcon();
    checkShowTutorial();
    if (speedLevel_ <= kSlowest) showMaxSlowText();
}

void BattleHitBar::initBackLayer() {
    addChild(QJUI::createSprite("flame_bar_back.png", visibleSize().center()), kZFrame, kTagBack);
}

void BattleHitBar::initFlame() {
    frame_ = addChild(QJUI::createSprite("bar_hit_flame.png", fromBottomCenter({0, kFrameY})), kZFrame, kTagFrame);
}

// Charm 50 against defence 100 gives 0.5 squared, so a scale of 0.25 and a width of 56 * 0.25 =
// 14. That is within 31 and 16, hence speed level 3 before the man's own correction.
void BattleHitBar::initParam() {
    const bool simulated = gdm()->isDebugBattleSimuOn();
    if (simulated) defence_ = gdm()->getDebugBattleDefense();

    const int charm = battleCharm();
    // Treats a defence below 1 as 1, which rules out dividing by zero.
    const float advantage = static_cast<float>(charm) / static_cast<float>(std::max(defence_, 1));
    const auto bits = static_cast<float>(hitBitCount_);
    // The scale at which bits and spacing just fill the track. For 5 bits it is (560 - 150) / 5 /
    // 56, about 1.46.
    const float widestThatFits = (kTrackLength - kBitSpacing * bits) / bits / kBitPictureWidth;
    // The lower limit is applied last and wins: a bit is at least 56 * 0.05 = 2.8 wide.
    bitWidthScale_ = std::max(kMinBitScale, std::min(advantage * advantage, widestThatFits));

    speedLevel_ = speedLevelFor(bitWidth());
    if (const int correction = manInfo(enemyId_, nusi_).speedCorrection; correction != 0) {
        // Shifts the speed alone, not the width, and keeps the level a valid place in ARROW_SPEED.
        const int corrected = std::clamp(speedLevel_ + correction, kSlowest, kFastest);
        logDebug("[男パラメータによるスピード補正あり [{}]->[{}]]", speedLevel_, corrected);
        speedLevel_ = corrected;
    } else {
        logDebug("[男パラメータによるスピード補正なし]");
    }

    // Levels count from 1, the table from 0. The simulator replaces the speed but leaves the level
    // as worked out above.
    arrowSpeed_ = simulated ? static_cast<float>(gdm()->getDebugBattleArrowSpeed()) : ARROW_SPEED[speedLevel_ - 1];
    logDebug("矢印スピード:[{:f}]", arrowSpeed_);

    if (DEBUG_BATTLE_PARAM && gdm()->isDebugBattleParamShow()) {
        setDebugSpeedInfo(charm, defence_, speedLevel_, arrowSpeed_, bitWidth());
    }
}

// Shares the free part of the track out as random gaps. With 3 bits of width 14 a cell is 44 and
// the slack 560 - 132 = 428. A first gap of 100 puts the bit at 15 + 100 + 22 = 137, and 328
// remains for the others. Since gaps come out of one slack, the cells neither overlap nor run past
// the end.
void BattleHitBar::initHitBit() {
    const float cell = bitWidth() + kBitSpacing;
    float slack = kTrackLength - static_cast<float>(hitBitCount_) * cell;
    float x = kTrackLeft;
    for (int i = 0; i < hitBitCount_; ++i) {
        const float gap = grd()->randomFloatAtOnce(0, slack);
        bitPosX_.push_back(x + gap + cell / 2);
        // Tags run from 50, so up to 20 bits fit below the 70 of the tap hint.
        bitTags_.push_back(kTagFirstBit + i);
        x += gap + cell;
        slack -= gap;

        auto* bit = QJUI::createSprite("bar_hit_mark_flat.png", {bitPosX_.back(), kBitY});
        bit->setScale(bitWidthScale_, 1);
        frame_->addChild(bit, kZBit, bitTags_.back());
    }
}

void BattleHitBar::initArrow() {
    const float x = kTrackLeft + grd()->randomFloatAtOnce(0, kTrackLength);
    arrow_ =
        frame_->addChild(QJUI::createSprite("bar_hit_arrow.png", {x, kArrowY}, anchor::kBottom), kZArrow, kTagArrow);
    // Stays hidden until showArrow() or recreateHitBit().
    arrow_->setVisible(false);
}

void BattleHitBar::initHitIcon() {
    great_ = addIcon("icon_great.png", kZIcon, kTagGreat);
    bad_ = addIcon("icon_bad.png", kZIcon, kTagBad);
}

Sprite* BattleHitBar::addIcon(const std::string& picture, int z, int tag) {
    auto* icon = frame_->addChild(QJUI::createSprite(picture, {0, kIconY}), z, tag);
    icon->setVisible(false);
    return icon;
}

void BattleHitBar::recreateHitBit() {
    for (const int tag : bitTags_) removeBit(tag);
    // initHitBit() appends, so old entries would push the new bits off their indices.
    bitTags_.clear();
    bitPosX_.clear();
    arrow_->removeFromParent();

    initHitBit();
    initArrow();
    arrow_->setVisible(true);
    startArrow();
}

void BattleHitBar::showArrow() {
    arrow_->setVisible(true);
    arrow_->runAction(sequence(scaleTo(0.2f, 1.5f), scaleTo(0.3f, 1)));
}

void BattleHitBar::startArrow() {
    // Checked here because delayed restarts arrive too, perhaps after the arrow has been ended or
    // the last bit hit.
    if (arrowEnded_ || checkAllHit()) return;
    // Clears the old run and a waiting rerun_, so two runs never pull at the arrow.
    pauseArrow();

    const Vec2 ahead(arrowRight_ ? kTrackRight : kTrackLeft, kArrowY);
    const Vec2 behind(arrowRight_ ? kTrackLeft : kTrackRight, kArrowY);
    // The first leg starts wherever the arrow was stopped. At speed 280, from 295 to the right end
    // at 575, it takes 1 second; a full leg takes 2.
    const float firstLeg = std::abs(ahead.x - arrow_->getPositionX()) / arrowSpeed_;
    const float fullLeg = kTrackLength / arrowSpeed_;
    logDebug("矢印移動時間 1=[{:f}] 2=[{:f}]", firstLeg, fullLeg);

    // One timeline for the whole run: a second action started at a turn would lose the rest of that frame.
    const auto turn = [this] { changeDirectArrow(); };
    arrow_->runAction(sequence(moveTo(firstLeg, ahead), turn,
                               repeatForever(sequence(moveTo(fullLeg, behind), turn, moveTo(fullLeg, ahead), turn))));
    arrowMoving_ = true;
    startCheckTutoTap();
}

void BattleHitBar::pauseArrow() {
    arrowMoving_ = false;
    arrow_->stopAllActions();
    stopAction(rerun_);

    // It may have been caught in the middle of its entrance or of a hop.
    arrow_->setScale(1);
    arrow_->setPositionY(kArrowY);
}

void BattleHitBar::stopArrow() {
    // Taps during a pause or before the first start are ignored, so one stop can't be counted
    // twice.
    if (!arrowMoving_) return;
    // Halts the arrow first, so that the test, the icon and the next start all use the same x.
    pauseArrow();
    stopCheckTutoTap();

    const int index = checkBitHit();
    const bool hit = index != kNoBit;
    if (hit) {
        logDebug("HIT！");
        // Marks the bit as gone and removes its sprite by the old tag. The entry itself stays,
        // which keeps the indices in step with bitPosX_.
        removeBit(std::exchange(bitTags_[index], kTagGone));
        hideTutoTap();
        showGreat(bitPosX_[index]);
        setHitParticle(index);
        gam()->seBattleHit();
    } else {
        showBad(arrow_->getPositionX());
        // The hop lasts 0.1 seconds and is over before the 0.3 second pause ends.
        jumpArrow();
        gam()->seBattleMiss();
    }
    // Told before the next run is planned, and also of the last hit.
    if (hitEventListener_) hitEventListener_(this, hit);

    if (checkAllHit()) {
        logDebug("全部ヒット！");
    } else {
        runAction(rerun_);
    }
}

float BattleHitBar::bitWidth() const {
    return kBitPictureWidth * bitWidthScale_;
}

int BattleHitBar::checkBitHit() const {
    const float x = arrow_->getPositionX();
    // For a width of 14 the reach is 7.6, so a bit at 137 is hit from 129.4 to 144.6.
    const float reach = bitWidth() / 2 + kHitTolerance;
    for (int i = 0; i < hitBitCount_; ++i) {
        // Bits already hit are passed over, so stopping on their old place is a miss.
        if (bitTags_[i] != kTagGone && bitPosX_[i] - reach <= x && x <= bitPosX_[i] + reach) return i;
    }
    return kNoBit;
}

bool BattleHitBar::checkAllHit() const {
    // An empty list also counts as all hit, so the arrow can't start before bits are placed.
    return std::ranges::all_of(bitTags_, [](int tag) { return tag == kTagGone; });
}

bool BattleHitBar::setSpeedDown(int levels) {
    // At the slowest level nothing changes, no restart is planned, and the caller learns it from
    // false.
    if (speedLevel_ <= kSlowest) return false;
    // From level 4 down by 2 gives 2; from 2 down by 3 stops at 1.
    speedLevel_ = std::clamp(speedLevel_ - levels, kSlowest, kFastest);
    runAction(sequence(delay(kSpeedDownPause), [this] {
        // The level drops at once, the speed after the pause. The arrow must start anew, since
        // startArrow() has worked the old speed into the times of its legs.
        arrowSpeed_ = ARROW_SPEED[speedLevel_ - 1];
        startArrow();
        if (speedLevel_ <= kSlowest) showMaxSlowText();
    }));
    setSpeedDownParticle();
    return true;
}

void BattleHitBar::setBitWidthUp(int skillLevel) {
    // Skill levels count from 1. checkBitHit() uses the new width from now on, while the sprites
    // grow to it after the pause; the speed level isn't worked out again.
    bitWidthScale_ += SKILL_GAUGE_UP.at(skillLevel - 1);
    widthUpDoneCount_ = 0;
    runAction(sequence(delay(kWidthUpPause), [this] {
        for (int i = 0; i < hitBitCount_; ++i) addScaleHitBit(i);
    }));
}

void BattleHitBar::addScaleHitBit(int index) {
    Node* bit = frame_->getChildByTag(kTagFirstBit + index);
    // A bit already hit has no sprite to grow, but it must still be counted or the total would
    // never be reached.
    if (!bit) return endBitWidthUp();
    bit->runAction(sequence(easeOut(scaleTo(kWidthUpSeconds, bitWidthScale_, 1), 2), [this] { endBitWidthUp(); }));
}

void BattleHitBar::endBitWidthUp() {
    // The last one to finish restarts the arrow, once.
    if (++widthUpDoneCount_ == hitBitCount_) startArrow();
}

void BattleHitBar::jumpArrow() {
    arrow_->runAction(hop());
}

void BattleHitBar::setHitParticle(int index) {
    ParticleController::hitbar01(frame_, {bitPosX_[index], frame_->getContentSize().height / 2}, kZBit, 1);
}

void BattleHitBar::setSpeedDownParticle() {
    ParticleController::skillSpeedDown(arrow_, {27, 23}, kZSkillParticle);
}

void BattleHitBar::setWideParticle() {
    ParticleController::skillBitWidthUp(frame_, {30, frame_->getContentSize().height / 2}, kZSkillParticle);
}

void BattleHitBar::showGreat(float x) {
    flashIcon(great_, x, [this] { hideGreat(); });
}

void BattleHitBar::showBad(float x) {
    flashIcon(bad_, x, [this] { hideBad(); });
}

void BattleHitBar::showMaxSlowText() {
    addChild(QJUI::createLabelTTFOutline("スピードMAXスロー状態", fromBottomCenter({110, 431}), 20, ORG_FONT,
                                         color::kBlue, color::kWhite, 3),
             kZMaxSlow, kTagMaxSlow);
}

void BattleHitBar::checkShowTutorial() {
    // Shown until someone has been caught. tutoTap_ exists only in that case, so the methods below
    // test tutoTapOn_ before they touch it.
    tutoTapOn_ = !hasCaughtAnyone();
    if (tutoTapOn_) initTutoTap();
}

void BattleHitBar::initTutoTap() {
    tutoTap_ = addIcon("tuto_tap02.png", kZTutoTap, kTagTutoTap);
}

void BattleHitBar::startCheckTutoTap() {
    // Looks 20 times a second while the arrow runs; stopArrow() ends it.
    if (tutoTapOn_) schedule(&BattleHitBar::checkShowTutoTap, kTutoTapInterval);
}

void BattleHitBar::checkShowTutoTap() {
    // The same test as in stopArrow(), so the hint shows where a tap would hit.
    const int index = checkBitHit();
    if (index == kNoBit) return hideTutoTap();
    showTutoTap(bitPosX_[index]);
}

void BattleHitBar::showTutoTap(float x) {
    // Once visible it keeps its place over the bit until the arrow has left it.
    if (!tutoTapOn_ || tutoTap_->isVisible()) return;
    tutoTap_->setPositionX(x);
    tutoTap_->setVisible(true);
}

void BattleHitBar::hideTutoTap() {
    if (tutoTapOn_) tutoTap_->setVisible(false);
}

void BattleHitBar::setDebugSpeedInfo(int charm, int defence, int speedLevel, float speed, float bitWidth) {
    constexpr Size kPanel{200, 120};
    constexpr float kRightMargin = 10;
    constexpr float kBottom = 950;
    constexpr float kLineStep = 20;
    // Held to the right edge, so that on a wide screen it stays clear of the simulator's back button.
    const Vec2 corner(visibleSize().width - kRightMargin - kPanel.width, kBottom);
    auto* panel = addChild(QJUI::createColorLayer(kPanel, color::kWhite, corner), kZDebug);
    Vec2 at(kPanel.width / 2, kPanel.height);
    for (const auto& line :
         {format("女子力:[{}]", charm), format("男防御力:[{}]", defence), format("当幅:[{:f}]", bitWidth),
          format("Speedレベル:[{}]", speedLevel), format("Speed:[{:f}]", speed)}) {
        // Lowered before each line, so the five lines stand at 100, 80, 60, 40 and 20 in the panel
        // of 120.
        at.y -= kLineStep;
        panel->addChild(QJUI::createLabel(line, at, 14, "", color::kBlack));
    }
}

void BattleHitBar::setDebugHitLabel(bool hit) {
    auto* label = getChildByTag<Label>(kTagDebugHit);
    // Made at the first tap shown, then found by its tag and given new text.
    if (!label) {
        label = addChild(QJUI::createLabel("", fromBottomCenter({0, 700}), 30, ORG_FONT, color::kBlack), kZDebug,
                         kTagDebugHit);
    }
    label->setString(hit ? "Hit!" : "MISS！");
}

}  // namespace zivrel
