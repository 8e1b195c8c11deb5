/*
 * Runs the duel from set-up to the popup of either end. `init` looks up the man, settles his
 * defence and reward, and builds the bar and menus; the characters, effects and discomfort meter
 * come only with `startPrepareBattle`, which a tutorial can hold back. Once `startBattle` has run,
 * a touch goes to the hit bar, whose verdict returns through `hitBarCallback` to `checkHit` and
 * moves the man or fills the meter. A win comes in as a custom event and a loss as the meter's
 * callback, and both go through `stopBattle` first. `battleRunning_` gates touches, debug steps
 * and the effect of a skill.
 */
#include "battle/BattleLayer.h"

#include <algorithm>
#include <array>

#include "battle/BattleGetPopup.h"
#include "battle/BattleNGPopup.h"
#include "battle/BattleRewards.h"
#include "battle/BattleShared.h"
#include "core/Controls.h"
#include "core/Game.h"
#include "menu/MenuLayer.h"
#include "menu/TutorialPop.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum {
    kTagSkillBack = 0,
    kTagStatusBar,
    kTagCharas,
    kTagTapIcon,
    kTagEffects,
    kTagSkillMenu,
    kTagSimulatorBack,
    kTagDebugStep,
    kTagLostPopup,
    kTagWonPopup,
    kTagHitBar,
    kTagRoad,
    kTagLife,
};
// The effects lie above the popups because the end logos appear while a popup is already open.
// They also lie above the hit bar, which a skill's cut-in has to cover.
enum {
    kZBackParticle = 12,
    kZRoad = 15,
    kZCharas = 20,
    kZLife = 30,
    kZTapIcon = 40,
    kZBarBack = 40,
    kZHitBar = 50,
    kZSkillBack = 55,
    kZSkillMenu = 60,
    kZDebugButton = 100,
    kZPopup = 100,
    kZEffects = 120,
    kZStatusBar = 200,
};

struct HitsToWin {
    int man;
    int nusi;
};

/// At index map - 1.
constexpr std::array<HitsToWin, MAX_MAP> kHitsToWin{{{3, 4}, {3, 4}, {3, 4}, {4, 5}, {4, 5}, {5, 5}}};

/// The type of a man who likes every costume.
constexpr int kAnyType = 0;

// The start.
constexpr float kBeat = 0.5f;
// Moves everything from the skill menu onwards back, so that the type-match logo has the screen
// first: the menu slides in at 1.3 seconds instead of 0.5.
constexpr float kTypeMatchPause = 0.8f;
constexpr float kRoadFadeSeconds = 1.5f;

constexpr float kCalmDownPause = 0.5f;

// From the man's arrival.
constexpr float kWonPopupAt = 0.5f;
// The popup opens at 0.5 and has 0.5 seconds to fade in, so it is up by 1.0, before either logo.
constexpr float kGetLogoAt = 1.5f;
constexpr float kNewLogoAt = 2.2f;
constexpr float kWonPopupFadeSeconds = 0.5f;

// From the last miss.
constexpr float kLostPopupAt = 1;
constexpr float kNGLogoAt = 1.2f;

// Linear from `low` at fraction 0 to `high` at 1, with the decimals cut off: between(10, 15, 0.5)
// reaches 12.5 and returns 12.
int between(int low, int high, float fraction) {
    return static_cast<int>(fraction * static_cast<float>(high - low) + static_cast<float>(low));
}

}  // namespace

bool BattleLayer::init() {
    if (!QJBaseLayer::init()) return false;
    setTouchEnabled(true);

    // The simulator brings its own man and hit count. `nusi_` then stays false, so he is looked up
    // and drawn as an ordinary man.
    if (gdm()->isDebugBattleSimuOn()) {
        logDebug("::::->[デバッグバトル開始]");
        enemyId_ = gdm()->getDebugBattleEnemy();
        hitBitCount_ = gdm()->getDebugBattleHitCount();
    } else {
        enemyId_ = gdm()->getBattleEnemy();
        nusi_ = gdm()->isBattleEnemyNusi();
        hitBitCount_ = getHitBitCount(nusi_);
    }
    // These two need `enemyId_` and `nusi_`, and `initHitBar` below passes on the `defence_` drawn
    // here. Drawn any later, the bar would be built for a defence of 0.
    typeMatch_ = checkTypeMatch();
    initRandomParam();

    initBackLayer();
    initBackRoad();
    initMainMenu();
    initMenu();
    initCustomEvent();
    initTapIcon();
    initHitBar(hitBitCount_);
    initSkillMenu();
    gam()->bgmBattle();
    return true;
}

