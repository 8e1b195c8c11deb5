/*
 * Runs the game on the desktop host, where purchases and videos are dialogs in the director's
 * overlay and web addresses go to a function that records them. The tests start a purchase, a
 * video or a share, answer it by button or key, and check the events that the game hears
 * afterwards. For purchases the order matters as well: the money has to be on disk by the time the
 * event arrives.
 */
#include "host/desktop/DesktopHost.h"

#include "core/AppDelegate.h"
#include "core/InitScene.h"
#include "core/points/MoneyManager.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "platform/AdController.h"
#include "platform/InAppPurchaseForCustom.h"
#include "platform/NativeLink.h"
#include "platform/SNSModule.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The game at its title picture, on the desktop's host with a browser that only takes notes.
class DesktopHostTest : public EngineTest {
protected:
    void SetUp() override {
        start();
        // The function reads browserWorks at each call, so a test can make the browser fail
        // halfway through.
        installHost(std::make_shared<DesktopHost>(true, [this](const std::string& url) {
            opened.push_back(url);
            return browserWorks;
        }));
        game->launch(std::make_unique<AppDelegate>());
        wait(1);
        ASSERT_TRUE(InitScene::sharedInstance()->getStandup());
    }

    void listen(const std::string& event) {
        // Payloads are kept as integers, so false and true are heard as 0 and 1.
        InitScene::sharedInstance()->listen(event, [this](const Value& payload) { heard.push_back(payload.asInt()); });
    }

    void choose(const std::string& title) {
        wait(0.3);
        // Searches the overlay in drawing order and taps the middle of the first node with this
        // text. Falling out of the loop means there is none.
        for (const auto& [node, placement, depth] : DrawOrder(director().overlay(), {})) {
            if (node->describe().text == title) return tap(placement.transform.apply(node->getContentSize().center()));
        }
        FAIL() << "no button says " << title;
    }

    std::vector<std::string> opened;
    bool browserWorks = true;
    std::vector<int> heard;
};

TEST_F(DesktopHostTest, APurchaseWaitsForTheDialogsAnswerAndIsOnDiskBeforeItsEvent) {
    std::vector<int> paidOnDisk;
    InitScene::sharedInstance()->listen(CALLBACK_IAP_FOR_POP, [&](const Value& status) {
        // The file is read inside the listener, because a look after the event couldn't tell which
        // came first. Without a readable file or an entry, the amount counts as 0.
        heard.push_back(status.asInt());
        const auto saved = engine::parsePropertyList(engine::readFile(folder.path("ZOL_data_game")).bytes);
        paidOnDisk.push_back(saved && saved->contains("MoneyPurchase") ? saved->at("MoneyPurchase").asInt() : 0);
    });
    EXPECT_TRUE(getIAP()->isPriceGetEnd());
    getIAP()->putAppPurchase(1);
    choose("キャンセル");
    getIAP()->putAppPurchase(1);
    // Another key leaves the dialog open; only Back cancels it.
    director().releaseKey(Key::Other);
    EXPECT_THAT(director().overlay().getChildren(), testing::SizeIs(1));
    director().releaseKey(Key::Back);
    runFrame();
    EXPECT_EQ(getMoM()->getMoney(), 0);

    getIAP()->putAppPurchase(1);
    choose("購入する");
    EXPECT_EQ(getMoM()->getMoney(), 60000);
    EXPECT_THAT(heard, ElementsAre(IAP_RTN_CANCEL, IAP_RTN_CANCEL, IAP_RTN_SUCCESS));
    EXPECT_THAT(paidOnDisk, ElementsAre(0, 0, 36000));
    EXPECT_THAT(director().overlay().getChildren(), IsEmpty());
}

TEST_F(DesktopHostTest, AVideoEndsAfterThreeSecondsUnlessAbandoned) {
    listen("video");
    AdController::showMovie("video");
    choose("やめる");
    AdController::showMovie("video");
    // The first video began at least 0.3 seconds before this one, so its own three seconds are
    // over by now and it would have been heard a second time if abandoning hadn't stopped it.
    wait(2.9);
    EXPECT_THAT(heard, ElementsAre(false));
    wait(0.2);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_THAT(director().overlay().getChildren(), IsEmpty());
}

TEST_F(DesktopHostTest, OnlyEncodedWebAddressesReachTheBrowser) {
    // The first three are not web addresses and must not be opened. In the fourth, the & and the
    // %20 stay as they are, while in the shared texts below an & is part of the text and becomes
    // %26.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:x", "https://a.example/?q=$(あ) `b`&c=%20"}) {
        NativeLink::launchUrl(url);
    }
    listen(CUSTOM_EVENT_SNS_TWITTER_COMPLETED);
    SNSModule::launchLine("a&b", "http://c/", false);
    SNSModule::launchTwitter("あ #b", "sns_000");
    // The address is still recorded, but the event now reports false.
    browserWorks = false;
    SNSModule::launchTwitter("", "sns_000");
    runFrame();

    EXPECT_THAT(opened, ElementsAre("https://a.example/?q=%24(%E3%81%82)%20%60b%60&c=%20",
                                    "https://line.me/R/share?text=a%26bhttp%3A%2F%2Fc%2F",
                                    "https://twitter.com/intent/tweet?text=%E3%81%82%20%23b",
                                    "https://twitter.com/intent/tweet?text="));
    EXPECT_THAT(heard, ElementsAre(true, false));
}

}  // namespace
}  // namespace zivrel::test
