/*
 * Drives battles from outside: enter() writes the duel into the game's data and opens the scene,
 * and the other helpers read nodes from the screen and tap it. hit() and miss() both go through
 * touchWhen(), and win() and lose() repeat them until the battle is decided. Nodes are looked up
 * anew after frames have run, since their positions change with each frame.
 */
#include "battle/BattleTest.h"

#include <algorithm>
#include <cmath>

namespace zivrel::test {

void BattleTest::enter(const Duel& duel, const std::function<void()>& prepare) {
    startAt([&] {
        skipTutorials(*gdm());
        gdm()->setMapNow(duel.map);
        gdm()->setBattleStage(duel.stage);
        gdm()->setBattleEnemy(duel.man);
        gdm()->setBattleEnemyNusi(duel.nusi);
        gdm()->setEquipCostume(duel.costume);
        for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
            // Slots beyond the listed skills are emptied, so nothing stays equipped from an
            // earlier enter() in the same test.
            gdm()->setEquipSkill(slot, slot <= std::ssize(duel.skills) ? duel.skills[slot - 1] : 0);
        }
        // Runs after the defaults, so it can override any of them, and before the scene is made.
        if (prepare) prepare();
        gts()->toBattleScene();
    });
    // Drops what was recorded on the way in, so tests count from the start of the battle.
    forgetEvents();
}

float BattleTest::arrowStep() {
    const float before = find(kArrow).node->getPositionX();
    runFrame();
    return find(kArrow).node->getPositionX() - before;
}

double BattleTest::waitForArrow() {
    std::optional<float> last;
    const auto hasMoved = [&] {
        const auto arrow = findFront(kArrow);
        if (!arrow) return false;
        const float x = arrow->node->getPositionX();
        // The first sighting is compared with itself and so never counts as movement; it takes two
        // different positions.
        return std::exchange(last, x).value_or(x) != x;
    };
    return waitUntil(hasMoved, "the arrow to run");
}

float BattleTest::arrowSpeed() {
    // A frame with a turn in it is shorter than the others.
    float longest = 0;
    for (int frame = 0; frame < 3; ++frame) longest = std::max(longest, std::abs(arrowStep()));
    // The longest step is taken as one full frame of 1/60 second: a step of 2 points gives 120.
    return longest * 60;
}

void BattleTest::touchWhen(bool overBit) {
    waitForArrow();
    const auto isRight = [overBit] {
        const float x = find(kArrow).center().x;
        // For a miss the arrow must be more than a point clear of every bit, so that a touch near
        // an edge is not taken as a hit.
        const float margin = overBit ? 0 : 1;
        const auto covers = [&](const NodeView& bit) {
            return bit.box.x - margin <= x && x <= bit.box.right() + margin;
        };
        return std::ranges::any_of(findAll(kBit), covers) == overBit;
    };
    waitUntil(isRight, overBit ? "the arrow to be over a bit" : "the arrow to be between the bits");
    touch();
}

void BattleTest::useSkill(int skill) {
    tap(withPicture(format("icon_skil{:02}.png", skill)));
}

void BattleTest::win() {
    while (count(kBit) > 0) hit();
    waitFor(kBackToMap);
}

void BattleTest::lose() {
    while (timesHeard("se_failed") == 0) miss();
    waitFor(kBackToMap);
}

int BattleTest::pointsShown() {
    std::string text = *find(withTextContaining(" ptゲット！")).text;
    // std::stoi stops at the first comma and would read "1,200" as 1.
    std::erase(text, ',');
    return std::stoi(text);
}

int BattleTest::timesHeard(const std::string& soundPrefix) const {
    return static_cast<int>(
        std::ranges::count_if(sounds(), [&](const std::string& file) { return file.starts_with(soundPrefix); }));
}

}  // namespace zivrel::test
