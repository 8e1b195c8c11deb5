/*
 * Plays the game by touch, one frame at a time. Every action goes through runFrame_, and waiting
 * means running frames until a condition on the visible nodes holds, so all durations are counted
 * in frames. The higher moves are built from tap, swipe and waitFor; a wait that lasts too long
 * throws with a description of what was missing. fillSave() stands apart and writes a save with
 * nearly everything unlocked.
 */
#include "bench/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/Game.h"
#include "driver/Stepper.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "menu/TutorialPop.h"
#include "toolkit/QJUI.h"

namespace zivrel::bench {

using namespace driver;

namespace {

constexpr double kPatience = 30;
constexpr double kSlideSeconds = 0.5;

long framesIn(double seconds) {
    return std::lround(seconds * Stepper::kFramesPerSecond);
}

bool shows(const Query& query) {
    return findFront(query).has_value();
}

bool isArrowOverBit(float arrowX) {
    // Both edges count as part of the mark.
    const auto isUnderArrow = [&](const NodeView& bit) { return bit.box.x <= arrowX && arrowX <= bit.box.right(); };
    return std::ranges::any_of(findAll(withPicture("bar_hit_mark_flat.png")), isUnderArrow);
}

}  // namespace

void Player::wait(double seconds) {
    waitAtMost(seconds, [] { return false; });
}

bool Player::waitAtMost(double seconds, const std::function<bool()>& condition) {
    // The condition is tested before each frame and once more after the last, so zero seconds
    // means one test and no frame.
    for (long frames = framesIn(seconds); !condition(); --frames) {
        if (frames == 0) return false;
        runFrame_([] {});
    }
    return true;
}

void Player::waitUntil(const std::function<bool()>& condition, const std::string& wording) {
    if (!waitAtMost(kPatience, condition)) throw std::runtime_error("waited in vain for " + wording);
}

void Player::waitFor(const Query& query) {
    waitUntil([&] { return shows(query); }, query.wording);
}

void Player::go(const Input& changeScene) {
    // The change is made inside a frame, like any other input, and the call returns only when the
    // transition is over.
    runFrame_(changeScene);
    settle();
}

void Player::settle() {
    waitUntil([] { return !director().isChangingScene(); }, "the end of the transition");
}

void Player::tap(Vec2 point) {
    // Press and release fall into separate frames, so the game runs between them.
    runFrame_([point] { touches().down(point); });
    runFrame_([point] { touches().up(point); });
}

void Player::press(const Query& button) {
    // The transition must end first, or the button could be found on a screen that is still
    // moving.
    settle();
    waitFor(button && enabled());
    // No frame runs between the wait and this lookup, so the button it found is still there.
    tap(findFront(button && enabled())->center());
    wait(kSlideSeconds);
}

void Player::swipe(Vec2 from, Vec2 by, double seconds) {
    runFrame_([&] { touches().down(from); });
    const long steps = framesIn(seconds);
    // With 6 steps there are five moves, from 1/6 to 5/6 of the way, and the release covers the
    // rest.
    for (long step = 1; step < steps; ++step) {
        runFrame_([&] { touches().move(from + by * (static_cast<float>(step) / steps)); });
    }
    runFrame_([&] { touches().up(from + by); });
}

void Player::startGame() {
    tap(visibleSize().center());
    waitFor(ofClass("MainMapLayer"));
    settle();
}

void Player::cast() {
    constexpr std::array<Vec2, 4> kFlicks{{{0, 250}, {-60, 300}, {60, 220}, {20, 330}}};
    // The count carries on between calls, so repeated casts go through the four directions in turn
    // instead of landing in the same place.
    swipe(fromBottomCenter({0, 100}), kFlicks[casts_++ % kFlicks.size()], 0.1);
}

void Player::hookAMan() {
    constexpr int kMostCasts = 100;
    constexpr double kSecondsForACast = 8;
    const auto isHooked = [] { return shows(withPicture("logo_hit.png")); };
    for (int tries = 0; tries < kMostCasts; ++tries) {
        cast();
        if (waitAtMost(kSecondsForACast, isHooked)) return;
        if (const auto recall = findFront(withPicture("btn_cast_reset.png"))) tap(recall->center());
        // A man may still bite while the line is being recalled, so this looks once more before
        // the next cast.
        if (waitAtMost(1, isHooked)) return;
    }
    throw std::runtime_error("no man would bite");
}

void Player::fight(bool toWin) {
    const Query arrow = withPicture("bar_hit_arrow.png");
    const Query wayBack = withText("マップに戻る");
    std::optional<float> lastX;
    const auto isTimeToTouch = [&] {
        const auto view = findFront(arrow);
        if (!view) return false;
        const float x = view->center().x;
        // The arrow counts only once it has moved since the last look; at first sight there is no
        // earlier position and the answer is no. To win, the touch must fall while the arrow is
        // over a mark, and to lose, while it is over none.
        return std::exchange(lastX, x).value_or(x) != x && isArrowOverBit(x) == toWin;
    };
    while (!shows(wayBack)) {
        waitUntil([&] { return isTimeToTouch() || shows(wayBack); }, "the arrow");
        // The wait also ends when the fight does, and then no touch may follow.
        if (!shows(wayBack)) tap({100, 100});
    }
}

void fillSave() {
    GameDM& save = *gdm();
    save.setUnlockMap(MAX_MAP);
    for (int map = 1; map <= MAX_MAP; ++map) {
        for (int stage = 1; stage <= MAX_STAGES[map - 1]; ++stage) {
            save.setUnlockStage(map, stage, true);
            for (int star = 1; star <= STAR_NUSI; ++star) save.setGetStageStar(map, stage, star, true);
        }
    }
    for (const bool nusi : {false, true}) {
        for (int man = 1; man <= manCount(nusi); ++man) countCatch(man, nusi);
    }
    for (int costume = 1; costume <= MAX_COSTUME; ++costume) {
        save.setUnlockCostume(costume, true);
        save.setGetCostume(costume, true);
    }
    for (int skill = 1; skill <= MAX_SKILL; ++skill) {
        save.setUnlockSkill(skill, true);
        save.setGetSkill(skill, true);
    }
    // Only even missions are marked as cleared, so the list holds both kinds.
    for (int mission = 2; mission <= MAX_MISSION; mission += 2) save.setMissionClear(mission, true);
    // Slots are filled from the highest skill down: slot 1 gets MAX_SKILL, slot 2 the one below.
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) save.setEquipSkill(slot, MAX_SKILL + 1 - slot);
    for (int id = tutorial::kGame; id <= tutorial::kShop; ++id) save.setTutorialShow(id, true);
    for (const int guide : {1, 2}) save.setTutorialGuide(guide, true);
    save.setEquipCostume(MAX_COSTUME);
    save.setMoneyLocal(MAX_MONEY / 2);
    // Comes last, so that all the changes above are written together.
    save.saveDataAll();
}

}  // namespace zivrel::bench
