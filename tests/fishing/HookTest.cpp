/*
 * Follows the moment a man reaches the heroine on the ground: the hook, the stress it costs, the
 * hit effect and the hand-over to the battle. Each case casts her onto a tile, puts people near
 * her and watches pictures, timing and saved values. Her side tiles are {x - 1, y + 1} and {x + 1,
 * y - 1}, level with her on the screen to the left and right.
 */
#include "engine/scene/Director.h"
#include "fishing/FishingTest.h"

namespace zivrel::test {
namespace {

using namespace testing;

class Hook : public FishingTest {
protected:
    static inline const Query kLogo = withPicture("logo_hit.png");
    static inline const Query kInEffect = within(ofClass("FishingEffect"));
};

TEST_F(Hook, AManChasesHerDownAndTheBattleBeginsWithOneStressPointSaved) {
    enterEmptyGround();
    castAt({20, 20});
    waitForLanding();
    man(0).flipCharaEnemy(true);
    // He starts above and to the left of her and has to end on {19, 21}, her left side, so she
    // turns to the left.
    put(man(0), {12, 19});
    waitFor(withPicture("onomatope01.png"), 0.2);
    EXPECT_TRUE(shows(withPicture("chara_enemy_head00102.png")));

    waitFor(withPicture("chara_enemy_head00103.png"));
    EXPECT_EQ(man(0).getTilePos(), Vec2(19, 21));
    EXPECT_TRUE(shows(withPicture("chara_main_face05.png")));
    EXPECT_FALSE(heroine().getDirectionRight());
    EXPECT_EQ(saved("CostumeStress1").asInt(), 1);
    EXPECT_TRUE(shows(withText("14/15")));
    EXPECT_FALSE(shows(kReCastButton));

    EXPECT_NEAR(waitUntil([] { return bool(shows(kLogo)); }), 0.2, 0.05);
    EXPECT_THAT(sounds(), Contains(StartsWith("voice_battle_hit")));
    EXPECT_THAT(pictures(kInEffect),
                ElementsAre("logo_hit.png", "chara_enemy_body00100.png", "chara_enemy_head00100.png"));
    EXPECT_NEAR(waitUntil([] { return director().isChangingScene(); }), 1.9, 0.05);
    waitFor(ofClass("BattleLayer"));
    EXPECT_EQ(gdm()->getBattleEnemy(), 1);
    EXPECT_FALSE(gdm()->isBattleEnemyNusi());
}

TEST_F(Hook, OnlyTheSideTilesOfALandedHeroineCount) {
    enterEmptyGround();
    castAt({20, 20});
    // She has touched down here but not finished landing, and a man at her side must not count
    // yet.
    waitUntil([] { return heroine().getLocalZOrder() < FishingCharaMain::kAirZ; }, "her touchdown");
    put(man(0), {21, 19});
    wait(0.15);
    EXPECT_EQ(gdm()->getCostumeStress(1), 0) << "hooked while still landing";
    // He is still on a side tile, so he is stopped before the other two are tried.
    man(0).stopAction();

    waitForLanding();
    // Both tiles touch hers, but one is up to the left and the other straight below.
    put(man(1), {19, 20});
    put(man(2), {21, 21});
    wait(0.15);
    EXPECT_EQ(gdm()->getCostumeStress(1), 0);
}

TEST_F(Hook, OfTwoMenAtOnceOnlyTheFirstCountsAndNoButtonComesBack) {
    enterEmptyGround();
    castAt({29, 29});
    waitForLanding();
    put(man(2), {30, 28});
    // This head start makes man(2) the first, so she faces right and the battle gets enemy 3, his
    // index plus one.
    wait(0.05);
    put(man(0), {28, 30});
    waitFor(kLogo);
    EXPECT_TRUE(heroine().getDirectionRight());

    // The hook came before the re-cast button was due.
    wait(1);
    EXPECT_THAT(pictures(withPicture("btn_*")), IsEmpty());
    waitFor(ofClass("BattleLayer"));
    EXPECT_EQ(gdm()->getBattleEnemy(), 3);
    EXPECT_EQ(saved("CostumeStress1").asInt(), 1);
}

TEST_F(Hook, HePrefersHerToTheGirlOnHisOtherSideWhoCannotSendHimAway) {
    enterEmptyGround();
    castAt({20, 20});
    waitForLanding();
    // The man on {21, 19} now has the heroine on his left and the girl on his right.
    girl(0).setTilePos({22, 18});
    put(man(0), {21, 19});
    waitFor(withPicture("chara_enemy_head00103.png"), 0.15);

    man(0).setTalkEnd();
    wait(1.5);
    EXPECT_TRUE(shows(withPicture("chara_enemy_head00103.png")));
    EXPECT_FALSE(man(0).getDirectionRight());
    EXPECT_NEAR(man(0).getPositionX(), centerOf({21, 19}).x - 10, 1);
}

TEST_F(Hook, ABossSpinsInAmidFlamesAndIsHandedOverAsOne) {
    enterEmptyGround([](GameDM& save) {
        for (int star = 1; star <= MAX_STAGE_MENS; ++star) save.setGetStageStar(1, 1, star, true);
        save.setShowNusiFlag(true);
    });
    castAt({20, 20});
    waitForLanding();
    put(dynamic_cast<FishingCharaEnemy&>(*find(withPicture("chara_enemy_nusi_body*")).node->getParent()), {19, 21});

    waitFor(kLogo);
    // Each flame picture lasts 0.2 seconds. Looking at 0.1, 0.3, 0.5 and 0.7 seconds hits the
    // middle of each, and the fourth look finds the first picture again.
    wait(0.1);
    for (const int frame : {1, 2, 3, 1}) {
        EXPECT_THAT(pictures(kInEffect),
                    ElementsAre("logo_hit.png", nusiFirePicture(frame), "chara_enemy_nusi_body00100.png",
                                "chara_enemy_nusi_head00100.png"));
        wait(0.2);
    }
    waitFor(ofClass("BattleLayer"));
    EXPECT_EQ(gdm()->getBattleEnemy(), 1);
    EXPECT_TRUE(gdm()->isBattleEnemyNusi());
}

}  // namespace
}  // namespace zivrel::test
