/*
 * Checks the map screen: the stars, stages and maps that unlock, the turning of pages, the video
 * that pays points, and the vignette of a man being reeled in. A test writes the state into a
 * save, starts on the map, and compares pictures, saved values and times. The menus are off while
 * new stars and unlocks play, so waitForMenus() measures how long that takes; a second
 * startAtMap() shows what was kept.
 */
#include "menu/MenuTest.h"

namespace zivrel::test {
namespace {

constexpr int kVideoWait = 900;

struct MapTest : MenuTest {
    /// 0 while two are in view.
    static int mapInView() {
        const auto maps = pictures(withPicture("map_area*"));
        // The two characters after the prefix are the map's number: "05" gives 5. No map in view
        // also gives 0.
        return maps.size() == 1 ? std::stoi(maps[0].substr(std::string("map_area").size(), 2)) : 0;
    }

    /// The stage's slots from the left: a lit star is '*', a lit boss star 'B', and an empty slot '-'.
    static std::string stars(int stage) {
        // Keyed by the rounded x, so that walking through it gives the slots from left to right.
        std::map<long, char> slots;
        for (const NodeView& star : findAll(withPicture("icon_get*") && within(stageButton(stage)))) {
            const bool lit = star.picture->ends_with("_on.png");
            slots[std::lround(star.center().x)] = !lit ? '-' : *star.picture == "icon_get_on.png" ? '*' : 'B';
        }
        std::string row;
        for (const auto& [x, look] : slots) row += look;
        return row;
    }

