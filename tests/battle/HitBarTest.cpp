/*
 * Checks the sliding-arrow bar of a battle and its charm gauge, mostly by putting the widget
 * straight on the running scene rather than playing a battle. SetUp opens the title, and addBar
 * swaps in a fresh bar with a running arrow, whose width of bits and speed follow from the defence
 * it is given. The tests then step frames, or place the arrow by hand, and compare what they
 * measure with worked-out positions. The judging of a touch is tested in a real battle instead.
 */
#include <cmath>

#include "battle/BattleHitBar.h"
#include "battle/BattleLoveBar.h"
#include "battle/BattleTest.h"
#include "engine/scene/Director.h"

namespace zivrel::test {
namespace {

using namespace testing;

class HitBar : public BattleTest {
protected:
    /// A running bar by itself, against her first costume's charm of 100.
    BattleHitBar* addBar(int bits, int defence, int man = 1, bool nusi = false) {
        // The earlier bar goes first, so that find and count see the nodes of one bar alone.
        director().getRunningScene()->removeChildByTag(kTagBar);
        auto* bar = director().getRunningScene()->addChild(BattleHitBar::create(), 1000, kTagBar);
        bar->init(man, bits, defence, nusi);
        bar->showArrow();
        bar->startArrow();
        return bar;
    }

    void SetUp() override { startAtTitle(); }

