#include "ScreenTest.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseConstants.h"

namespace zivrel::test {
namespace {

class PurchasePopTest : public ScreenTest {
protected:
    void openWith(int points) {
        open(SceneType::List, [points](GameDM& save) { save.setMoneyLocal(points); });
        press(withPicture("btn_menu_plus.png"));
    }

    static Query row(int pack) { return withPicture("flame_pop_purchase.png") && withTag(pack); }
    static Query buyButton(int pack) { return withPicture("btn_pop_purchase.png") && within(row(pack)); }
};

TEST_F(PurchasePopTest, APurchaseBlocksThePopupUntilTheStoreAnswers) {
    openWith(0);
    for (const auto& [status, total] :
         {std::pair{IAP_RTN_CANCEL, "0"}, {IAP_RTN_ERROR_PRODUCT, "0"}, {IAP_RTN_SUCCESS, "132,000"}}) {
        forgetEvents();
        tap(buyButton(2));
        tap(buyButton(0));
        closePopup();
        EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{2}));
        game->host().endPurchase(status);
        EXPECT_TRUE(shows(statusBar(total)));
    }
    closePopup();
    EXPECT_FALSE(shows(ofClass("PurchasePop")));
}

TEST_F(PurchasePopTest, MissingPricesAreAskedForAgainAndShownWhenAllHaveCome) {
    options.services = false;
    openWith(0);
    EXPECT_EQ(findAll(withText("通信エラー")).size(), 5u);
    EXPECT_EQ(hostCalls("requestProduct").size(), 1u);
    expectTextFits(row(4));

    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) inAppPurchasePriceCallback(pack, format("¥{},200", pack + 1));
    EXPECT_THAT(texts(within(row(0))), ElementsAre("12,000 pt", "￥1,200"));
    EXPECT_THAT(texts(within(row(1))),
                ElementsAre("60,000 pt", "￥2,200", "(購入分36,000 pt", "＋ 無料配布分 24,000 pt)"));
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) expectTextFits(row(pack));
}

TEST_F(PurchasePopTest, APackThatWouldNotFitIsRefusedBeforeTheStoreIsAsked) {
    openWith(MAX_MONEY - 59'999);
    tap(buyButton(1));
    EXPECT_THAT(messages(), ElementsAre("ポイントをこれ以上購入できません"));
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}));
}

}  // namespace
}  // namespace zivrel::test
