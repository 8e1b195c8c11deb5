/*
 * Tests what happens when the worn costume reaches its stress limit: the popup, the ways out of it
 * and the block on casting until it is dealt with. The fixture writes a worn-out costume and an
 * exact balance into the save, enters and waits for the popup. After paying, watching a video or
 * buying points, one shared check compares the save with the status bar.
 */
#include "fishing/FishingTest.h"
#include "platform/InAppPurchaseConstants.h"

namespace zivrel::test {
namespace {

using namespace testing;

class Cleaning : public FishingTest {
protected:
    // A costume whose cleaning costs 1,500 pt.
    static constexpr int kCostume = 9;

    static inline const Query kPopup = ofClass("FishingCleanPop");
    static inline const Query kVideoButton = withText("動画を見てクリーニング");

    static int capacity() { return ParamLoader::getCostumeInfo(kCostume).stressMax; }

    // Puts the whole balance into one of the two purses and empties the other, so the total is
    // known exactly.
    static void wearOut(GameDM& save, int points) {
        save.setGetCostume(kCostume, true);
        save.setEquipCostume(kCostume);
        save.setCostumeStress(kCostume, capacity());
        save.setMoneyLocal(points);
        save.setMoneyPurchase(0);
    }

    void enterWornOut(int points) {
        enterEmptyGround([points](GameDM& save) { wearOut(save, points); });
        waitFor(kPopup);
    }

    // Really throws her when it can, so the scene is no longer at rest after a true result; the
    // tests call it as their last step in a scene.
    bool canCast() {
        flick({0, 200});
        return heroine().getStatus() == FishingCharaStatus::Flying;
    }

    /// On disk and in the status bar.
    void expectCleaned(int pointsLeft, const std::string& pointsShown) {
        waitUntilGone(kPopup);
        // Saved stress counts upwards and is 0 after cleaning, while the status bar shows what is
        // left, so a clean costume reads as capacity/capacity.
        EXPECT_EQ(saved(format("CostumeStress{}", kCostume)).asInt(), 0);
        EXPECT_EQ(saved("MoneyLocal").asInt() + saved("MoneyPurchase").asInt(), pointsLeft);
        EXPECT_THAT(texts(within(ofClass("MenuLayer"))), IsSupersetOf({format("{0}/{0}", capacity()), pointsShown}));
    }
};

TEST_F(Cleaning, TheLastHookWearsTheCostumeOutAndNoCastFollowsUntilItIsDealtWith) {
    // One short of the limit of costume 1: the single hook below takes it from 14 to 15.
    enterEmptyGround([](GameDM& save) { save.setCostumeStress(1, 14); });
    castAt({20, 20});
    waitForLanding();
    put(man(0), {21, 19});
    waitFor(withPicture("logo_hit.png"));

    // Starts again from the save, so the popup has to come from the stored stress and not from the
    // hook just seen.
    enterEmptyGround();
    tapWhenReady(withPicture("btn_pop_close.png"));
    waitUntilGone(kPopup);
    EXPECT_FALSE(canCast());
    tap(kBackButton);
    waitFor(ofClass("MainMapLayer"));

    enterEmptyGround();
    tapWhenReady(withText("別の服に着替える"));
    waitFor(ofClass("EquipLayer"));
    EXPECT_EQ(saved("CostumeStress1").asInt(), 15);
}

TEST_F(Cleaning, ExactlyThePriceIsEnoughAndIsPaidOnce) {
    enterWornOut(1500);
    // The price and the balance are both 1,500 here, hence two matches.
    EXPECT_THAT(findAll(withText("1,500 pt")), SizeIs(2));
    tapWhenReady(withText("クリーニング"));
    // A second press and a press on close, straight after the first, must neither charge again nor
    // stop the cleaning. The balance of 0 and the single sound confirm it.
    tap(withText("クリーニング"));
    tap(withPicture("btn_pop_close.png"));
    expectCleaned(0, "0");
    EXPECT_THAT(sounds(), Contains("se_cleaning.mp3").Times(1));
    EXPECT_TRUE(canCast());
}

TEST_F(Cleaning, OnlyAVideoWatchedToItsEndCleansAndItCostsNothing) {
    enterWornOut(2000);
    tapWhenReady(kVideoButton);
    EXPECT_EQ(music(), "");
    // While the video runs, nothing in the popup may be pressed.
    EXPECT_THAT(findAll(enabled() && within(kPopup)), IsEmpty());
    game->host().endVideo(false);
    // Gives a mistaken cleaning time to happen before the stress is read.
    wait(3);
    EXPECT_EQ(gdm()->getCostumeStress(kCostume), capacity());

    tapWhenReady(kVideoButton);
    game->host().endVideo(true);
    expectCleaned(2000, "2,000");
    EXPECT_EQ(music(), "bgm_fishing001.mp3");
    EXPECT_TRUE(canCast());
}

TEST_F(Cleaning, WithoutAVideoThePlayerIsToldAndMayStillPay) {
    // Has to be set before the game is started by the entry below.
    options.services = false;
    enterWornOut(2000);
    tapWhenReady(kVideoButton);
    EXPECT_THAT(messages(), ElementsAre("現在動画広告を利用できません"));
    tapWhenReady(withText("クリーニング"));
    expectCleaned(500, "500");
}

TEST_F(Cleaning, APlayerWhoIsShortBuysPointsFirst) {
    const Query packs = ofClass("PurchasePop");
    const auto closePacks = [&] {
        tapWhenReady(withPicture("btn_pop_close.png") && within(packs));
        waitUntilGone(packs);
    };
    // Each pass enters anew with a worn costume and 1,499 points, so the first purchase does not
    // carry over.
    for (const bool late : {false, true}) {
        SCOPED_TRACE(late ? "paid after the packs are closed" : "paid at once");
        enterWornOut(1499);
        tapWhenReady(withText("ポイントを購入"));
        tapWhenReady(withPicture("btn_pop_purchase.png") &&
                     within(withPicture("flame_pop_purchase.png") && withTag(0)));
        if (late) {
            // Reports the purchase as still pending, so that the success further down arrives when
            // the pack list is already closed.
            game->host().endPurchase(IAP_RTN_PURCHASING);
            closePacks();
            EXPECT_TRUE(shows(withText("ポイントを購入")));
        }
        game->host().endPurchase(IAP_RTN_SUCCESS);
        if (!late) closePacks();

        // The pack adds 12,000 to 1,499, and the cleaning takes 1,500 of the 13,499, which leaves
        // 11,999.
        EXPECT_TRUE(shows(withText("13,499 pt")));
        EXPECT_THAT(texts(within(ofClass("MenuLayer"))), Contains("13,499"));
        tap(withText("クリーニング"));
        expectCleaned(11'999, "11,999");
        EXPECT_TRUE(canCast());
    }
}

TEST_F(Cleaning, FromTheEquipmentScreenItUpdatesThatScreenAndOffersNoChange) {
    const Query cellButton = withPicture("flame_equip_costume_cleaning.png");
    // The save is prepared before the scene is requested, so the equipment screen is built with
    // the costume already worn out.
    startAt([] {
        skipTutorials(*gdm());
        wearOut(*gdm(), 2000);
        gts()->toMainMenuScene(SceneType::Equip);
    });
    tapWhenReady(cellButton);
    tapWhenReady(withText("クリーニング"));
    // Changing clothes would lead to the screen the player is already on.
    EXPECT_FALSE(shows(withText("別の服に着替える")));
    expectCleaned(500, "500");
    EXPECT_FALSE(shows(cellButton));
}

}  // namespace
}  // namespace zivrel::test
