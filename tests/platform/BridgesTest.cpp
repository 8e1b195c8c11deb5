#include "core/InitScene.h"
#include "core/ParamLoader.h"
#include "core/points/MoneyManager.h"
#include "engine/scene/Director.h"
#include "platform/AdController.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseForCustom.h"
#include "platform/SNSCustom.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class BridgesTest : public GameTest {
protected:
    /// Starts the game and from then on notes the bridges' events in `heard`, as "name payload".
    void startListening() {
        start();
        runFrame();
        forgetEvents();
        ear = director().overlay().addChild(Node::create());
        for (const std::string event :
             {CALLBACK_IAP_FOR_POP, CALLBACK_IAP_PRICE_FOR_POP, CALLBACK_IAP_RESTORE_FOR_POP, "first", "second"}) {
            ear->listen(event, [this, event](const Value& payload) { heard.push_back(said(event, payload.asInt())); });
        }
    }

    static std::string said(const std::string& event, int payload) { return format("{} {}", event, payload); }

    Node* ear = nullptr;
    Texts heard;
};

TEST_F(BridgesTest, ABoughtPackIsOnDiskBeforeItsEventIsSent) {
    startListening();
    std::vector<std::pair<int, int>> onDisk;
    ear->listen(CALLBACK_IAP_FOR_POP,
                [&] { onDisk.emplace_back(saved("MoneyPurchase").asInt(), saved("MoneyLocal").asInt()); });
    for (const int pack : {0, 2}) {
        getIAP()->putAppPurchase(pack);
        ASSERT_TRUE(game->host().endPurchase(IAP_RTN_SUCCESS));
    }
    EXPECT_THAT(onDisk, ElementsAre(std::pair(12000, 0), std::pair(72000, 72000)));
    EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}, ValueVector{2}));
    EXPECT_THAT(messages(), IsEmpty());
}

TEST_F(BridgesTest, EachResultShowsItsMessageAndBooksNothing) {
    startListening();
    const auto purchase = [](int status) { inAppPurchaseCallback(1, status); };
    const struct {
        std::function<void(int)> answer;
        const char* event;
        int status;
        Texts messages;
    } cases[] = {
        {purchase, CALLBACK_IAP_FOR_POP, 1, {}},
        {purchase, CALLBACK_IAP_FOR_POP, 2, {}},
        {purchase, CALLBACK_IAP_FOR_POP, 3, {}},
        {purchase, CALLBACK_IAP_FOR_POP, -1, {TXT_PURCHASE_ERROR03}},
        {purchase, CALLBACK_IAP_FOR_POP, -2, {TXT_PURCHASE_ERROR01}},
        {purchase, CALLBACK_IAP_FOR_POP, -3, {TXT_PURCHASE_ERROR02}},
        {purchase, CALLBACK_IAP_FOR_POP, -5, {TXT_PURCHASE_ERROR03}},
        {inAppPurchaseRestoreCallback, CALLBACK_IAP_RESTORE_FOR_POP, 0, {TXT_PURCHASE_INFO01}},
        {inAppPurchaseRestoreCallback, CALLBACK_IAP_RESTORE_FOR_POP, -3, {TXT_PURCHASE_ERROR02}},
        {inAppPurchaseRestoreCallback, CALLBACK_IAP_RESTORE_FOR_POP, 3, {TXT_PURCHASE_ERROR05}},
    };
    for (const auto& result : cases) {
        result.answer(result.status);
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(said(result.event, result.status)));
        EXPECT_EQ(messages(), result.messages) << said(result.event, result.status);
        forgetEvents();
    }
    EXPECT_EQ(getMoM()->getMoney(), 0);
}

TEST_F(BridgesTest, APackThatDoesNotExistIsAnError) {
    startListening();
    inAppPurchaseCallback(5, IAP_RTN_SUCCESS);
    inAppPurchaseCallback(-1, IAP_RTN_SUCCESS);
    inAppPurchasePriceCallback(5, "¥1");
    getIAP()->putAppPurchase(5);
    runFrame();
    EXPECT_EQ(heard, Texts(3, said(CALLBACK_IAP_FOR_POP, IAP_RTN_ERROR_PURCHASE)));
    EXPECT_EQ(getMoM()->getMoney(), 0);
    EXPECT_THAT(hostCalls(), IsEmpty());
}

