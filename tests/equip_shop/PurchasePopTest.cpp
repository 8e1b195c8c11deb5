/*
 * Checks the sale of point packs, from the popup's prices to the booking of a payment in the save.
 * The test plays the store: a tap on a pack sends a request to the host, and endPurchase()
 * delivers the answer, at once or long after the popup has closed. Before the store is asked, the
 * game must be sure that the booking can be saved, so many tests make saving fail through blocked
 * file names, an overlong queue or a small full disk. They then expect a refusal message and no
 * request.
 */
#include <filesystem>
#include <functional>
#include <map>
#include <tuple>

#include "ScreenTest.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "platform/HostCallbacks.h"
#include "platform/InAppPurchaseConstants.h"
#include "support/SmallDisk.h"

namespace zivrel::test {
namespace {

using testing::ElementsAreArray;

class PurchasePopTest : public ScreenTest {
protected:
    void openWith(int points) {
        open(SceneType::List, [points](GameDM& save) { save.setMoneyLocal(points); });
        press(withPicture("btn_menu_plus.png"));
    }

    // Compared as a whole, line breaks included. The same breaks give the four lines that the
    // width test expects.
    static constexpr char kRefused[] =
        "データを保存できないため、\n購入を中止しました。\n端末の空き容量を確保してから、\nもう一度お試しください。";