// The result serves as the number of bits on the bar and as the number of steps to her. Map 4
// reads index 3: four hits for a man, five for a nusi. A map outside the range counts as the
// nearest valid one.
int BattleLayer::getHitBitCount(bool nusi) {
    const HitsToWin hits = kHitsToWin[std::clamp(gdm()->getMapNow(), 1, MAX_MAP) - 1];
    return nusi ? hits.nusi : hits.man;
}

// A match gives the meter its larger size, plays the extra logo and lengthens the start timeline.
// With costume type 2, a man of type 2 or 0 matches and one of type 3 does not.
bool BattleLayer::checkTypeMatch() const {
    const int liked = manInfo(enemyId_, nusi_).type;
    const int worn = wornCostumeInfo().type;
    const bool match = liked == kAnyType || liked == worn;
    logDebug("相性チェック:{} 衣装={} 男={}", match ? "相性バッチリ" : "相性合ってない", worn, liked);
    return match;
}

void BattleLayer::initRandomParam() {
    const ENEMY_INFO man = manInfo(enemyId_, nusi_);
    if (nusi_) {
        defence_ = man.defence;
        points_ = man.points;
        logDebug("バトルPram:ヌシなのでランダムなし：防御[{}] お金[{}]", defence_, points_);
        return;
    }

    // One draw serves both, so that a strong man also pays well.
    const float strength = grd()->randomFloatAtOnce(0, 1);
    // With defence 20 to 40 and points 100 to 300, a strength of 0.25 gives defence 25 and 150
    // points.
    defence_ = between(man.defenceMin, man.defenceMax, strength);
    points_ = between(man.pointsMin, man.pointsMax, strength);
    logDebug("--- バトル防御力ランダム開始 ---");
    logDebug("防御力範囲 [{}]〜[{}] 基準[{}]", man.defenceMin, man.defenceMax, man.defence);
    logDebug("ポイント範囲 [{}]〜[{}] 基準[{}]", man.pointsMin, man.pointsMax, man.points);
    logDebug("ランダム値 ％[{:f}] 防御[{}] Pt[{}]", strength, defence_, points_);
    logDebug("--- バトル防御力ランダム終了 ---");
}

void BattleLayer::initBackLayer() {
    setBackLayer("bg_battle001.png");
}

void BattleLayer::initBackRoad() {
    road_ = addChild(QJUI::createSprite("battle_road.png", visibleSize().center()), kZRoad, kTagRoad);
    // Stays invisible until `startShowBackRoad` fades it in.
    road_->setOpacity(0);
}

void BattleLayer::initMainMenu() {
    auto* statusBar = MenuLayer::create();
    statusBar->init(this, SceneType::Battle);
    addChild(statusBar, kZStatusBar, kTagStatusBar);
}

void BattleLayer::initMenu() {
    if (gdm()->isDebugBattleSimuOn()) {
        addDebugButton("もどる", 1040, kTagSimulatorBack, [] {
            gam()->stopBgm();
            BattleCharaController::TransitonReturn();
        });
    }
    if (DEBUG_BTN_BATTLE) {
        addDebugButton("デバッグ", 975, kTagDebugStep, [this] {
            // Steps before the start could win a battle that then still begins.
            if (battleRunning_) moveEnemy(++hitCount_);
        });
    }
}