TEST_F(BridgesTest, PricesAreCompleteOnlyWhenEachPackHasOneSinceTheLastRequest) {
    options.services = false;
    startListening();
    for (const int pack : {0, 1, 1, 2, 4}) inAppPurchasePriceCallback(pack, format("¥{}", pack));
    EXPECT_FALSE(getIAP()->isPriceGetEnd());
    EXPECT_THAT(heard, IsEmpty());

    inAppPurchasePriceCallback(3, "¥3");
    inAppPurchasePriceCallback(3, "¥30");
    EXPECT_TRUE(getIAP()->isPriceGetEnd());
    EXPECT_EQ(heard, Texts(2, said(CALLBACK_IAP_PRICE_FOR_POP, 0)));

    getIAP()->requestAppPurchasePrice();
    inAppPurchasePriceCallback(0, "¥0");
    EXPECT_FALSE(getIAP()->isPriceGetEnd());
    EXPECT_EQ(getIAP()->getPurchasePrice(3), "¥30");
}

TEST_F(BridgesTest, BothEndsOfAVideoReachOnlyTheScreenThatAsked) {
    startListening();
    AdController::checkShowMovie("second");
    AdController::showMovie("first");
    EXPECT_THAT(heard, ElementsAre("second 1"));
    game->host().endVideo(true);
    AdController::showMovie("second");
    game->host().endVideo(false);
    EXPECT_FALSE(game->host().endVideo(true));
    EXPECT_THAT(heard, ElementsAre("second 1", "first 1", "second 0"));
}

TEST_F(BridgesTest, WithoutServicesNoScreenWaitsForEver) {
    options.services = false;
    startListening();
    AdController::checkShowMovie("first");
    AdController::showMovie("second");
    AdController::showRectangleMovie();
    getIAP()->putAppPurchase(0);
    runFrame();
    EXPECT_THAT(heard, ElementsAre("first 0", "second 0", said(CALLBACK_IAP_FOR_POP, IAP_RTN_ERROR_OFFLINE)));
    EXPECT_FALSE(game->host().isInFeedAdPlaced());
}

TEST_F(BridgesTest, TheBannerStartsHiddenAndEveryInFeedShowReplacesTheAd) {
    startListening();
    EXPECT_FALSE(game->host().isBannerVisible());
    AdController::showBannerAd();
    EXPECT_TRUE(game->host().isBannerVisible());

    forgetEvents();
    AdController::showRectangleMovie();
    AdController::showRectangleMovie();
    AdController::hideRectangleMovie();
    AdController::hideRectangleMovie();
    EXPECT_THAT(hostCalls(), ElementsAre("loadAd", "add", "remove", "loadAd", "add", "remove"));
    EXPECT_EQ(hostCalls("add").at(0), (ValueVector{0, 1136 - 360}));
}

TEST_F(BridgesTest, PostsCarryTheManTheLinkAndThePicture) {
    startListening();
    SNSCustom::postTwitter(12, true);
    SNSCustom::postTwitter(0, false);
    SNSCustom::postLINE(7, false);
    SNSCustom::postLINE(0, false);

    const auto tweets = hostCalls("launchTwitter");
    EXPECT_EQ(
        tweets.at(0),
        (ValueVector{"ジヴレルコマトの熱愛が発覚!?相手の男性はなんと⁉︎【" +
                         ParamLoader::getEnemyNusiInfo(12).shortName + "】今話題のクヴァン釣りゲーム!!DLはこちら：" +
                         URL_DOWNLOAD + " #ジヴレルコマト #クヴァン #フィッシング",
                     "sns_nusi_012"}));
    EXPECT_THAT(tweets.at(1)[0].asString(), HasSubstr(format("DLはこちら：{} #", URL_DOWNLOAD)));
    EXPECT_EQ(tweets.at(1)[1].asString(), "sns_000");

    const ValueVector line = hostCalls("launchLINE").at(0);
    EXPECT_EQ(line[0].asString(), URL_DOWNLOAD);
    EXPECT_THAT(line[1].asString(), HasSubstr(ParamLoader::getEnemyInfo(7).shortName));
    EXPECT_THAT(line[1].asString(), EndsWith("DLはこちら："));

    const ValueVector promotion = hostCalls("launchLINE").at(1);
    EXPECT_EQ(promotion[0].asString(), URL_DOWNLOAD);
    EXPECT_EQ(promotion[1].asString() + URL_DOWNLOAD + " #ジヴレルコマト #クヴァン #フィッシング",
              tweets.at(1)[0].asString());
}

}  // namespace
}  // namespace zivrel::test