    static constexpr int kTagBar = 9000;
};

// Width falls with the square of charm over defence: 56 at 100, and 56 * (100 / 134)^2 = 31.19 at
// 134. It has a floor of 2.8 and a ceiling of what the 560 track leaves after 30 for each bit, so
// (560 - 3 * 30) / 3 = 156.67. Speeds lie on steps of 300, from 300 to 1500.
TEST_F(HitBar, CharmAgainstDefenceSetsWidthAndSpeed) {
    const struct {
        int bits;
        int defence;
        int man;
        bool nusi;
        float width;
        float speed;
    } cases[] = {
        {3, 100, 1, false, 56, 300},     {3, 134, 1, false, 31.19f, 300}, {3, 135, 1, false, 30.73f, 600},
        {3, 200, 1, false, 14, 900},     {3, 400, 1, false, 3.5f, 1200},  {3, 9000, 1, false, 2.8f, 1500},
        {3, 1, 1, false, 156.67f, 300},  {5, 1, 1, false, 82, 300},       {10, 1, 1, false, 26, 600},
        {3, 200, 2, false, 14, 600},      // Man 2 slows the arrow,
        {3, 100, 2, false, 56, 300},      // though not below its slowest,
        {3, 200, 2, true, 14, 900},       // and boss man 2 does not.
        {3, 200, 30, false, 14, 1200},    // Man 30 quickens it,
        {3, 9000, 30, false, 2.8f, 1500}  // though not beyond its fastest.
    };
    for (const auto& [bits, defence, man, nusi, width, speed] : cases) {
        SCOPED_TRACE(format("{} bits, defence {}, man {}", bits, defence, man));
        addBar(bits, defence, man, nusi);
        EXPECT_NEAR(find(kBit).box.width, width, 0.01);
        EXPECT_NEAR(arrowSpeed(), speed, 0.1);
        EXPECT_EQ(count(withText("スピードMAXスロー状態")), speed == 300 ? 1 : 0);
    }
}

TEST_F(HitBar, BitsKeepTheirDistanceAndStayOnTheTrack) {
    for (int round = 0; round < 60; ++round) {
        // Sizes run from 3 to 10 and repeat after 8 rounds, while the easy defence comes in each
        // third round, so 60 rounds show each size with both wide and narrow bits.
        const int bits = 3 + round % 8;
        addBar(bits, round % 3 == 0 ? 1 : 130);
        ASSERT_EQ(count(kBit), bits);
        const float frameLeft = find(withPicture("bar_hit_flame.png")).box.x;
        // Starting from the frame's edge asks for the gap of 30 before the first bit too.
        float taken = frameLeft;
        for (const NodeView& bit : findAll(kBit)) {
            EXPECT_GE(bit.box.x, taken + 29.99f);
            taken = bit.box.right();
        }
        EXPECT_LE(taken, frameLeft + 560.01f);
    }
}

TEST_F(HitBar, TheArrowLosesNoTimeAtItsTurnsAndKeepsItsWayAfterAStop) {
    BattleHitBar* bar = addBar(3, 9000);
    const float start = find(kArrow).node->getPositionX();
    for (int frame = 1; frame <= 600; ++frame) {
        runFrame();
        // At 1500 a second the arrow moves 25 a frame between 15 and 575. The way there and back
        // is laid out as one line of 1120 and folded at 560: 840 along it gives 575 - 280 = 295,
        // on the way back.
        const double unfolded = std::fmod(start - 15 + 25.0 * frame, 1120);
        ASSERT_NEAR(find(kArrow).node->getPositionX(), 575 - std::abs(560 - unfolded), 0.05) << "frame " << frame;
    }

    for (const float way : {-1.0f, 1.0f}) {
        while (arrowStep() * way < 24 || std::abs(find(kArrow).node->getPositionX() - 295) > 100) continue;
        bar->stopArrow();
        waitForArrow();
        EXPECT_NEAR(arrowStep(), 25 * way, 0.01);
    }
}

TEST_F(HitBar, ABitReachesALittleBeyondItsEdgesAndIsHitOnce) {
    BattleHitBar* bar = addBar(3, 100);
    std::vector<bool> results;
    bar->addHitEventListener([&](BattleHitBar*, bool hit) { results.push_back(hit); });
    const float first = findAll(kBit).front().node->getPositionX();
    const float last = findAll(kBit).back().node->getPositionX();
    // A bit of 56 reaches 28 to each side and 0.6 beyond, so 28.61 misses and 28.59 hits. The
    // fourth stop is dead centre on a bit already hit and so misses.
    for (const float x : {first - 28.61f, first + 28.61f, first - 28.59f, first, last + 28.59f}) {
        bar->startArrow();
        find(kArrow).node->setPositionX(x);
        bar->stopArrow();
    }
    EXPECT_THAT(results, ElementsAre(false, false, true, false, true));
    EXPECT_EQ(count(kBit), 1);
}

TEST_F(HitBar, ATouchIsJudgedWhereTheArrowWasLastSeen) {
    enter({.man = 9, .map = 2});
    waitForArrow();
    ASSERT_GT(arrowSpeed() / 60, find(kBit).box.width) << "one frame later the arrow must be off the bit";
    hit();
    EXPECT_THAT(sounds(), ElementsAre("se_battlehit.mp3"));
}

TEST_F(HitBar, TheTapHintFollowsTheBitsUntilSheHasWonAMan) {
    const Query hintQuery = withPicture("tuto_tap02.png");
    addBar(3, 100);
    const float hintX = waitFor(hintQuery).center().x;
    EXPECT_NEAR(hintX, find(kArrow).center().x, 29);
    waitUntilGone(hintQuery);

    gdm()->setMensGetCount(MAX_MENS, 1);
    addBar(3, 100);
    // At 300 a second, there and back over 560 takes 3.7 seconds, so these 4 seconds pass over
    // each bit.
    for (int frame = 0; frame < 240; ++frame) {
        runFrame();
        ASSERT_EQ(count(hintQuery), 0);
    }
}

TEST_F(HitBar, TheCharmGaugeFillsBetweenItsLimits) {
    auto* gauge = director().getRunningScene()->addChild(BattleLoveBar::create(), 1000);
    const auto width = [] { return find(withPicture("bar_love_gauge.png")).box.width; };
    EXPECT_FLOAT_EQ(width(), 4);
    gauge->upGauge(9999);
    EXPECT_FLOAT_EQ(width(), 556);
    // The gauge spans 4 to 556, and 500 points fill it: 250 take away 276. Overshoot at either end
    // is dropped, so 125 points from empty give 4 + 138 = 142.
    gauge->downGauge(250);
    EXPECT_FLOAT_EQ(width(), 280);
    gauge->downGauge(9999);
    gauge->upGauge(125);
    EXPECT_FLOAT_EQ(width(), 142);
}

}  // namespace
}  // namespace zivrel::test