    static Query row(int pack) { return withPicture("flame_pop_purchase.png") && withTag(pack); }
    // Packs count from 0 here, in the row's tag and in the request to the store.
    static Query buyButton(int pack) { return withPicture("btn_pop_purchase.png") && within(row(pack)); }
};

TEST_F(PurchasePopTest, APurchaseBlocksThePopupUntilTheStoreAnswers) {
    openWith(0);
    // The three answers come to one and the same popup, so a failed purchase must also leave it
    // ready for the next. Only the success adds points.
    for (const auto& [status, total] :
         {std::pair{IAP_RTN_CANCEL, "0"}, {IAP_RTN_ERROR_PRODUCT, "0"}, {IAP_RTN_SUCCESS, "132,000"}}) {
        forgetEvents();
        // While this request is open, a tap on another pack and the close button must both do
        // nothing, which leaves exactly one request for pack 2.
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

TEST_F(PurchasePopTest, APaymentSettledAfterThePopupHasGoneShowsAllTheSame) {
    open(SceneType::MainMap);
    std::map<std::string, int> heard;
    // The listener hangs in the overlay because it must still hear the third payment, which
    // settles after the battle has replaced the map.
    Node* ear = director().overlay().addChild(Node::create());
    for (const std::string event :
         {CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY, CUSTOM_EVENT_MAINMENU_UPDATE_MONEY, CUSTOM_EVENT_PURCHASE_END_UPDATE}) {
        // The name is copied into the listener, since the loop's variable is gone when the event
        // comes.
        ear->listen(event, [&heard, event] { ++heard[event]; });
    }

    enum Settled { AtOnce, OverTheMap, InBattle };
    // The passes share one save and each books 12,000 points, so the totals add up.
    for (const auto& [settled, total] : {std::pair{AtOnce, "12,000"}, {OverTheMap, "24,000"}, {InBattle, "36,000"}}) {
        SCOPED_TRACE(total);
        press(withPicture("btn_menu_plus.png"));
        tap(buyButton(0));
        if (settled != AtOnce) {
            // This answer leaves the payment open but releases the popup, so that it can be closed
            // before the success arrives.
            game->host().endPurchase(IAP_RTN_PURCHASING);
            closePopup();
            ASSERT_FALSE(shows(ofClass("PurchasePop")));
        }
        if (settled == InBattle) {
            gdm()->setBattleEnemy(1);
            gts()->toBattleScene();
            settle();
        }
        game->host().endPurchase(IAP_RTN_SUCCESS);
        EXPECT_TRUE(shows(statusBar(total)));
        if (settled == AtOnce) closePopup();
    }
    // Three payments, each announced once per event. An announcement repeated by the popup or by
    // the screen behind it would push a count above 3.
    const std::map<std::string, int> onceEach{{CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY, 3},
                                              {CUSTOM_EVENT_MAINMENU_UPDATE_MONEY, 3},
                                              {CUSTOM_EVENT_PURCHASE_END_UPDATE, 3}};
    EXPECT_EQ(heard, onceEach);
}

TEST_F(PurchasePopTest, MissingPricesAreAskedForAgainAndShownWhenAllHaveCome) {
    options.services = false;
    openWith(0);
    EXPECT_EQ(findAll(withText("通信エラー")).size(), 5u);
    // open() has forgotten the calls of the launch, so this one request was made when the popup
    // opened.
    EXPECT_EQ(hostCalls("requestProduct").size(), 1u);
    expectTextFits(row(4));

    // Prices arrive one pack at a time, from "¥1,200" for pack 0 upwards. The half-width yen sign
    // given here is expected at full width on the row.
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) inAppPurchasePriceCallback(pack, format("¥{},200", pack + 1));
    EXPECT_THAT(texts(within(row(0))), ElementsAre("12,000 pt", "￥1,200"));
    EXPECT_THAT(texts(within(row(1))),
                ElementsAre("60,000 pt", "￥2,200", "(購入分36,000 pt", "＋ 無料配布分 24,000 pt)"));
    for (int pack = 0; pack < MAX_IAP_ITEM; ++pack) expectTextFits(row(pack));
}

TEST_F(PurchasePopTest, APackThatWouldNotFitIsRefusedBeforeTheStoreIsAsked) {
    // Leaves room for 59,999 points: one too few for the 60,000 of pack 1, plenty for the 12,000
    // of pack 0.
    openWith(MAX_MONEY - 59'999);
    tap(buyButton(1));
    EXPECT_THAT(messages(), ElementsAre("ポイントをこれ以上購入できません"));
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}));
}

TEST_F(PurchasePopTest, NoPackIsSoldWhileASaveIsDueOrWhoseBookingWouldMakeTheFileTooLargeToRead) {
    openWith(0);
    const auto toldOnce = ElementsAre(kRefused);

    // Nothing can take the place of the main file while each name that its new one may take is a folder.
    const std::string main = dataFolder.path("ZOL_data_main");
    for (const char* name : {".tmp", ".tmp1", ".tmp2", ".tmp3", ".tmp4", ".tmp5", ".tmp6", ".tmp7"}) {
        std::filesystem::create_directory(main + name);
    }
    // A change that cannot be written leaves a save due, and that alone must stop the sale.
    gdm()->setUnlockMap(2);
    ASSERT_FALSE(gdm()->saveMainData());
    forgetEvents();
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), IsEmpty());
    EXPECT_THAT(messages(), toldOnce);

    // Once that is saved, the pack is sold.
    std::filesystem::remove(main + ".tmp");
    // The one name set free is enough. This tap first writes the overdue change, as the saved map
    // number shows, before the pack is sold.
    tap(buyButton(0));
    EXPECT_EQ(savedNumber("UnlockMap"), 2);
    EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}));
    game->host().endPurchase(IAP_RTN_CANCEL);

    // A queue so long that the file just holds it, but not the booking's record beside it.
    const auto fileSize = [&](std::size_t records) {
        gdm()->setSendMoneyDataAll(ValueVector(records, "1800000000001,2027-01-15 08:00:00,1,12000"));
        // Records of equal length make the file grow by the same amount each time, which the sums
        // below rely on.
        EXPECT_TRUE(gdm()->saveGameData());
        return std::filesystem::file_size(dataFolder.path("ZOL_data_game"));
    };
    const std::size_t one = fileSize(1);
    const std::size_t each = fileSize(2) - one;
    // The division rounds down, so the file ends at least 100 bytes under the limit, but by less
    // than 100 plus one record. If the first record gave 500 bytes, each further one 50 and the
    // limit were 10,000, this would be 1 + 9,400 / 50 = 189 records and 9,900 bytes.
    const std::size_t fill = 1 + (engine::kMaxKeptFileSize - 100 - one) / each;
    fileSize(fill);
    forgetEvents();
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), IsEmpty());
    EXPECT_THAT(messages(), toldOnce);
    // Ten records fewer leave room for the booking, so the same tap now reaches the store.
    fileSize(fill - 10);
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}));
}