// The button is also kept in `debugButtons_`, through which `setMenuEnabled` switches it together
// with the skills.
void BattleLayer::addDebugButton(const std::string& title, float y, int tag, std::function<void()> action) {
    auto* button = QJUI::createButtonDebug(fromBottomCenter({20, y}), title, 20, "", color::kBlack);
    button->onClick(std::move(action));
    debugButtons_.push_back(addChild(button, kZDebugButton, tag));
}

void BattleLayer::initCustomEvent() {
    // The win hangs on this event and not on `hitCount_`, so the battle is still running between
    // the last hit and the event.
    listen(CUSTOM_EVENT_BATTLE_GET_ENEMY, [this] { enemyGetEvent(); });
}

void BattleLayer::initTapIcon() {
    tapIcon_ = QJUI::createSprite("flame_battle_tap.png", fromBottomCenter({0, 0}), anchor::kBottom);
    addChild(tapIcon_, kZTapIcon, kTagTapIcon);
}

void BattleLayer::initHitBar(int hits) {
    addChild(QJUI::createSprite("flame_bar_back.png", fromBottomCenter({0, 0}), anchor::kBottom), kZBarBack);
    hitBar_ = addChild(BattleHitBar::create(), kZHitBar, kTagHitBar);
    hitBar_->init(enemyId_, hits, defence_, nusi_);
    hitBar_->addHitEventListener(std::bind_front(&BattleLayer::hitBarCallback, this));
}

void BattleLayer::initSkillMenu() {
    addChild(QJUI::createSprite("flame_skill_back.png", visibleSize().center()), kZSkillBack, kTagSkillBack);
    skillMenu_ = addChild(BattleSkillMenu::create(), kZSkillMenu, kTagSkillMenu);
    skillMenu_->init(this);
}

void BattleLayer::initCharaController(bool nusi, int enemyId, int hits) {
    charas_ = addChild(BattleCharaController::create(), kZCharas, kTagCharas);
    charas_->init(nusi, enemyId, hits);
}

void BattleLayer::initBattleEffect() {
    effects_ = addChild(BattleEffect::create(), kZEffects, kTagEffects);
    effects_->addEndEffectEventListener(std::bind_front(&BattleLayer::endBattleEffectCallback, this));
}

void BattleLayer::initLife() {
    life_ = addChild(BattleLife::create(), kZLife, kTagLife);
    life_->init(typeMatch_ ? BattleLife::kSlotsOnTypeMatch : BattleLife::kSlots);
    life_->addEmptyEventListener(std::bind_front(&BattleLayer::lifeEmptyCallback, this));
}

// The timeline waits for the scene change to finish. With a tutorial on screen it waits longer:
// closing the popup is then what calls `startPrepareBattle`.
void BattleLayer::onEnterTransitionDidFinish() {
    if (!checkShowTutorial()) startPrepareBattle();
}

bool BattleLayer::checkShowTutorial() {
    if (gdm()->isTutorialShow(tutorial::kBattle)) return false;
    showTutorial(tutorial::kBattle);
    return true;
}

void BattleLayer::showTutorial(int id) {
    auto* popup = TutorialPop::create();
    popup->init(id, false);
    popup->addCloseEventListener([this](QJBasePopup*) { closeTutorial(); });
    openPopup(this, popup, kZPopup);
}

// The three parts must exist before anything else here, since the short commands in the header use
// `charas_`, `effects_` and `life_` without a null check.
void BattleLayer::startPrepareBattle() {
    initCharaController(nusi_, enemyId_, hitBitCount_);
    initBattleEffect();
    initLife();
    startInitCharaMove();
    startBackParticle();
    startShowBackRoad();

    if (typeMatch_) {
        after(kBeat, [this] { startMatchTypeLogo(); });
        after(kBeat, [this] { startShowInitLifeExtra(); });
    } else {
        after(kBeat, [this] { startShowInitLife(); });
    }
    // Without a match the menu, logo, arrow and battle start at 0.5, 1.0, 1.5 and 2.0 seconds;
    // with one, at 1.3, 1.8, 2.3 and 2.8.
    const float ready = kBeat + (typeMatch_ ? kTypeMatchPause : 0);
    after(ready, [this] { showSkillMenu(); });
    after(ready + kBeat, [this] { startLogo(); });
    after(ready + 2 * kBeat, [this] { showHitArrow(); });
    after(ready + 3 * kBeat, [this] { startBattle(); });
}

