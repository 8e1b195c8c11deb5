#include <filesystem>

#include "engine/io/KeyValueStore.h"
#include "menu/MenuTest.h"
#include "support/SmallDisk.h"

namespace zivrel::test {
namespace {

using testing::HasSubstr;

struct PresentTest : MenuTest {
    static Query present() { return withPicture("btn_pickup.png"); }
    static int amount() { return ParamLoader::getEnemyInfo(2).points; }

    void collect() {
        tapWhenReady(withText("回収する"));
        waitUntilGone(ofClass("PickupMoneyPop"));
    }
};

TEST_F(PresentTest, ItRipensFromTheFirstCatchOnAndAcrossARestart) {
    startWith();
    wait(2);
    EXPECT_FALSE(shows(present()));
    EXPECT_THAT(hostCalls("setLocalNotification"), IsEmpty());

    game->clock()->shiftWall(2 * SEC_PICKUPMONEY);
    startWith([](GameDM& save) { save.setMensGetCount(2, 1); });
    wait(1.1);
    EXPECT_THAT(texts(within(present())), ElementsAre(testing::StartsWith("1:39:5")));
    EXPECT_EQ(hostCalls("setLocalNotification").size(), 1u);

    game->clock()->shiftWall(SEC_PICKUPMONEY - 30);
    startAtMap();
    wait(1.1);
    EXPECT_TRUE(shows(present() && enabled(false)));
    waitFor(present() && enabled(), 30);
    EXPECT_THAT(texts(within(present())), ElementsAre(pointsText(amount())));
    EXPECT_EQ(hostCalls("setLocalNotification").size(), 1u);
}

TEST_F(PresentTest, ItPaysOnceHoweverLongItWaited) {
    startWithRipePresent();
    press("btn_pickup.png");
    closePopup();
    EXPECT_EQ(getMoM()->getMoney(), 0);

    forgetEvents();
    press("btn_pickup.png");
    tap(withText("回収する"));
    tap(withText("回収する"));
    tap(withPicture("btn_menu_list.png"));
    waitUntilGone(ofClass("PickupMoneyPop"));
    wait(kMoment);
    EXPECT_EQ(pointsOnBar() + " pt", pointsText(amount()));
    EXPECT_TRUE(menusAreOn());
    EXPECT_FALSE(shows(guidePhoto()));
    EXPECT_EQ(hostCalls("setLocalNotification").size(), 1u);

    startAtMap();
    wait(2);
    EXPECT_TRUE(shows(present() && enabled(false)));
    EXPECT_EQ(getMoM()->getMoney(), amount());
}

TEST_F(PresentTest, ItGoesOnPayingAndCountingDownPastTheYear2038) {
    constexpr double kLastSecondOf32Bits = INT_MAX;
    options.clock = kLastSecondOf32Bits - 5 * SEC_PICKUPMONEY - 100;
    startWithRipePresent();
    press("btn_pickup.png");
    collect();

    game->clock()->shiftWall(SEC_PICKUPMONEY);
    waitFor(present() && enabled(), 2);
    press("btn_pickup.png");
    collect();
    EXPECT_EQ(getMoM()->getMoney(), 2 * amount());
    wait(1.1);
    EXPECT_THAT(texts(within(present())), ElementsAre(testing::StartsWith("1:39:5")));
}

TEST_F(PresentTest, OnlyAVideoWatchedToTheEndDoublesIt) {
    const std::string video = "動画をみて回収ポイント２倍";
    startWithRipePresent();
    press("btn_pickup.png");
    pressText(video);
    EXPECT_TRUE(shows(withText("回収する") && enabled(false)));
    endVideo(false);
    EXPECT_FALSE(shows(withTextContaining("x2倍")));

    pressText(video);
    endVideo(true);
    EXPECT_TRUE(shows(withText(pointsText(amount()) + " x2倍")));
    EXPECT_FALSE(shows(withText(video)));
    collect();
    EXPECT_EQ(saved("MoneyLocal").asInt(), 2 * amount());
    EXPECT_EQ(gdm()->getMovieAdTime(), 0) << "the map's own video is still on offer";
}

TEST_F(PresentTest, TheStatusBarCannotTakeAwayAVideoOrItsDoubling) {
    startWithRipePresent();
    press("btn_pickup.png");
    pressText("動画をみて回収ポイント２倍");
    tap(withPicture("btn_menu_list.png"));
    endVideo(true);
    tap(withPicture("btn_menu_list.png"));
    wait(1);
    ASSERT_TRUE(shows(withTextContaining("x2倍")));

    press("btn_pop_close.png");
    EXPECT_TRUE(menusAreOn());
}

TEST_F(PresentTest, ItWaitsForTheEffectsOfAWin) {
    startWithRipePresent();
    startWith([](GameDM& save) { save.setGetStageStarNewBit(1, 1, 0b111); });
    waitFor(present() && enabled());
    EXPECT_TRUE(menusAreOn());
}

TEST_F(PresentTest, ATinyAmountCountsDownToo) {
    const TempFolder tables;
    tables.write("db_enemy", "1\t一郎\t一\t1\t80\t5\n2\t二郎\t二\t1\t80\t7\n");
    options.assetFolders = {tables.path()};
    startWithRipePresent();
    press("btn_pickup.png");
    forgetEvents();
    collect();
    EXPECT_EQ(getMoM()->getMoney(), 7);
    EXPECT_THAT(sounds(), Contains("se_count.mp3").Times(7));
}

TEST_F(PresentTest, ItsPointsWaitForTheTimerThatEndsIt) {
    startWithRipePresent();
    // Folders at every name that a write of the timer's file may take for the new file: only that file fails.
    const std::string timers = dataFolder.path(KeyValueStore::kFileName);
    const auto temporary = [&](int number) { return timers + ".tmp" + (number > 0 ? std::to_string(number) : ""); };
    for (int number = 0; number < 16; ++number) std::filesystem::create_directory(temporary(number));
    press("btn_pickup.png");
    collect();
    EXPECT_EQ(getMoM()->getMoney(), amount()) << "it plays on from memory";
    EXPECT_EQ(saved("MoneyLocal").asString(), "0") << "a restart would find the present ripe and pay it again";
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("保存できませんでした")));

    for (int number = 0; number < 16; ++number) std::filesystem::remove(temporary(number));
    game->engine().enterBackground();
    startAtMap();
    wait(2);
    EXPECT_TRUE(shows(present() && enabled(false)));
    EXPECT_EQ(getMoM()->getMoney(), amount());
}

/// On a small disk of its own, which can fill up under the game.
struct PresentOnSmallDiskTest : PresentTest {
    SmallDisk disk{dataFolder.path()};
};

TEST_F(PresentOnSmallDiskTest, OneCollectedOnAFullDiskIsPaidOnceAcrossARestart) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    startWithRipePresent();
    disk.fill();
    press("btn_pickup.png");
    collect();
    EXPECT_THAT(messages(), ElementsAre(HasSubstr("保存できませんでした")));

    // Going to the background saves what is due, the timer among it; then the game is killed.
    disk.empty();
    game->engine().enterBackground();
    startAtMap();
    wait(2);
    EXPECT_TRUE(shows(present() && enabled(false)));
    EXPECT_EQ(getMoM()->getMoney(), amount());
}

}  // namespace
}  // namespace zivrel::test
