/*
 * Drives the collection screen through its visible pictures and texts, starting from a save that
 * each test prepares before opening it. Men are told apart by an id and a flag for one of two
 * groups, and each group has a tab and a grid of its own. The tests follow the new marks from
 * catch to first viewing, check the profile and what is passed to the host for posting, and make
 * sure that the tabs and tutorials react when they should.
 */
#include "ScreenTest.h"

namespace zivrel::test {
namespace {

class CollectionTest : public ScreenTest {
protected:
    static Query tab(bool nusi) { return withPicture(nusi ? "btn_nusi_mens.png" : "btn_normal_mens.png"); }
    static Query profile() { return withPicture("pop_list01.png"); }

    /// The frame on which his figure stands.
    static Query cell(int id, bool nusi) {
        // Expects the man's body to be the last child of the frame's first child. The picture name
        // is captured by value because the query is evaluated after this function has returned.
        const auto showsHim = [body = manBodyPicture(id, nusi)](const NodeView& frame) {
            const Node* figure = frame.node->getChildren().front();
            return figure->getChildren().back()->describe().picture == body;
        };
        // Only frames ending in 01 match. Men not won stand on frames ending in 02, so this never
        // finds a locked cell.
        return withPicture("flame_list_*01.png") && Query{manBodyPicture(id, nusi), showsHim};
    }
};

TEST_F(CollectionTest, EveryManHasHisOwnNewMarkProfileAndPosts) {
    open(SceneType::List, [](GameDM&) {
        for (const bool nusi : {false, true}) {
            for (int id = 1; id <= manCount(nusi); ++id) countCatch(id, nusi);
        }
    });

    for (const bool nusi : {false, true}) {
        // The screen opens on the first group, so its tab needs no press.
        if (nusi) press(tab(nusi));
        for (int id = 1; id <= manCount(nusi); ++id) {
            const ENEMY_INFO man = manInfo(id, nusi);
            SCOPED_TRACE(man.name);
            scrollTo(cell(id, nusi));
            expectTextFits(cell(id, nusi));
            ASSERT_TRUE(shows(badgeOn(cell(id, nusi))));
            // Checked before every man is opened: the tab keeps its mark as long as one man in the
            // group is unseen, and loses it after the last, as checked below the loop.
            EXPECT_TRUE(shows(badgeOn(tab(nusi))));

            // Clears the calls of the man before, so that entry 0 below belongs to this one.
            forgetEvents();
            press(cell(id, nusi));
            EXPECT_FALSE(shows(badgeOn(cell(id, nusi))));
            EXPECT_THAT(texts(within(profile())),
                        ElementsAre(man.name, "取得ポイント", pointsText(man.points), man.comment));
            EXPECT_THAT(pictures(within(profile())),
                        IsSupersetOf({manHeadPicture(id, nusi), format("icon_list_type{:02}.png", man.type)}));
            EXPECT_EQ(bool(shows(withPicture("chara_enemy_nusi_fire*") && within(profile()))), nusi);
            expectTextFits(profile());

            tap(withPicture("btn_list_line.png"));
            tap(withPicture("btn_list_twitter.png"));
            EXPECT_THAT(hostCalls("launchLINE").at(0).at(1).asString(), HasSubstr("【" + man.shortName + "】"));
            EXPECT_EQ(hostCalls("launchTwitter").at(0).at(1).asString(),
                      format("sns_{}{:03}", nusi ? "nusi_" : "", id));
            tap(profile());
            // Has to hold before going on, because an open profile would lie over the next cell.
            ASSERT_FALSE(shows(profile()));
        }
        EXPECT_FALSE(shows(badgeOn(tab(nusi))));
    }
}

TEST_F(CollectionTest, MenNotWonAreLockedAndASeenMarkStaysGoneAfterACrash) {
    open(SceneType::List, [](GameDM&) {
        for (int id : {2, 34}) countCatch(id, false);
    });
    EXPECT_FALSE(shows(badgeOn(tab(true))));
    // One cell to the left stands a man who has not been won; touching him opens nothing.
    tap(find(cell(2, false)).center() - Vec2{288, 0});
    EXPECT_FALSE(shows(ofClass("ListDetailPopup")));
    EXPECT_THAT(texts(within(ofClass("ListScrollView"))), ElementsAre(manInfo(2, false).name));

    scrollTo(cell(34, false));
    tap(cell(34, false));
    // Starts the game anew without leaving the screen first, so the seen mark must have been saved
    // when the cell was tapped.
    start();
    EXPECT_FALSE(hasNewMark(34, false));
    EXPECT_TRUE(hasNewMark(2, false));
}

TEST_F(CollectionTest, TabsRestWhileTheGridsSlide) {
    open(SceneType::List);
    tap(tab(true));
    // Comes while the grids are still sliding and is ignored, hence a single sound and the second
    // group's grid.
    tap(tab(false));
    wait(0.5);
    EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3"));
    EXPECT_THAT(pictures(within(ofClass("ListScrollView"))), testing::Each("flame_list_nusi02.png"));

    // After the slide the same tab works again.
    press(tab(false));
    EXPECT_TRUE(shows(withPicture("flame_list_normal02.png")));
    EXPECT_FALSE(shows(withPicture("flame_list_nusi02.png")));
}

TEST_F(CollectionTest, OnlyTheEquipmentScreenAndTheShopOpenATutorialOnTheFirstVisit) {
    // Marks every tutorial as not yet shown, so a missing one cannot be put down to an earlier
    // visit.
    open(SceneType::List, [](GameDM& save) { save.setTutorialShowBit(0); });
    EXPECT_FALSE(shows(ofClass("TutorialPop")));
    for (const auto& [screen, page] :
         {std::pair{SceneType::Equip, "tutorial0501.png"}, {SceneType::Shop, "tutorial0601.png"}}) {
        gts()->toMainMenuScene(screen);
        waitFor(withPicture(page));
    }
}

}  // namespace
}  // namespace zivrel::test
