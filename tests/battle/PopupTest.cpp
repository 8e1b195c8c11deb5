/*
 * Plays battles to their end and checks the popup that follows: its drawing order and timing, the
 * ad box, the video that doubles the points, sharing, and the ways on to other screens. Tests
 * enter a battle, win or lose it, then tap buttons found by text or picture. What the game asked
 * of its host is read back from the recorded calls, and points are read from the save. One test
 * builds popups directly, to measure their texts for each man.
 */
#include "battle/BattleGetPopup.h"
#include "battle/BattleTest.h"
#include "engine/scene/Director.h"

namespace zivrel::test {
namespace {

using namespace testing;

class Popup : public BattleTest {
protected:
    static inline const Query kVideo = withTextContaining("動画を見て");
};

TEST_F(Popup, TheManStandsInFrontOfTheWindowWhichRevealsItsLinesInTurn) {
    enter({.man = 3});
    while (count(kBit) > 0) hit();
    waitFor(kWonPopup);
    const ENEMY_INFO man = ParamLoader::getEnemyInfo(3);
    // Each wait begins where the one before ended, so the expected times are gaps: the speech
    // after 1 second, the points 0.5 later, the button 0.5 after that.
    const auto secondsUntil = [&](const Query& query) { return waitUntil([&] { return count(query) > 0; }); };
    EXPECT_TRUE(shows(withText(man.name)));
    EXPECT_NEAR(secondsUntil(withText(man.speechText)), 1, 0.06);
    EXPECT_NEAR(secondsUntil(withTextContaining("ptゲット")), 0.5, 0.06);
    EXPECT_NEAR(secondsUntil(kBackToMap), 0.5, 0.06);

    // One snapshot of the pictures serves all the comparisons, and a greater index means drawn
    // later, hence in front.
    const auto position = [order = pictures()](const std::string& picture) {
        return std::ranges::find(order, picture) - order.begin();
    };
    EXPECT_GT(position("chara_enemy_body00300.png"), position("pop_battle_get2.png"));
    EXPECT_GT(position("chara_enemy_head00300.png"), position("chara_enemy_body00300.png"));
    // The overlap equals his own box just when he lies wholly within the window.
    EXPECT_EQ(find(kMan).box.intersection(find(kWonPopup).box), find(kMan).box);
    EXPECT_FALSE(shows(withTextContaining("必殺技効果")));
}

TEST_F(Popup, EveryNameAndLineFitsTheWindow) {
    enter({});
    for (const bool nusi : {false, true}) {
        // Ids count from 1, and ordinary and boss men have separate tables.
        for (int id = 1; id <= manCount(nusi); ++id) {
            const ENEMY_INFO man = manInfo(id, nusi);
            SCOPED_TRACE(man.name);
            auto* popup = BattleGetPopup::create();
            popup->init(id, false, man.pointsMax, 0, nusi, false);
            const Node* window = popup->getPopup();
            EXPECT_LT(window->getChildByTag(1)->getContentSize().width, 280);
            if (!nusi) {
                EXPECT_FALSE(window->getChildByTag<Label>(6)->overflows());
            }
        }
    }
}

TEST_F(Popup, TheInFeedBoxComesWithEitherPopupAndGoesBeforeTheScene) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won);
        enter({});
        // Entering a battle may leave calls of its own, and the exact list below is to hold those
        // of the popup alone.
        forgetEvents();
        won ? win() : lose();
        EXPECT_THAT(hostCalls(), ElementsAre("loadAd", "add"));
        tap(kBackToMap);
        // Checked straight after the tap, without waiting for the next scene, since the box has to
        // go first.
        EXPECT_THAT(hostCalls("remove"), SizeIs(1));
    }
}

TEST_F(Popup, OnlyAVideoWatchedToItsEndDoublesThePointsAndOnlyOnce) {
    enter({});
    win();
    // The win has already paid these points, so the video adds the same amount once more.
    const int points = pointsShown();

    tap(kVideo);
    tap(kBackToMap);
    EXPECT_FALSE(director().isChangingScene()) << "no way out while the video plays";
    // A video broken off pays nothing and leaves its button usable, which the second tap relies
    // on.
    game->host().endVideo(false);
    runFrame();
    EXPECT_EQ(getMoM()->getMoney(), points);

    tap(kVideo);
    game->host().endVideo(true);
    runFrame();
    EXPECT_EQ(saved("MoneyLocal").asInt(), 2 * points);
    EXPECT_TRUE(shows(withTextContaining(" ptゲット！ x2倍")));
    EXPECT_FALSE(shows(kVideo));
    tap(kBackToMap);
    waitFor(ofClass("MainMapLayer"));
}

TEST_F(Popup, WithoutAVideoItSaysSoAndGoesOn) {
    // Options are read as the game starts, so this must come before enter.
    options.services = false;
    enter({});
    win();
    tap(kVideo);
    EXPECT_THAT(messages(), ElementsAre("現在動画広告を利用できません"));
    EXPECT_TRUE(shows(kVideo));
    tap(withText("もっと釣る"));
    waitFor(ofClass("FishingLayer"));
}

TEST_F(Popup, TheCatchCanBeShared) {
    enter({.man = 1, .nusi = true, .costume = 3});
    win();
    tap(withPicture("btn_list_twitter.png"));
    tap(withPicture("btn_list_line.png"));
    ASSERT_EQ(hostCalls("launchTwitter").size(), 1u);
    // The picture's name is made of the kind of man and his id, padded to three digits.
    EXPECT_EQ(hostCalls("launchTwitter")[0].at(1).asString(), "sns_nusi_001");
    EXPECT_EQ(hostCalls("launchLINE").size(), 1u);
}

TEST_F(Popup, ALossOffersThreeWaysOn) {
    for (const auto& [button, screen] :
         {std::pair("もう一度釣る", "FishingLayer"), std::pair("SHOPで服を購入", "ShopLayer"),
          std::pair("マップに戻る", "MainMapLayer")}) {
        // Each button leaves the scene, so each needs a lost battle of its own.
        enter({});
        lose();
        tap(withText(button));
        waitFor(ofClass(screen));
    }
}

}  // namespace
}  // namespace zivrel::test
