#include "menu/MenuTest.h"

namespace zivrel::test {
namespace {

struct TutorialTest : MenuTest {
    static Query tutorial() { return ofClass("TutorialPop"); }

    /// Reads the tutorial to its end, closes it, and checks that its pages came one by one, each filling the screen.
    void read(int id, int pages) {
        SCOPED_TRACE(format("tutorial {}", id));
        for (int page = 1; page <= pages; ++page) {
            const NodeView button = waitFor(withPicture("btn_pop_tutorial*"));
            EXPECT_EQ(button.picture, page < pages ? "btn_pop_tutorial01.png" : "btn_pop_tutorial02.png");
            EXPECT_EQ(find(withPicture(format("tutorial{:02}{:02}.png", id, page))).box.x, (options.width - 852) / 2);
            tap(button.center());
            tap(button.center());
        }
        waitUntilGone(tutorial());
    }

    bool showsNoTutorial() {
        wait(kMoment);
        return !shows(tutorial());
    }
};

TEST_F(TutorialTest, TheMenuTutorialsShowOnceEach) {
    startAtMap();
    read(1, 5);
    press("btn_menu_equip.png");
    read(5, 3);
    press("btn_menu_shop01.png");
    read(6, 3);
    press("btn_menu_map.png");
    EXPECT_TRUE(showsNoTutorial()) << "the fourth waits for the first catch";
    EXPECT_FALSE(shows(withPicture("btn_map_movie.png")));

    seed([](GameDM& save) {
        countCatch(1, false);
        save.setGetStageStarNew(1, 1, 1, true);
    });
    startAtMap();
    EXPECT_TRUE(showsNoTutorial()) << "the star comes first";
    read(4, 5);

    startAtMap();
    for (const char* screen : {"btn_menu_equip.png", "btn_menu_shop01.png", "btn_menu_map.png"}) {
        EXPECT_TRUE(showsNoTutorial());
        press(screen);
    }
}

TEST_F(TutorialTest, TheCastingAndBattleTutorialsShowOnceEach) {
    seed([](GameDM& save) { save.setTutorialShow(1, true); });
    startAtMap();
    tap(stageButton(1));
    read(2, 4);
    startAt([] { gts()->toBattleScene(); });
    read(3, 3);

    for (const auto change : {&TransScenes::toFishingScene, &TransScenes::toBattleScene}) {
        startAt([&] { (gts()->*change)(); });
        wait(2);
        EXPECT_FALSE(shows(tutorial()));
    }
}

TEST_F(TutorialTest, ItCountsAsSeenFromItsLastPageOn) {
    const auto turnPages = [&](int count) {
        startAtMap();
        for (int turn = 0; turn < count; ++turn) press("btn_pop_tutorial01.png");
    };
    turnPages(3);
    tap(withPicture("btn_menu_list.png"));
    EXPECT_FALSE(shows(ofClass("ListLayer"))) << "nothing below it takes a touch";
    turnPages(4);
    startAtMap();
    EXPECT_TRUE(showsNoTutorial());
}

TEST_F(TutorialTest, TheHelpReplaysAllSixWithoutMarkingThem) {
    const std::pair<const char*, int> topics[] = {
        {"クヴァンフィッシングとは", 5}, {"男の釣り方", 4}, {"男とのバトル", 3},
        {"メニュー紹介・ヌシ", 5},       {"お着替え", 3},   {"ショップ", 3},
    };
    options.width = 852;
    startWith([](GameDM& save) { save.setTutorialShowBit(1); });
    press("btn_map_config.png");
    pressText("遊び方");
    EXPECT_FALSE(shows(guidePhoto()));

    forgetEvents();
    int id = 0;
    for (const auto& [title, pages] : topics) {
        tap(withText(title));
        read(++id, pages);
    }
    EXPECT_EQ(gdm()->getTutorialShowBit(), 1);
    std::vector<std::string> voices = sounds();
    std::erase(voices, "se_btn.mp3");
    EXPECT_THAT(voices, ElementsAre("voice_tutorial_cast.mp3", "voice_tutorial_mob.mp3", "voice_tutorial_battle.mp3",
                                    "voice_tutorial_battle_faild.mp3"));

    closePopup();
    EXPECT_FALSE(shows(ofClass("HowToPop")));
    EXPECT_TRUE(shows(ofClass("ConfigPop")));
}

}  // namespace
}  // namespace zivrel::test
