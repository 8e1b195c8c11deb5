/*
 * Drives the game through the text command "answer", which stands in for the store and the video
 * player. An answer is accepted only while a purchase or a video is waiting for one, and a final
 * answer closes it.
 */
#include "core/InitScene.h"
#include "core/points/MoneyManager.h"
#include "driver/Commands.h"
#include "platform/AdController.h"
#include "platform/InAppPurchaseForCustom.h"
#include "support/GameTest.h"

namespace zivrel::test {
namespace {

class AnswerTest : public GameTest {
protected:
    bool accepts(const std::string& command) { return execute(*game, command) == R"({"ok":true})"; }
};

TEST_F(AnswerTest, EndsOnlyWhatIsPendingAndOnlyOnce) {
    start();
    std::vector<bool> videoEnds;
    InitScene::sharedInstance()->listen("video", [&](const Value& watched) { videoEnds.push_back(watched.asBool()); });
    EXPECT_FALSE(accepts("answer purchase 0"));
    EXPECT_FALSE(accepts("answer video done"));

    getIAP()->putAppPurchase(0);
    EXPECT_TRUE(accepts("answer purchase -2"));
    getIAP()->putAppPurchase(1);
    // Refused answers leave the purchase open, so the well-formed one after the loop still finds
    // it.
    for (const char* malformed : {"answer purchase", "answer purchase 0.5", "answer purchase 0 0"}) {
        EXPECT_FALSE(accepts(malformed)) << malformed;
    }
    EXPECT_TRUE(accepts("answer purchase 0"));
    EXPECT_FALSE(accepts("answer purchase 0"));
    EXPECT_EQ(getMoM()->getMoney(), 60000);

    // A payment under way stays open until the store settles it.
    getIAP()->putAppPurchase(0);
    // Status 1 can be repeated because it doesn't close the purchase; 0 does. Product 0 then adds
    // 12000 to the 60000 from product 1.
    EXPECT_TRUE(accepts("answer purchase 1"));
    EXPECT_TRUE(accepts("answer purchase 1"));
    EXPECT_TRUE(accepts("answer purchase 0"));
    EXPECT_FALSE(accepts("answer purchase 0"));
    EXPECT_EQ(getMoM()->getMoney(), 72000);
    EXPECT_THAT(messages(), testing::ElementsAre(TXT_PURCHASE_ERROR01));

    for (const char* command : {"answer video done", "answer video failed"}) {
        AdController::showMovie("video");
        // An unknown outcome must not end the video, or the proper command after it would be
        // refused.
        EXPECT_FALSE(accepts("answer video maybe"));
        EXPECT_TRUE(accepts(command));
    }
    EXPECT_THAT(videoEnds, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace zivrel::test