/// On a small disk of its own, which can fill up.
class PurchaseOnSmallDiskTest : public PurchasePopTest {
protected:
    // Built after the base class and taken down before it, so the data folder exists for as long
    // as the disk does.
    SmallDisk disk{dataFolder.path()};
};

TEST_F(PurchaseOnSmallDiskTest, ADiskFullAtLaunchIsPlayedOnButNoPackIsSoldUntilItsBookingFits) {
    // Where no such disk can be mounted, the test is skipped with the reason instead of failing.
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    seed([](GameDM& save) {
        skipTutorials(save);
        save.setMoneyLocal(700);
    });
    // The save is seeded while there is room; the game then ends and the disk is filled, so the
    // next launch can read its data but not write.
    game.reset();
    disk.fill();
    // open() would seed a save again, which the full disk could not take, so the game is started
    // directly.
    startAt([] { gts()->toMainMenuScene(SceneType::List); });
    EXPECT_TRUE(shows(statusBar("700")));
    // Told once at launch, and not again when a change then fails to save.
    const auto toldOnce = ElementsAre(HasSubstr("保存できませんでした"));
    EXPECT_THAT(messages(), toldOnce);
    gdm()->setUnlockMap(2);
    EXPECT_FALSE(gdm()->saveMainData());
    EXPECT_THAT(messages(), toldOnce);
    forgetEvents();
    press(withPicture("btn_menu_plus.png"));
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), IsEmpty());
    EXPECT_THAT(messages(), ElementsAre(kRefused));

    disk.empty();
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}));
    game->host().endPurchase(IAP_RTN_SUCCESS);
    // The booking has reached the file, and as paid points, apart from the 700 seeded as local
    // ones.
    EXPECT_EQ(savedNumber("MoneyPurchase"), 12000);
}

TEST_F(PurchaseOnSmallDiskTest, APackIsSoldOnlyWhereTheDiskHasRoomForTheBookedFile) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    openWith(0);
    // A queue that leaves the game file within one page of the disk, and its booking beyond it.
    const std::string gameFile = dataFolder.path("ZOL_data_game");
    ValueVector queue;
    // Stops in the last 150 bytes of the page. A record has to add less than that, or the file
    // would step over the page's end, which the assertion below the loop would report.
    while (std::filesystem::file_size(gameFile) < SmallDisk::kPage - 150) {
        queue.emplace_back("1800000000001,2027-01-15 08:00:00,1,12000");
        gdm()->setSendMoneyDataAll(queue);
        ASSERT_TRUE(gdm()->saveGameData());
    }
    ASSERT_LT(std::filesystem::file_size(gameFile), SmallDisk::kPage);
    // With one page free, the file would fit as it is but not with the booking added; with two it
    // fits.
    for (const std::size_t pages : {1, 2}) {
        SCOPED_TRACE(pages);
        // Clears the filler of the pass before, so that the room left is exactly the number of
        // pages given.
        disk.empty();
        disk.fill(pages * SmallDisk::kPage);
        forgetEvents();
        tap(buyButton(0));
        if (pages == 1) {
            EXPECT_THAT(hostCalls("requestPurchasing"), IsEmpty());
            EXPECT_THAT(messages(), ElementsAre(kRefused));
        } else {
            EXPECT_THAT(hostCalls("requestPurchasing"), ElementsAre(ValueVector{0}));
            game->host().endPurchase(IAP_RTN_CANCEL);
        }
    }
}