// Each call runs as an action of its own, timed from the call and not from the step before. Steps
// given the same delay therefore fall due together.
void BattleLayer::after(float seconds, Action step) {
    runAction(sequence(delay(seconds), std::move(step)));
}

void BattleLayer::startShowBackRoad() {
    road_->runAction(fadeIn(kRoadFadeSeconds));
}

void BattleLayer::startBackParticle() {
    ParticleController::startWhiteCercle(this, fromBottomCenter(kBackParticlePlace), kZBackParticle);
}

void BattleLayer::stopBackParticle() {
    ParticleController::stopBattleBack(this);
}

void BattleLayer::startBattle() {
    startHitArrow();
    startCharaBattleAction();
    setMenuEnabled(true);
    // Opens the gate for touches last, when the arrow is already running.
    battleRunning_ = true;
}

void BattleLayer::stopBattle() {
    gam()->stopBgm();
    setMenuEnabled(false);
    battleRunning_ = false;
    // This is final for the bar: a delayed `startHitArrow` that is still due, such as the one
    // after the calming skill, then has no effect.
    endHitArrow();
    stopCharaBattleAction();
}

void BattleLayer::setMenuEnabled(bool enabled) {
    skillMenu_->setSkillEnabled(enabled);
    for (Button* button : debugButtons_) button->setEnabled(enabled);
}

bool BattleLayer::onTouchBegan(const Touch&) {
    // Touches come before the frame's actions, so the arrow still stands where it was last drawn. A cut-in covers the
    // bar, so a touch on it is no stop.
    if (battleRunning_ && !cutInUp_) stopHitArrow();
    return true;
}

// The bar reports here once for each stopped arrow.
void BattleLayer::checkHit(bool hit) {
    if (hit) {
        // With the last bit gone the man is still on his way, and no further skill may be started
        // meanwhile. `battleRunning_` stays true until his arrival ends the battle.
        if (++hitCount_ >= hitBitCount_) setMenuEnabled(false);
        setMainCharaHit();
        moveEnemy(hitCount_);
    } else {
        setMainCharaMiss();
        setEnemyCharaMiss();
        // Must stay last: when this fills the meter, `lifeEmptyCallback` runs inside the call and
        // sets the escape poses, which the miss reactions would otherwise follow.
        addLife();
    }
}

void BattleLayer::setSkill(int slot) {
    logDebug("[BattleLayer::setSkill[{}]", slot);
    // Pausing also calls off the restart after a recent stop; otherwise the arrow could set off
    // again behind the cut-in.
    pauseHitArrow();
    cutInUp_ = true;
    // Remembered because the effect is applied only when the cut-in reports its end.
    skillId_ = gdm()->getEquipSkill(slot);
    startSkillEffect(skillId_);
    gam()->voiceBattleSkill();
}

void BattleLayer::endBattleEffectCallback(BattleEffect::Type type) {
    const bool skillEnded = type == BattleEffect::Type::SkillEnded;
    logDebug("BattleLayer::endBattleEffectCallback[{}]", skillEnded ? "SKILL" : "START");

    if (!skillEnded) return;
    // Cleared even when the battle has ended meanwhile; only the effect itself is dropped then.
    cutInUp_ = false;
    if (battleRunning_) applySkill();
}

