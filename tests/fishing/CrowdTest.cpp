/*
 * Tests the men and girls on the ground: lifting and dropping a girl, talks between neighbours,
 * whom a man goes for and which way he steps. Most tests begin with everyone parked and still,
 * then place a few characters by tile. Setting a tile leaves a character at rest, while `put` also
 * lets it act, so tests of pure decisions use the first and tests of behaviour the second.
 */
#include "engine/input/TouchDispatcher.h"
#include "fishing/FishingTest.h"

namespace zivrel::test {
namespace {

using namespace testing;
using enum FishingCharaStatus;

class Crowd : public FishingTest {
protected:
    /// Where the finger is when a held girl hangs over the tile.
    static Vec2 over(Vec2 tile) { return centerOf(tile) + Vec2{0, 124}; }

    void waitForStatus(const FishingCharaBase& chara, FishingCharaStatus status, double patience = kPatience) {
        waitUntil([&] { return chara.getStatus() == status; }, "a change of status", patience);
    }

    static void wearTheBest(GameDM& save) { save.setEquipCostume(MAX_COSTUME); }
};

TEST_F(Crowd, AGirlFollowsTheFingerAndIsDroppedOnAFreeTile) {
    enterEmptyGround();
    girl(0).setTilePos({25, 25});
    man(0).setTilePos({15, 18});
    forgetEvents();

    // The finger is already at rest when her lift has played.
    drag(chestOf(girl(0)), over({15, 18}), 0.1);
    wait(0.5);
    // Held over a taken tile she shares the man's position but owns no tile; on release she must
    // move aside to 14,17.
    EXPECT_EQ(girl(0).getPosition(), man(0).getPosition());
    EXPECT_EQ(girl(0).getTilePos(), kNoTile);
    // 311 is the tag of the first crowd girl, which limits the search to pictures attached to her.
    EXPECT_THAT(pictures(within(withTag(311))),
                AllOf(IsSupersetOf({"onomatope04.png", "tuto_arrow02.png"}), Not(Contains("tuto_tap01.png"))));

    lift(over({15, 18}));
    wait(0.7);
    EXPECT_THAT(pictures(within(withTag(311))),
                AllOf(IsSupersetOf({"onomatope03.png", "tuto_tap01.png"}), Not(Contains("tuto_arrow02.png"))));
    waitForStatus(girl(0), Idle, 0.4);
    EXPECT_EQ(girl(0).getTilePos(), Vec2(14, 17));
    EXPECT_THAT(sounds(), ElementsAre("se_pinch_mob.mp3", "se_land.mp3"));
}

TEST_F(Crowd, AGirlDroppedFarOffTheGroundLandsOnTheNearestFreeTileOfIt) {
    enterEmptyGround(isOnPlaza);
    man(0).setTilePos({30, 27});
    for (const auto& [index, tile] : {std::pair{0, Vec2(30, 26)}, std::pair{1, Vec2(29, 28)}}) {
        FishingCharaMob& her = girl(index);
        her.setTilePos(Vec2(20, 20 + index));
        swipe(chestOf(her), over({37, 33}), 0.5);
        waitForStatus(her, Idle);
        // Keeps the first girl on 30,26. With the man on 30,27 both tiles are then taken, and the
        // second girl is left with 29,28.
        her.stopAction();
        EXPECT_EQ(her.getTilePos(), tile);
        EXPECT_EQ(her.getPosition(), centerOf(tile) - Vec2(0, 10));
    }
}

TEST_F(Crowd, ACancelledTouchPutsHerDownAndFreesTheFinger) {
    enterEmptyGround();
    girl(1).setTilePos({25, 25});
    drag(chestOf(girl(1)), over({18, 16}), 0.5);
    touches().cancel();
    waitForStatus(girl(1), Idle);
    EXPECT_EQ(girl(1).getTilePos(), Vec2(18, 16));

    // Aims at the tile she was lifted from. The cast can succeed only if the cancelled touch no
    // longer holds the finger.
    castAt({25, 25});
    waitForLanding();
}

TEST_F(Crowd, NeighboursTalkUntilSheSendsHimAwayForGood) {
    enterEmptyGround(wearTheBest);
    put(girl(0), {20, 20});
    put(man(1), {19, 21});
    waitForStatus(man(1), Talking, 0.2);
    EXPECT_EQ(girl(0).getStatus(), Talking);
    EXPECT_TRUE(man(1).getDirectionRight());
    EXPECT_FALSE(girl(0).getDirectionRight());
    waitFor(withPicture("fukidashi001.png"), 1.3);

    waitForStatus(man(1), Walking, 120);
    EXPECT_TRUE(shows(withPicture("chara_enemy_head00201.png")));
    // Watches for 300 steps of 0.1 s, half a minute, that he neither talks again nor shows the
    // chasing face.
    for (int tick = 0; tick < 300; ++tick, wait(0.1)) {
        ASSERT_NE(man(1).getStatus(), Talking);
        ASSERT_FALSE(shows(withPicture("chara_enemy_head00202.png"))) << "he chases her again";
    }
}

TEST_F(Crowd, LiftingAGirlOutOfATalkFreesTheMan) {
    enterEmptyGround();
    put(girl(0), {20, 20});
    put(man(0), {21, 19});
    waitForStatus(man(0), Talking);
    swipe(chestOf(girl(0)), over({26, 28}));
    waitForStatus(man(0), Idle, 4.2);
}

TEST_F(Crowd, AManGoesForTheNearestGirlOnTheSideHeFaces) {
    enterEmptyGround();
    castAt({18, 22});
    waitForLanding();
    man(0).setTilePos({20, 20});
    // Looks up to 400 away and passes over the last partner, if one is given.
    const auto target = [](int lastPartner = kNoCharaIndex) {
        return man(0).getNearestCharaGirl(400, lastPartner).charaIndex;
    };

    man(0).flipCharaEnemy(false);
    girl(0).setTilePos({21, 19});
    girl(1).setTilePos({17, 23});
    EXPECT_EQ(target(), kMainCharaIndex) << "the nearer girl is behind his back";
    // Tiles are 64 by 32, so the heroine is 128 to his left and this girl 64 left and 64 down.
    // Across and down together make 128 for both, which is the tie.
    girl(1).setTilePos({21, 23});
    EXPECT_EQ(target(), 1) << "a tie goes to the crowd girl";
    EXPECT_EQ(target(1), kMainCharaIndex);

    man(0).flipCharaEnemy(true);
    EXPECT_EQ(target(), 0);
    // From 20,20 this is 27 half tiles of 16 further down, or 432, beyond the 400 he looks.
    girl(0).setTilePos({34, 33});
    EXPECT_EQ(target(), kNoCharaIndex) << "she is too far down";
}

TEST_F(Crowd, HeTakesTheSmallestDetourToTheNearerFreeSide) {
    enterEmptyGround();
    FishingCharaEnemy& him = man(0);
    him.setTilePos({10, 10});
    // The direct step is diagonal. As the tiles ahead fill up, the answers turn by 45 degrees to
    // either side, and then by 90 once 11,11, 11,10 and 10,11 are all taken.
    EXPECT_EQ(him.getComeupPos({10, 10}, {12, 14}), Vec2(11, 11));
    girl(0).setTilePos({11, 11});
    EXPECT_THAT(him.getComeupPos({10, 10}, {12, 14}), AnyOf(Vec2(11, 10), Vec2(10, 11)));
    girl(1).setTilePos({11, 10});
    EXPECT_EQ(him.getComeupPos({10, 10}, {14, 10}), Vec2(11, 9));
    man(1).setTilePos({10, 11});
    EXPECT_EQ(him.getComeupPos({10, 10}, {10, 14}), Vec2(9, 11));
    EXPECT_THAT(him.getComeupPos({10, 10}, {12, 14}), AnyOf(Vec2(9, 11), Vec2(11, 9)));

    him.setTilePos({21, 17});
    // He heads for a place beside her, 21,19 or 19,21. Taking the first turns him towards the
    // other, and taking both leaves no way.
    EXPECT_EQ(him.getComeupCharaPos({21, 17}, {20, 20}), Vec2(21, 18));
    man(1).setTilePos({21, 19});
    EXPECT_EQ(him.getComeupCharaPos({21, 17}, {20, 20}), Vec2(20, 18));
    man(2).setTilePos({19, 21});
    EXPECT_EQ(him.getComeupCharaPos({21, 17}, {20, 20}), FishingCharaBase::kNoWay);
}

TEST(Chase, GrowsLikelierWithHerCharm) {
    // The charms sit on both sides of each step for a limit of 40: above 40, above 32 (four
    // fifths) and from 8 (one fifth) upwards.
    const std::pair<int, float> cases[] = {{41, 1}, {40, 0.5f}, {33, 0.5f}, {32, 0.1f}, {8, 0.1f}, {7, 0.01f}};
    for (const auto& [charm, probability] : cases) {
        EXPECT_EQ(FishingCharaEnemy::chaseProbability(charm, 40), probability) << "charm " << charm;
    }
}

}  // namespace
}  // namespace zivrel::test