    static Query lockOf(int stage) { return withPicture("btn_map_state01.png") && within(stageButton(stage)); }
    double waitForMenus() { return waitUntil(menusAreOn, "the menus"); }
};

TEST_F(MapTest, NewStarsPlayInOrderAreSavedAndGiveTheMenusBack) {
    struct Case {
        const char* what;
        int map;
        int won;
        int fresh;
        const char* after;
        double seconds;
    };
    // Bits 0 to 2 of won and fresh are the men, bit 3 is the boss. Stars fill the slots from the
    // left whichever man's bit is set, so 0b0100 gives "*--". The times add up: 1 second for the
    // first star, 0.2 for each further man, 1 for the boss slot to open and 1 for the boss, so
    // everybody takes 1 + 0.4 + 1 + 1 = 3.4. Men won before play nothing: 0b0111 with 0b1011
    // leaves the boss alone, 1 second.
    const Case cases[] = {
        {"the first man, whichever he is", 1, 0b0000, 0b0100, "*--", 1.0},
        {"two men at once", 1, 0b0000, 0b0101, "**-", 1.2},
        {"the third man opens the boss slot", 1, 0b0011, 0b0100, "***-", 2.0},
        {"the third man and the boss", 1, 0b0011, 0b1100, "***B", 3.0},
        {"everybody at once", 1, 0b0000, 0b1111, "***B", 3.4},
        {"the boss alone", 1, 0b0111, 0b1000, "***B", 1.0},
        {"more new stars than slots", 1, 0b0111, 0b1011, "***B", 1.0},
        {"the last man", 6, 0b0000, 0b0001, "*", 1.0},
    };
    for (const Case& win : cases) {
        SCOPED_TRACE(win.what);
        startWith([&](GameDM& save) {
            save.setUnlockMap(MAX_MAP);
            save.setMapNow(win.map);
            save.setGetStageStarBit(win.map, 1, win.won);
            save.setGetStageStarNewBit(win.map, 1, win.fresh);
        });
        EXPECT_NEAR(waitForMenus(), win.seconds, 0.1);
        EXPECT_EQ(stars(1), win.after);
        // The new stars join the old ones: 0b0011 and 0b1100 are saved as 0b1111.
        EXPECT_EQ(saved(format("GetStageStar{}1", win.map)).asInt(), win.won | win.fresh);

        startAtMap();
        EXPECT_TRUE(menusAreOn());
        EXPECT_EQ(stars(1), win.after);
    }
}

TEST_F(MapTest, AStageUnlocksAfterTheStarsAndKeepsItsNewMarkUntilPlayed) {
    const Query newMark = withPicture("icon_new_stage.png");
    startWith([](GameDM& save) {
        save.setGetStageStarBit(1, 1, 0b011);
        save.setGetStageStarNewBit(1, 1, 0b100);
        save.setUnlockStageNew(1, 2, true);
        save.setUnlockStageEvent(2);
    });
    // A press while the star plays must be lost; otherwise the stage would start and the map would
    // go.
    tap(stageButton(1));
    waitUntilGone(lockOf(2));
    EXPECT_EQ(stars(1), "***-");
    EXPECT_FALSE(shows(newMark));
    EXPECT_NEAR(waitForMenus(), 0.7, 0.1);
    EXPECT_TRUE(shows(newMark && within(stageButton(2))));
    EXPECT_TRUE(shows(lockOf(3)));

    startAtMap();
    EXPECT_TRUE(menusAreOn());
    EXPECT_TRUE(shows(newMark));
    tap(stageButton(3));
    EXPECT_TRUE(menusAreOn()) << "a locked stage takes no press";
    tap(stageButton(2));
    EXPECT_FALSE(menusAreOn());
    // The mark goes from the save at the press, before the fishing scene is up.
    EXPECT_EQ(saved("UnlockStageNew1").asInt(), 0);
    waitFor(ofClass("FishingLayer"));
    EXPECT_EQ(gdm()->getBattleStage(), 2);
}

TEST_F(MapTest, AMapUnlocksAfterTheStarsAndIsTheHighestOnceVisited) {
    const Query nextArrow = withPicture("btn_arrow_right.png");
    const Query newMark = withPicture("icon_new01.png") && within(nextArrow);
    startWith([](GameDM& save) {
        save.setUnlockStageBit(1, 0b1111);
        save.setGetStageStarBit(1, 4, 0b011);
        save.setGetStageStarNewBit(1, 4, 0b100);
        save.setUnlockMapNew(2);
        save.setUnlockMapEvent(2);
    });
    EXPECT_TRUE(shows(newMark));
    // Neither the arrow nor a swipe may turn the page while the unlocking plays; the map in view
    // afterwards is still the first.
    tap(nextArrow);
    swipe({500, 700}, {100, 700});
    EXPECT_NEAR(waitForMenus(), 3.15, 0.15);
    EXPECT_EQ(mapInView(), 1);
    EXPECT_EQ(saved("UnlockMapEvent").asInt(), 0);
    // The unlocking uses up its event but does not raise the highest map; the visit below does
    // that, from 1 to 2.
    EXPECT_EQ(saved("UnlockMap").asInt(), 1);

    press("btn_arrow_right.png");
    EXPECT_EQ(mapInView(), 2);
    EXPECT_FALSE(shows(newMark));
    EXPECT_TRUE(shows(nextArrow && enabled(false)));
    EXPECT_EQ(saved("UnlockMap").asInt(), 2);
    EXPECT_EQ(saved("UnlockMapNew").asInt(), 0);
}

TEST_F(MapTest, MarksThatCannotBePlayedStillGiveTheMenusBack) {
    // An unlock of stage 9, a current map beyond the unlocked ones, and a new star that is among
    // those already won. Each must be passed over, or the menus would stay off.
    const std::function<void(GameDM&)> damages[] = {
        [](GameDM& save) { save.setUnlockStageEvent(9); },
        [](GameDM& save) { save.setMapNow(5); },
        [](GameDM& save) {
            save.setGetStageStarBit(1, 1, 0b1111);
            save.setGetStageStarNewBit(1, 1, 0b0001);
        },
    };
    for (const auto& damage : damages) {
        startWith([&](GameDM& save) {
            save.setInitMainData();
            damage(save);
        });
        EXPECT_TRUE(menusAreOn());
        EXPECT_EQ(mapInView(), 1);
    }
}

TEST_F(MapTest, PagesTurnByArrowAndByADragFromAnywhere) {
    startWith([](GameDM& save) { save.setUnlockMap(MAX_MAP); });
    EXPECT_FALSE(shows(withPicture("btn_arrow_left.png")));
    const auto dragBy = [&](Vec2 from, float distance) {
        swipe(from, from + Vec2(distance, 0));
        wait(2 * kMoment);
    };

    // The least distance that turns a page lies between 150 and 170.
    dragBy({320, 1030}, -150);
    EXPECT_EQ(mapInView(), 1) << "too short a drag";
    dragBy({320, 1030}, -170);
    EXPECT_EQ(mapInView(), 2);
    dragBy(find(stageButton(1)).center(), -170);
    EXPECT_EQ(mapInView(), 3) << "from a stage button";
    dragBy(find(withPicture("btn_arrow_right.png")).center(), -170);
    EXPECT_EQ(mapInView(), 4) << "from an arrow";
    dragBy(find(withPicture("btn_arrow_left.png")).center(), 170);
    press("btn_arrow_left.png");
    EXPECT_EQ(mapInView(), 2);
    for (int map = 3; map <= MAX_MAP; ++map) press("btn_arrow_right.png");
    EXPECT_FALSE(shows(withPicture("btn_arrow_right.png")));

    press("btn_menu_list.png");
    startAtMap();
    EXPECT_EQ(mapInView(), MAX_MAP) << "the map is remembered";
}

TEST_F(MapTest, AStagePressedWhileThePageTurnsIsPlayedOnItsOwnMap) {
    startWith([](GameDM& save) {
        save.setUnlockMap(MAX_MAP);
        save.setMapNow(5);
        save.setUnlockStageBit(5, 0b1111);
    });
    // The page is turning towards map 6 when the stage is tapped, but the button belongs to map 5,
    // and that is the map to be played.
    tap(withPicture("btn_arrow_right.png"));
    tap(stageButton(4));
    ASSERT_FALSE(menusAreOn());
    waitFor(ofClass("FishingLayer"));
    settle();
    EXPECT_EQ(gdm()->getMapNow(), 5);
    EXPECT_EQ(gdm()->getBattleStage(), 4);
}

TEST_F(MapTest, TheVideoPaysTheBestCatchAndThenWaitsAQuarterOfAnHour) {
    const Query video = withPicture("btn_map_movie.png");
    startWith([](GameDM& save) {
        save.setMensGetCount(1, 3);
        save.setMensNusiGetCount(2, 1);
    });
    // The boss caught once counts for more than the man caught three times.
    const int reward = ParamLoader::getEnemyNusiInfo(2).points;
    tap(video);
    EXPECT_FALSE(menusAreOn());
    EXPECT_EQ(music(), "");
    endVideo(true);
    EXPECT_TRUE(menusAreOn());
    EXPECT_EQ(music(), "bgm_main001.mp3");
    EXPECT_EQ(pointsOnBar() + " pt", pointsText(reward));
    waitFor(withText("動画視聴ありがとうございます\n" + pointsText(reward) + "ゲットしました！"));
    EXPECT_FALSE(shows(video));

    // 870 seconds are too few and 900 enough. The button is looked for after a fresh start on the
    // map.
    game->clock()->shiftWall(kVideoWait - 30);
    startAtMap();
    EXPECT_FALSE(shows(video));
    game->clock()->shiftWall(30);
    startAtMap();
    tap(video);
    // A video broken off pays nothing and shows no message, yet the wait starts again.
    endVideo(false);
    wait(2 * kMoment);
    EXPECT_TRUE(menusAreOn());
    EXPECT_FALSE(shows(video));
    EXPECT_FALSE(shows(ofClass("MessagePop")));
    EXPECT_EQ(getMoM()->getMoney(), reward);
}

TEST_F(MapTest, PastTheYear2038TheVideoWaitsAQuarterOfAnHourAndNoLonger) {
    const Query video = withPicture("btn_map_movie.png");
    constexpr double kLastSecondOf32Bits = INT_MAX;
    // The clock starts 900 seconds after the saved time of INT_MAX, so the wait is just over and
    // the button is there.
    options.clock = kLastSecondOf32Bits + kVideoWait;
    // What a clock held at 32 bits saved for a video after 2038.
    startWith([](GameDM& save) { save.setMovieAdTime(INT_MAX); });
    tap(video);
    endVideo(true);
    waitForMenus();
    // The new time no longer fits 32 bits, so it is read back as a long long.
    EXPECT_GT(saved("MovieAdTime").asLongLong(), INT_MAX);

    game->clock()->shiftWall(kVideoWait - 30);
    startAtMap();
    EXPECT_FALSE(shows(video));
    game->clock()->shiftWall(30);
    startAtMap();
    EXPECT_TRUE(shows(video && enabled()));
}

TEST_F(MapTest, WithoutAVideoThePlayerIsToldAndMayTryAgain) {
    options.services = false;
    startWith();
    tap(withPicture("btn_map_movie.png"));
    EXPECT_THAT(messages(), ElementsAre("現在動画広告を利用できません"));
    EXPECT_TRUE(shows(withPicture("btn_map_movie.png") && enabled()));
    EXPECT_EQ(gdm()->getMovieAdTime(), 0);
    EXPECT_EQ(music(), "bgm_main001.mp3");
}

TEST_F(MapTest, TheVignetteReelsInOnlyNormalMenWhoWereWon) {
    const Query man = withPicture("chara_enemy*");
    // A boss catch alone brings nobody into the vignette.
    startWith([](GameDM& save) { save.setMensNusiGetCount(1, 1); });
    wait(5);
    EXPECT_FALSE(shows(man));
    EXPECT_TRUE(shows(withPicture("chara_main00106.png")));

    startWith([](GameDM& save) {
        save.setMensGetCount(7, 1);
        save.setEquipCostume(3);
    });
    waitFor(man);
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_THAT(pictures(man), ElementsAre("chara_enemy_body00700.png", "chara_enemy_head00700.png"));
        wait(2.6);
        // Comes to 550 - 208 = 342: from 550, he has gone 1.6 thirds of 390 to the left.
        EXPECT_NEAR(find(man).center().x, 320 + 230 - 390 * 1.6 / 3, 5);
        EXPECT_TRUE(shows(withPicture("chara_main00304.png")));
        EXPECT_TRUE(shows(withPicture("chara_enemy_head00703.png")));
        waitUntilGone(man);
        EXPECT_NEAR(waitUntil([&] { return bool(shows(man)); }), 2, 0.05);
    }
}

}  // namespace
}  // namespace zivrel::test
