/*
 * Buys costumes and skills in the shop and follows the ways out of having too few points. An
 * item's cell opens a window with a buy button; if the balance is short, a second popup offers a
 * point pack or a video, and both lead back to the window. The test answers for store and video
 * through the host, so it can make them finish late, fail or overlap. Results are read from the
 * saved masks and balances as well as from the texts on screen.
 */
#include "ScreenTest.h"
#include "platform/InAppPurchaseConstants.h"
#include "toolkit/QJUtil.h"

namespace zivrel::test {
namespace {

class ShopTest : public ScreenTest {
protected:
    void openWith(int points) {
        open(SceneType::Shop, [points](GameDM& save) { save.setMoneyLocal(points); });
    }

    void tryToBuy(const Query& item) {
        // The first press opens the item's window and the second buys, or brings up the popup
        // about missing points.
        press(item);
        press(buyButton());
    }

    /// Buys the first pack, which the store leaves pending, and closes the pack popup.
    void startAPaymentThatSettlesLate() {
        press(withPicture("btn_menu_plus.png"));
        tap(withPicture("btn_pop_purchase.png") && within(withPicture("flame_pop_purchase.png") && withTag(0)));
        game->host().endPurchase(IAP_RTN_PURCHASING);
        closePopup();
    }

    void buy(const Query& item) {
        tryToBuy(item);
        // Together with the wait in the last press, this gives the window 1.4 seconds to move on
        // from the purchase to its offer to use the item.
        wait(0.8);
    }