// The arrow has stood still since `setSkill`, so each case has to get it going again. Skill levels
// count from 1, hence the `level - 1` in the table look-ups.
void BattleLayer::applySkill() {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(skillId_);
    switch (skill.type) {
        case SKILL_TYPE_GAUGE_UP:
            logDebug("スキル：ゲージUP開始");
            // The bar restarts the arrow by itself once the bits have widened, so there is no
            // `startHitArrow` here.
            setHitBitWidthUp(skill.level);
            gam()->seSkillBitWidthUp();
            break;
        case SKILL_TYPE_SPEED_DOWN:
            logDebug("スキル：スピードDown開始");
            // On success the bar restarts the arrow. At the slowest speed it returns false and
            // leaves the arrow halted, so the restart falls to this side.
            if (setHitArrowSpeedDown(SKILL_SPEED_DOWN.at(skill.level - 1))) {
                gam()->seSkillSpeedDown();
            } else {
                startHitArrow();
            }
            break;
        case SKILL_TYPE_POINT_UP:
            logDebug("スキル：ポイントUP開始");
            // Only noted here; it counts when the win is booked and is shown in the popup.
            pointRate_ = SKILL_POINT_UP.at(skill.level - 1);
            startPointUpLogo();
            startHitArrow();
            gam()->seSkillPointUp();
            break;
        case SKILL_TYPE_FUKAI_DOWN:
            logDebug("スキル：不快感解消開始");
            removeLife(SKILL_FUKAI_DOWN.at(skill.level - 1));
            // Gives the marks half a second to start vanishing before play resumes.
            after(kCalmDownPause, [this] { startHitArrow(); });
            gam()->seSkillFukaiDown();
            break;
    }
}

bool BattleLayer::isLastMan() const {
    return enemyId_ == MAX_MENS;
}

void BattleLayer::enemyGetEvent() {
    stopBattle();
    setMainCharaComplete();
    setComplete();
}

void BattleLayer::setComplete() {
    hideTapIcon();
    charaGet();
}

void BattleLayer::charaGet() {
    charas_->completeEnemyChara();
    // The simulator skips the booking altogether, so `starNew_` stays false and no new-catch logo
    // follows. Otherwise the booking must come before the popup, which shows `starNew_`.
    const bool firstCatch = !gdm()->isDebugBattleSimuOn() && (nusi_ ? setDBBattleResultNusi() : setDBBattleResult());

    after(kWonPopupAt, [this] { showGetPopup(starNew_, isLastMan()); });
    after(kWonPopupAt, [this] { isLastMan() ? gam()->voiceBattleSuccesLast() : gam()->voiceBattleSucces(); });
    after(kGetLogoAt, [this] { startGetLogo(); });
    if (firstCatch) after(kNewLogoAt, [this] { startNewLogo(); });
}

// The win is booked with the boosted points. `starNew_` is left for the popup, while the return
// value decides about the logo.
bool BattleLayer::setDBBattleResult() {
    const BookedWin win = bookWin(enemyId_, boostedPoints(points_, pointRate_));
    starNew_ = win.starNew;
    return win.firstCatch;
}

bool BattleLayer::setDBBattleResultNusi() {
    const BookedWin win = bookNusiWin(enemyId_, boostedPoints(points_, pointRate_));
    starNew_ = win.starNew;
    return win.firstCatch;
}

void BattleLayer::showGetPopup(bool starNew, bool last) {
    auto* popup = BattleGetPopup::create();
    // Takes the plain points and the rate separately, not the boosted sum that was booked.
    popup->init(enemyId_, starNew, points_, pointRate_, nusi_, last);
    popup->setShowPopActionSec(kWonPopupFadeSeconds, 1);
    openPopup(this, popup, kZPopup, kTagWonPopup);
}

// Runs inside `addLife`, in the same call as the miss that filled the meter.
void BattleLayer::lifeEmptyCallback(BattleLife*) {
    stopBattle();
    setEpcape();
}

void BattleLayer::setEpcape() {
    setMainCharaEscape();
    escapeEnemy();
    gam()->playSe("se_failed.mp3");

    after(kLostPopupAt, [this] { showNGPopup(); });
    after(kLostPopupAt, [this] { isLastMan() ? gam()->voiceBattleFailedLast() : gam()->voiceBattleFailed(); });
    // Follows 0.2 seconds after the popup, on top of it.
    after(kNGLogoAt, [this] { startNGLogo(); });
}

void BattleLayer::showNGPopup() {
    openPopup(this, BattleNGPopup::create(), kZPopup, kTagLostPopup);
}

}  // namespace zivrel
