/*
 * Uses skills in real battles and checks their effect on the bits, the arrow, the points and the
 * marks of discomfort, along with the cut-in that plays first. A test enters with chosen skills,
 * plays one through its button, and waits for the cut-in to go and the arrow to run again. Times
 * are measured from the end of the cut-in, except where a test looks into the cut-in itself. The
 * skills are named by their ids in the table, so the tests depend on its contents.
 */
#include "battle/BattleTest.h"

namespace zivrel::test {
namespace {

using namespace testing;

// Skills of the table, by their effect.
constexpr int kWiderByAFifth = 3;
constexpr int kSlowerByOne = 2;
constexpr int kSlowerByFour = 13;
constexpr int kPointsAndAHalf = 9;
constexpr int kClearsTwo = 12;

class Skill : public BattleTest {
protected:
    /// Uses the skill while the arrow runs, and waits for the end of its cut-in.
    void play(int skill) {
        // The battle's opening has to be over before the button is used.
        waitForArrow();
        useSkill(skill);
        ASSERT_TRUE(shows(kCutIn));
        waitUntilGone(kCutIn);
    }
};

TEST_F(Skill, ACutInHoldsTheArrowAndUsesUpAllThreeButtons) {
    // Skill 0 stands for an empty slot, which shows an icon but is not enabled: three icons, two
    // usable.
    enter({.skills = {kPointsAndAHalf, 0, kSlowerByOne}});
    waitForArrow();
    EXPECT_EQ(count(withPicture("icon_skil00.png")), 1);
    EXPECT_EQ(count(withPicture("icon_skil*") && enabled()), 2);

    useSkill(kSlowerByOne);
    const Query line = withText(ParamLoader::getSkillInfo(kSlowerByOne).effectText);
    EXPECT_FALSE(shows(line));
    wait(1.1);
    EXPECT_TRUE(shows(line));
    EXPECT_EQ(arrowStep(), 0);
    // This touch must do nothing, which the exact list of sounds below confirms.
    touch();
    EXPECT_NEAR(waitForArrow(), 1.35, 0.06);
    EXPECT_FALSE(shows(kCutIn));
    EXPECT_THAT(sounds(), ElementsAre("se_skill01.mp3", StartsWith("voice_battle_skill")))
        << "an arrow at its slowest runs on without the skill's sound";

    // The second skill was never used, yet its button is dead: one skill is allowed in a battle.
    useSkill(kPointsAndAHalf);
    EXPECT_FALSE(shows(kCutIn));
}

TEST_F(Skill, WidensTheBitsThatAreLeft) {
    enter({.skills = {kWiderByAFifth}});
    hit();
    const float before = find(kBit).box.width;
    play(kWiderByAFifth);
    // The arrow stays still for another 0.7 seconds after the cut-in, while the bits widen.
    EXPECT_NEAR(waitForArrow(), 0.7, 0.06);
    ASSERT_EQ(count(kBit), 2);
    // The gain is a fifth of the base width, 0.2 * 56 = 11.2, added to the width the bits have
    // now.
    for (const NodeView& bit : findAll(kBit)) EXPECT_NEAR(bit.box.width, before + 11.2, 0.01);
    win();
}

TEST_F(Skill, SlowsTheArrow) {
    // One step is 300, so 1200 becomes 900. Four steps would leave 0, and the arrow stops at its
    // slowest, 300, instead.
    for (const auto& [skill, speed] : {std::pair(kSlowerByOne, 900), std::pair(kSlowerByFour, 300)}) {
        enter({.man = 10, .map = 2, .skills = {skill}});
        waitForArrow();
        ASSERT_NEAR(arrowSpeed(), 1200, 1);
        play(skill);
        EXPECT_NEAR(waitForArrow(), 0.5, 0.06);
        EXPECT_NEAR(arrowSpeed(), speed, 1);
        EXPECT_EQ(count(withText("スピードMAXスロー状態")), speed == 300 ? 1 : 0);
    }
}

TEST_F(Skill, RaisesThePointsThatArePaidAndShown) {
    enter({.man = 1, .nusi = true, .costume = 3, .skills = {kPointsAndAHalf}});
    play(kPointsAndAHalf);
    waitFor(withPicture("logo_pointup.png"));
    win();
    wait(0.1);
    EXPECT_THAT(texts(), IsSupersetOf({"1,500 ptゲット！", "必殺技効果 1,000 pt", "     → 1,500 pt"}));
    EXPECT_EQ(saved("MoneyLocal").asInt(), 1500);
}

// With four slots, 3 misses less 2 leave one mark, and 3 more misses lose. After 0 or 1 miss the
// count stops at 0, so 4 are still needed and nothing is gained in advance.
TEST_F(Skill, ClearsDiscomfortButNoMoreThanThereIs) {
    for (const int misses : {0, 1, 3}) {
        SCOPED_TRACE(misses);
        enter({.man = 1, .skills = {kClearsTwo}});
        for (int i = 0; i < misses; ++i) miss();
        play(kClearsTwo);
        wait(1);
        const int left = std::max(misses - 2, 0);
        EXPECT_EQ(count(kMark), left);
        forgetEvents();
        lose();
        EXPECT_EQ(timesHeard("se_battlemiss"), 4 - left);
    }
}

TEST_F(Skill, AMissInASlotThatIsStillClearingKeepsItsMark) {
    enter({.man = 3, .skills = {kClearsTwo}});
    miss();
    miss();
    play(kClearsTwo);
    const double clearedAt = game->clock()->steadySeconds();
    miss();
    ASSERT_LT(game->clock()->steadySeconds() - clearedAt, 0.8) << "the miss must come while the mark is vanishing";
    wait(1);
    // The old mark's vanishing must not take the new one with it.
    EXPECT_EQ(count(kMark), 1);
}

TEST_F(Skill, ACutInJustAfterAStopHoldsTheArrowAndNoTouchOnItCounts) {
    // Man 1 likes her costume, so she has four slots: after three misses, one more loses.
    for (const auto& [misses, hits] : {std::pair(3, 0), std::pair(0, 2)}) {
        SCOPED_TRACE(format("{} misses, {} hits", misses, hits));
        enter({.man = 1, .skills = {kPointsAndAHalf}});
        for (int i = 0; i < misses; ++i) miss();
        for (int i = 0; i < hits; ++i) hit();
        // The skill has to come after the stop but before the arrow sets off again.
        wait(0.1);
        useSkill(kPointsAndAHalf);
        wait(0.5);
        EXPECT_EQ(arrowStep(), 0) << "the arrow must not run behind the cut-in";

        forgetEvents();
        tap(find(kCutIn).center());
        // The sounds of a hit and of a miss both begin this way, so 0 rules out either.
        EXPECT_EQ(timesHeard("se_battle"), 0);
        EXPECT_EQ(count(kMark), misses);
        waitUntilGone(kCutIn);
        EXPECT_NEAR(waitForArrow(), 0, 0.06) << "the skill restarts the arrow as its cut-in ends";
        win();
        EXPECT_TRUE(shows(withTextContaining("必殺技効果")));
    }
}

}  // namespace
}  // namespace zivrel::test