    static Query cell(const char* kind, int id) {
        // Costumes and skills share the same tags, 100 for the first of each, so the class has to
        // tell them apart.
        return withPicture("flame_shop01.png") && within(ofClass(kind) && withTag(99 + id));
    }
    static Query costume(int id) { return cell("ShopCostumeIcon", id); }
    static Query skill(int id) { return cell("ShopSkillIcon", id); }
    static Query costumeTab() { return withPicture("btn_shop_costume.png"); }
    static Query skillTab() { return withPicture("btn_shop_skill.png"); }
    static Query window() { return withPicture("pop_shop01.png"); }
    static Query buyButton() { return withText("購入する"); }
    static Query videoButton() { return withTextContaining("動画を観てポイントゲット"); }
    static Query tooDear() { return ofClass("ShopMoneyPop"); }
    static int costumePrice(int id) { return ParamLoader::getCostumeInfo(id).price; }
    static int skillPrice(int id) { return ParamLoader::getSkillInfo(id).price; }
};

TEST_F(ShopTest, BothChainsAreBoughtToTheirEndsPaidPointsFirst) {
    constexpr int kPaid = 20'000;
    int total = 0;
    open(SceneType::Shop, [&](GameDM& save) {
        // The first costume and the first skill are owned from the start and cost nothing here.
        for (int id = 2; id <= MAX_COSTUME; ++id) total += costumePrice(id);
        for (int id = 2; id <= MAX_SKILL; ++id) total += skillPrice(id);
        save.setMoneyPurchase(kPaid);
        // The two balances together are exactly the price of everything, so the last purchase must
        // leave 0.
        save.setMoneyLocal(total - kPaid);
    });

    int spent = 0;
    const auto buyChain = [&](auto item, auto price, int count, const std::string& ownedKey) {
        for (int id = 2; id <= count; ++id) {
            SCOPED_TRACE(ownedKey + std::to_string(id));
            scrollTo(item(id));
            // Item 2 is on sale from the start and has no mark. Later ones are unlocked by the
            // purchase before them and arrive as new.
            EXPECT_EQ(bool(shows(badgeOn(item(id)))), id > 2);
            expectTextFits(item(id));
            press(item(id));
            expectTextFits(window());
            tap(buyButton());
            spent += price(id);
            // Item n is bit n - 1 of the mask, so after item 3 it reads (1 << 3) - 1 = 7.
            ASSERT_EQ(savedNumber(ownedKey), (1 << id) - 1);
            EXPECT_EQ(savedNumber("MoneyPurchase"), std::max(0, kPaid - spent));
            // Local points stay whole until the paid ones are gone. After spending 1,500 the
            // balances are 18,500 paid and total - 20,000 local; after 25,000 they are 0 and total
            // - 25,000.
            EXPECT_EQ(savedNumber("MoneyLocal"), total - std::max(kPaid, spent));
            // The window has no close button until the purchase has played out.
            waitFor(withPicture("btn_pop_close.png"));
            closePopup();
        }
    };
    buyChain(costume, costumePrice, MAX_COSTUME, "GetCostume");
    press(skillTab());
    buyChain(skill, skillPrice, MAX_SKILL, "GetSkill");

    EXPECT_TRUE(shows(statusBar("0")));
    EXPECT_EQ(savedNumber("UnlockCostume"), (1 << MAX_COSTUME) - 1);
    EXPECT_EQ(savedNumber("UnlockSkill"), (1 << MAX_SKILL) - 1);
    // Each mark was cleared as its item was opened, and the last purchase of a chain has nothing
    // further to mark.
    EXPECT_EQ(savedNumber("UnlockCostumeNew") | savedNumber("UnlockSkillNew"), 0);
}

TEST_F(ShopTest, OwnedAndLockedCellsAndDragsOpenNothing) {
    // Rich enough for each item tried here, so a lack of points cannot be why nothing opens.
    openWith(1'000'000);
    EXPECT_TRUE(shows(withPicture("flame_shop_buy.png") && within(costume(1))));
    EXPECT_THAT(texts(within(costume(3))), IsEmpty());
    tap(costume(1));
    tap(costume(3));
    // Costume 2 is for sale, so a drag taken for a tap would open its window.
    const Vec2 from = find(costume(2)).center();
    swipe(from, from + Vec2{0, 60});
    EXPECT_FALSE(shows(ofClass("ShopCostumePopup")));
    EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(ShopTest, ABoughtCostumeIsPaidForOnceAndCanBeWornAtOnce) {
    // Points for three, so a second purchase by the second tap would succeed and show in the
    // balance.
    open(SceneType::Shop, [](GameDM& save) { save.setMoneyLocal(3 * costumePrice(2)); });
    press(costume(2));
    tap(buyButton());
    tap(buyButton());
    EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3", "se_purchase.mp3"));
    EXPECT_EQ(savedNumber("MoneyLocal"), 2 * costumePrice(2));
    EXPECT_FALSE(shows(withPicture("btn_pop_close.png")));

    // By now the window has dropped its price side and offers to put the costume on, with the
    // guide's photo beside it.
    wait(1.3);
    EXPECT_FALSE(shows(buyButton()));
    EXPECT_FALSE(shows(withText("所持金")));
    EXPECT_TRUE(shows(guidePhoto()));
    tap(withText("すぐに装備しますか？"));
    EXPECT_EQ(savedNumber("EquipCostume"), 2);
    EXPECT_TRUE(shows(statusBar(format("{0}/{0}", ParamLoader::getCostumeInfo(2).stressMax))));

    wait(0.8);
    EXPECT_FALSE(shows(window()));
    EXPECT_FALSE(shows(guidePhoto()));
    EXPECT_TRUE(shows(withPicture("flame_shop_buy.png") && within(costume(2))));
    // Once bought, the cell takes no more touches.
    EXPECT_TRUE(shows(costume(2) && enabled(false)));
}

TEST_F(ShopTest, LeavingJustAfterAPurchaseKeepsTheItemAndTakesTheGuidePhotoAlong) {
    openWith(1'000'000);
    press(costume(2));
    tap(buyButton());
    wait(0.7);  // The photo is due in the middle of the slide.
    press(withPicture("btn_menu_list.png"));
    // Bits 0 and 1: costumes 1 and 2. The purchase was saved at the tap, so leaving early cannot
    // lose it.
    EXPECT_EQ(savedNumber("GetCostume"), 0b11);
    EXPECT_FALSE(shows(guidePhoto()));
}

TEST_F(ShopTest, ABoughtSkillLeadsToTheSlots) {
    openWith(1'000'000);
    press(skillTab());
    buy(skill(2));
    tap(withText("すぐに必殺技をセットしますか？"));
    // Touches the spot where the skill is dropped further down, so an early touch must do no harm.
    tap({320, 756});  // While the screen slides in, its slots do not exist yet.
    wait(1.2);

    EXPECT_FALSE(shows(guidePhoto()));
    EXPECT_TRUE(shows(withPicture("btn_equip_skill.png") && enabled(false)));
    // Skills are set by dragging: the icon is dropped on the slot that is saved as EquipSkill2.
    swipe(find(withPicture("icon_skil_name02.png")).center(), {320, 756});
    EXPECT_EQ(savedNumber("EquipSkill2"), 2);
}

TEST_F(ShopTest, LookingAtAnItemClearsItsNewMarkAndBadgesTheTabThatStillHasOne) {
    openWith(1'000'000);
    // This purchase unlocks costume 3 as new, which is why the costume tab carries a badge below.
    buy(costume(2));
    closePopup();
    press(skillTab());
    press(skill(2));
    EXPECT_TRUE(shows(badgeOn(costumeTab())));
    EXPECT_FALSE(shows(badgeOn(skillTab())));
    closePopup();

    press(costumeTab());
    tap(costume(3));
    EXPECT_EQ(savedNumber("UnlockCostumeNew"), 0);
    EXPECT_FALSE(shows(withPicture("icon_new01.png")));
}

TEST_F(ShopTest, TooFewPointsLeadThroughAPackBackToThePurchase) {
    // One point short, the closest case that must still be refused.
    open(SceneType::Shop, [](GameDM& save) { save.setMoneyLocal(costumePrice(2) - 1); });
    tryToBuy(costume(2));
    EXPECT_THAT(texts(within(tooDear())), IsSupersetOf({pointsText(costumePrice(2)), pointsText(costumePrice(2) - 1)}));
    EXPECT_EQ(savedNumber("GetCostume"), 1);

    press(withText("ポイントを購入する"));
    EXPECT_FALSE(shows(tooDear()));
    tap(withPicture("btn_pop_purchase.png") && within(withPicture("flame_pop_purchase.png") && withTag(0)));
    game->host().endPurchase(IAP_RTN_SUCCESS);
    closePopup();

    EXPECT_THAT(texts(within(window())), Contains(pointsText(12'000 + costumePrice(2) - 1)));
    // The item's window stayed open behind the popups, so the purchase goes on from there without
    // choosing the item again.
    tap(buyButton());
    EXPECT_EQ(savedNumber("GetCostume"), 0b11);
    // 1,499 held + 12,000 from the pack - 1,500 for the costume = 11,999.
    EXPECT_TRUE(shows(statusBar("11,999")));
}

TEST_F(ShopTest, APaymentSettledLateShowsInEveryPopupThatHoldsTheBalance) {
    constexpr int kPack = 12'000;
    // One point below the price of costume 2. With the pack it makes 13,499, which covers that
    // price but not the 20,000 of costume 10.
    constexpr int kHeld = 1'499;
    // A price that the pack does not cover, and one that it does: costume 10 takes 20,000, costume 2 takes 1,500.
    for (const int id : {10, 2}) {
        SCOPED_TRACE(id);
        open(SceneType::Shop, [&](GameDM& save) {
            // Both balances are set outright, so the second pass starts from 1,499 again whatever
            // the first has booked.
            save.setMoneyPurchase(0);
            save.setMoneyLocal(kHeld);
            // Costume 10 would otherwise still be locked and could not be opened.
            save.setUnlockCostume(id, true);
        });
        startAPaymentThatSettlesLate();
        scrollTo(costume(id));
        tryToBuy(costume(id));
        ASSERT_TRUE(shows(tooDear()));

        game->host().endPurchase(IAP_RTN_SUCCESS);
        EXPECT_THAT(texts(within(window())), Contains(pointsText(kPack + kHeld)));
        EXPECT_TRUE(shows(statusBar(QJUtil::convertCommaSeparatedNumberLongLong(kPack + kHeld))));
        if (costumePrice(id) <= kPack + kHeld) {
            EXPECT_FALSE(shows(tooDear())) << "it would say too few over a price that is covered";
            tap(buyButton());
            EXPECT_EQ(savedNumber("GetCostume"), 0b11);
        } else {
            EXPECT_THAT(texts(within(tooDear())),
                        IsSupersetOf<std::vector<std::string>>(
                            {"ポイントが足りません！", pointsText(kPack + kHeld), "ポイントを購入する"}));
        }
    }
}

TEST_F(ShopTest, APaymentSettledDuringAVideoLeavesTheVideoItsReward) {
    openWith(0);
    startAPaymentThatSettlesLate();
    tryToBuy(costume(2));
    tap(videoButton());

    game->host().endPurchase(IAP_RTN_SUCCESS);
    // The 12,000 points now cover the costume, yet the popup stays, because the video is still
    // running and its reward is to come.
    ASSERT_TRUE(shows(tooDear()));
    game->host().endVideo(true);
    EXPECT_FALSE(shows(tooDear()));
    // The pack went to the paid points, so the local balance holds the reward alone.
    EXPECT_EQ(savedNumber("MoneyLocal"), ParamLoader::getCostumeInfo(1).cleaningPrice);
}

TEST_F(ShopTest, AVideoPaysOneCleaningOfTheBestCostumeAndLeadsBackToThePurchase) {
    open(SceneType::Shop, [](GameDM& save) {
        for (int id : {4, 18}) save.setGetCostume(id, true);
    });
    // Costume 18 sets the reward although costume 1 is worn and 4 is owned as well.
    const int reward = ParamLoader::getCostumeInfo(18).cleaningPrice;
    press(skillTab());
    tryToBuy(skill(2));
    EXPECT_THAT(*find(videoButton()).text, HasSubstr(pointsText(reward)));
    tap(videoButton());
    // Closing the popup and leaving for the map are both tried while the video runs.
    closePopup();
    press(withPicture("btn_menu_map.png"));
    ASSERT_TRUE(shows(tooDear())) << "closing or leaving during the video would lose its reward";

    game->host().endVideo(true);
    EXPECT_FALSE(shows(tooDear()));
    EXPECT_EQ(savedNumber("MoneyLocal"), reward);
    EXPECT_THAT(texts(within(window())), Contains(pointsText(reward)));

    waitFor(withText("動画視聴ありがとうございます\n" + pointsText(reward) + "ゲットしました！"));
    tap(buyButton());
    EXPECT_FALSE(shows(ofClass("MessagePop"))) << "the thanks are in front and take that touch";
    tap(buyButton());
    // Works only as long as the data set the reward no lower than the price of skill 2.
    EXPECT_EQ(savedNumber("MoneyLocal"), reward - skillPrice(2));
}

TEST_F(ShopTest, AnAbandonedVideoPaysNothingAndTheNextIsOfferedAfterAQuarterOfAnHour) {
    openWith(0);
    tryToBuy(costume(2));
    tap(videoButton());
    game->host().endVideo(false);
    wait(1);
    EXPECT_EQ(getMoM()->getMoney(), 0);
    EXPECT_FALSE(shows(ofClass("MessagePop")));
    // The shop's music is back and the map button is free again, even though the video was broken
    // off.
    EXPECT_EQ(music(), "bgm_shop.mp3");
    EXPECT_TRUE(shows(withPicture("btn_menu_map.png") && enabled()));

    // A quarter of an hour is 900 seconds. These 890 and the few seconds waited stay short of it,
    // and the 10 further down pass it.
    game->clock()->shiftWall(890);
    press(buyButton());
    EXPECT_FALSE(shows(videoButton()));
    closePopup();
    game->clock()->shiftWall(10);
    press(buyButton());
    EXPECT_TRUE(shows(videoButton()));
}

TEST_F(ShopTest, WithoutAVideoThePopupStaysUsable) {
    // No video can start, so no end of one will ever be reported. The popup must not wait for it,
    // and its other button has to work at once.
    options.services = false;
    openWith(0);
    tryToBuy(costume(2));
    tap(videoButton());
    EXPECT_THAT(messages(), ElementsAre("現在動画広告を利用できません"));
    tap(withText("ポイントを購入する"));
    EXPECT_TRUE(shows(ofClass("PurchasePop")));
}

}  // namespace
}  // namespace zivrel::test