TEST_F(PurchaseOnSmallDiskTest, ARefusalSaysOnceThatNothingWasBought) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    openWith(0);
    // The present's timer fails to save without a word, as it does when the map first shows on a full disk.
    disk.fill();
    keyValueStore().setInteger("TimeNo1", 1800000000);
    ASSERT_FALSE(keyValueStore().flush());
    forgetEvents();
    tap(buyButton(0));
    EXPECT_THAT(hostCalls("requestPurchasing"), IsEmpty());
    // Exactly one message: the failed save must not be reported beside the refusal.
    EXPECT_THAT(messages(), ElementsAre(kRefused));
}

TEST_F(PurchaseOnSmallDiskTest, EachFullDiskMessageBreaksOnlyBetweenItsClausesAtEitherWidth) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    // Without a message box from the platform, the game draws the message in its own label, whose
    // lines can be read.
    options.equip = [](Backends& backends) { backends.messageBox = {}; };
    const std::tuple<const char*, std::function<void()>, std::vector<std::string>> fullDiskMessages[] = {
        {"a pack booked but not saved",
         [] {
             // The points are booked in memory first, and it is the save after it that fails on
             // the full disk.
             getMoM()->addMoneyPurchase(1200, 2);
             getMoM()->saveMoneyDB();
         },
         {"データを保存できませんでした。", "端末の空き容量を確保してから、", "もう一度お試しください。"}},
        {"a pack refused",
         [this] { tap(buyButton(0)); },
         {"データを保存できないため、", "購入を中止しました。", "端末の空き容量を確保してから、",
          "もう一度お試しください。"}},
    };
    for (const int width : {640, 852}) {
        for (const auto& [name, provoke, lines] : fullDiskMessages) {
            SCOPED_TRACE(format("{} at {}", name, width));
            game.reset();
            options.width = width;
            openWith(0);
            // Filled only now, because openWith() itself has to write a save.
            disk.fill();
            provoke();
            const Label* message = overlayLabel(lines.front());
            ASSERT_NE(message, nullptr);
            // The label may also wrap where its width runs out, so equal lines prove that no
            // clause was split.
            EXPECT_THAT(message->getLines(), ElementsAreArray(lines));
            EXPECT_FALSE(message->overflows());
            disk.empty();
        }
    }
}

TEST_F(PurchaseOnSmallDiskTest, APackSettledOnAFullDiskIsKeptOnceThePlayerFreesSpace) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    enum Freed { InTheBackground, DuringPlay };
    for (const Freed freed : {InTheBackground, DuringPlay}) {
        SCOPED_TRACE(freed == InTheBackground ? "in the background" : "during play");
        open(SceneType::MainMap);
        // Counted from what is saved at this moment, so the second pass holds whatever the first
        // has booked.
        const int paid = savedNumber("MoneyPurchase") + 12000;
        press(withPicture("btn_menu_plus.png"));
        tap(buyButton(0));
        game->host().endPurchase(IAP_RTN_PURCHASING);
        closePopup();
        disk.fill();
        game->host().endPurchase(IAP_RTN_SUCCESS);
        EXPECT_EQ(getMoM()->getMoney(), paid) << "it plays on from memory";
        EXPECT_THAT(messages(), Contains(HasSubstr("保存できませんでした")));
        if (freed == InTheBackground) {
            // The disk is still full as the game goes to the background and has room when it comes
            // back. In the other case the game stays in front and has ten seconds to save by
            // itself.
            game->engine().enterBackground();
            disk.empty();
            game->engine().enterForeground();
        } else {
            disk.empty();
            wait(10);
        }
        // A new start drops whatever was held only in memory, so the points must have come from
        // the disk.
        start();
        EXPECT_EQ(savedNumber("MoneyPurchase"), paid);
    }
}

}  // namespace
}  // namespace zivrel::test
