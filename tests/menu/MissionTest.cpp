#include "menu/MenuTest.h"

namespace zivrel::test {
namespace {

struct MissionTest : MenuTest {
    MissionTest() {
        std::string table = "1\t男\t300\t2\t3\n2\tヌシ\t2000\t3\t1\n3\t日数\t1000\t1\t1\n4\t謎\t5\t9\t0\n";
        for (int id = 5; id <= MAX_MISSION; ++id)
            table += format("{}\t遠い目標\t9\t2\t{}\n", id, id == MAX_MISSION ? 50 : 999);
        tables.write("db_mission", table);
        options.assetFolders = {tables.path()};
    }

    static Query row(int id) { return withTag(100 + id) && within(ofClass("MissionScroll")); }
    static Query getButton(int id) { return withPicture("btn_mission_get.png") && within(row(id)); }
    static std::vector<std::string> badge() { return texts(within(withPicture("badge_map_mail.png"))); }

    TempFolder tables;
};

TEST_F(MissionTest, RowsShowProgressAndOfferWhatIsAchieved) {
    startWith([](GameDM& save) {
        save.setMensGetCount(1, 4);
        save.setMensGetCount(MAX_MENS, 1);
    });
    EXPECT_THAT(badge(), ElementsAre("2"));
    press("btn_map_mail.png");
    EXPECT_THAT(texts(within(row(1))), ElementsAre("男", "（5 / 3）", "300 pt"));
    EXPECT_THAT(texts(within(row(2))), ElementsAre("ヌシ", "（0 / 1）", "2,000 pt"));
    EXPECT_TRUE(shows(getButton(1)));
    EXPECT_FALSE(shows(getButton(2)));
    EXPECT_TRUE(shows(getButton(3)));
    EXPECT_FALSE(shows(getButton(4))) << "an unknown condition never holds";
}

TEST_F(MissionTest, AMissionPaysOnceAndTheBadgeFollows) {
    startWith([](GameDM& save) { save.setMensNusiGetCount(MAX_MENS_NUSI, 1); });
    press("btn_map_mail.png");
    const Vec2 button = find(getButton(2)).center();
    tap(button);
    tap(button);
    EXPECT_EQ(pointsOnBar(), "2,000");
    EXPECT_THAT(badge(), ElementsAre("1"));
    EXPECT_THAT(pictures(within(row(2))), ElementsAre("icon_mission_done.png"));
    tap(getButton(3));
    EXPECT_FALSE(shows(withPicture("badge_map_mail.png")));

    startAtMap();
    EXPECT_EQ(pointsOnBar(), "3,000");
    press("btn_map_mail.png");
    EXPECT_FALSE(shows(row(2)));
    press("btn_mission_tab01_off.png");
    EXPECT_THAT(texts(within(ofClass("MissionScroll"))), ElementsAre("ヌシ", "日数"));
    press("btn_mission_tab02_off.png");
    EXPECT_TRUE(shows(row(1)));
}

TEST_F(MissionTest, ADragFromAGetButtonScrollsToTheLastMissionWithoutCollecting) {
    startWith([](GameDM& save) { save.setMensGetCount(1, 50); });
    press("btn_map_mail.png");
    const Vec2 from = find(getButton(3)).center();
    for (int swipes = 0; swipes < 5; ++swipes) swipe(from, from + Vec2(0, 400));
    EXPECT_EQ(getMoM()->getMoney(), 0);
    tapWhenReady(getButton(MAX_MISSION));
    EXPECT_EQ(getMoM()->getMoney(), 9);
}

}  // namespace
}  // namespace zivrel::test
