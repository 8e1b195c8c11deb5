/*
 * Plays the costume list of the equip screen with touches and checks what is drawn, heard and
 * saved. Tests seed a save through the function given to open(), then address nodes by class,
 * picture or tag with the fixture's queries. A touch saves at once but then locks the list for two
 * seconds, so the waits decide whether the next touch counts. Layout tests compare cell positions
 * with values worked out from the pitch, and the last test follows the lists into the shop.
 */
#include "ScreenTest.h"
#include "equip_shop/equip/EquipScrollview.h"

namespace zivrel::test {
namespace {

class CostumeTest : public ScreenTest {
protected:
    /// Costumes 1 to `count`, and no others.
    static void own(GameDM& save, int count) {
        // Flags above the count are written as false too, so nothing owned in an earlier seed
        // remains: with 2, costumes 1 and 2 are set and 3 to MAX_COSTUME cleared.
        for (int id = 1; id <= MAX_COSTUME; ++id) save.setGetCostume(id, id <= count);
    }

    // List cells are tagged from 10 upwards: costume 1 has tag 10, costume 9 has tag 18.
    static Query listed(int costume) { return ofClass("EquipCostumeIcon") && withTag(9 + costume); }
    static Query cell(int costume) { return withPicture("flame_equip_costume.png") && within(listed(costume)); }
    static Query wornMark() { return withPicture("flame_equip_costume_now.png"); }
    static Query cleaningButton() { return withPicture("flame_equip_costume_cleaning.png"); }
    static Query panel() { return withPicture("flame_equip_status.png"); }
    // front() needs at least one picture, so the heroine must be on screen when this is called.
    static std::string heroine() { return pictures(within(ofClass("EquipChara"))).front(); }
    static COSTUME_INFO info(int costume) { return ParamLoader::getCostumeInfo(costume); }
};

TEST_F(CostumeTest, ATouchPutsTheCostumeOnAndLocksTheListForTwoSeconds) {
    open(SceneType::Equip, [](GameDM& save) {
        own(save, 3);
        save.setCostumeStress(2, 5);
    });
    // Stress counts up from 0, while the bar and panel show what is left: a stress of 5 reads as
    // capacity - 5.
    const int capacity = info(2).stressMax;

    tap(cell(2));
    EXPECT_EQ(savedNumber("EquipCostume"), 2);
    EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3", "se_equip01.mp3"));
    EXPECT_TRUE(shows(statusBar(format("{}/{}", capacity - 5, capacity))));
    EXPECT_THAT(texts(within(panel())), Contains(info(1).name)) << "the effect hides the change for a moment";

    // Long enough for the panel to change, yet well inside the lock, so the touch on costume 1
    // below must change nothing.
    wait(0.6);
    EXPECT_THAT(texts(within(panel())),
                ElementsAre(info(2).name, std::to_string(info(2).charm), format("{} / {}", capacity - 5, capacity)));
    EXPECT_THAT(heroine(), testing::StartsWith("chara_main002"));
    tap(cell(1));
    EXPECT_EQ(savedNumber("EquipCostume"), 2);

    // With the 0.6 seconds above, 2.1 have passed since the touch, just beyond the lock.
    wait(1.5);
    EXPECT_EQ(findAll(wornMark()).size(), 1u);
    EXPECT_TRUE(shows(wornMark() && within(listed(2))));
    // The worn costume's own cell stays disabled after the lock, while the others take touches
    // again.
    EXPECT_TRUE(shows(cell(2) && enabled(false)));
    tap(cell(1));
    EXPECT_EQ(savedNumber("EquipCostume"), 1);
}

TEST_F(CostumeTest, DuringTheLockOnlyTheCleaningButtonsWork) {
    open(SceneType::Equip, [](GameDM& save) {
        own(save, 2);
        // Stress at its maximum gives the cell the cleaning button that the last step presses.
        save.setCostumeStress(2, info(2).stressMax);
    });
    tap(find(cell(2)).center() + Vec2{0, 80});  // Above its cleaning button.
    ASSERT_EQ(savedNumber("EquipCostume"), 2);
    // This press waits 0.6 seconds, so the cleaning button below is still pressed during the
    // two-second lock.
    press(withPicture("flame_equip_costume_shop.png"));
    EXPECT_FALSE(shows(ofClass("ShopLayer")));
    press(cleaningButton());
    EXPECT_TRUE(shows(ofClass("FishingCleanPop")));
}

TEST_F(CostumeTest, TheHeroineStandsAndWalksInTurn) {
    open(SceneType::Equip);
    std::vector<std::string> poses;
    for (int frame = 0; frame < 150; ++frame, runFrame()) {
        // A pose is noted when it differs from the last one, so the list holds the order of the
        // poses and not how long each stood.
        if (poses.empty() || poses.back() != heroine()) poses.push_back(heroine());
    }
    EXPECT_THAT(
        poses, ElementsAre("chara_main00100.png", "chara_main00101.png", "chara_main00102.png", "chara_main00100.png"));
}

TEST_F(CostumeTest, ACleaningRefreshesCellPanelAndBarAndLeavesOtherCostumesWornOut) {
    open(SceneType::Equip, [](GameDM& save) {
        own(save, 2);
        // Costume 1 is the one worn, so its cleaning must show in panel and bar too, while costume
        // 2 must stay worn out.
        for (int id : {1, 2}) save.setCostumeStress(id, info(id).stressMax);
        // The 7 points left over show afterwards that the price was taken exactly once.
        save.setMoneyLocal(info(1).cleaningPrice + 7);
    });
    const int capacity = info(1).stressMax;
    // An exhausted costume reads "00" and not "0".
    EXPECT_THAT(texts(within(listed(1))), Contains(format("00/{}", capacity)));
    // The worn costume's button sits 50 points lower than that of the other cell.
    EXPECT_EQ(find(cleaningButton() && within(listed(1))).center().y,
              find(cleaningButton() && within(listed(2))).center().y - 50);

    press(cleaningButton() && within(listed(1)));
    tap(withText("クリーニング"));
    waitUntilGone(ofClass("FishingCleanPop"));

    EXPECT_EQ(savedNumber("CostumeStress1"), 0);
    EXPECT_THAT(texts(within(listed(1))), Contains(format("{0}/{0}", capacity)));
    EXPECT_THAT(texts(within(panel())), Contains(format("{0} / {0}", capacity)));
    EXPECT_THAT(texts(within(ofClass("MenuLayer"))), ElementsAre("7", format("{0}/{0}", capacity)));
    EXPECT_FALSE(shows(cleaningButton() && within(listed(1))));
    EXPECT_TRUE(shows(cleaningButton() && within(listed(2))));
}

TEST_F(CostumeTest, TheScreenCannotBeLeftBetweenAVideoAndTheEndOfItsCleaning) {
    open(SceneType::Equip, [](GameDM& save) { save.setCostumeStress(1, info(1).stressMax); });
    const Query toMap = withPicture("btn_menu_map.png");
    press(cleaningButton());
    tap(withText("動画を見てクリーニング"));
    // Leaving is tried twice, during the video and again once it has ended but the popup is still
    // there. Neither may take the player off the screen.
    press(toMap);
    game->host().endVideo(true);
    press(toMap);
    waitUntilGone(ofClass("FishingCleanPop"));
    EXPECT_EQ(savedNumber("CostumeStress1"), 0);

    // The same button must work now; otherwise a button that is simply dead would pass the checks
    // above.
    press(toMap);
    EXPECT_FALSE(shows(ofClass("EquipLayer")));
}

TEST_F(CostumeTest, TheListOpensAtTheWornCostumeAndASwipePutsNothingOn) {
    open(SceneType::Equip, [](GameDM& save) {
        own(save, MAX_COSTUME);
        save.setEquipCostume(9);
    });
    // The cell's left edge lies at 202 and half a pitch is 121, which puts its centre at 323.
    EXPECT_FLOAT_EQ(find(cell(9)).box.center().x, 202 + 121);

    // The swipe starts on costume 10, which is owned, so a swipe mistaken for a touch would save
    // 10 instead of 9. Of its 300 points, up to 50 may go by without moving the list.
    const Vec2 from = find(cell(10)).center();
    swipe(from, from - Vec2{300, 0});
    EXPECT_LT(find(cell(10)).center().x, from.x - 250);
    EXPECT_EQ(savedNumber("EquipCostume"), 9);
}

TEST_F(CostumeTest, TheListOpensAtTheWornCostumeAsFarAsItsEndsAllow) {
    struct Case {
        int width;
        int owned;
        int worn;
        float wornCenter;
    };
    constexpr float kPitch = EquipScrollview::kCostumePitch;
    constexpr float kAtHome = 202 + kPitch / 2;  // The worn cell opens 202 points in, its neighbour before it.
    // The shop cell fills the last pitch, so the last costume's centre lies one and a half pitches
    // before the edge: 852 - 363 = 489 for a pitch of 242.
    constexpr float kAtRightEnd = 852 - kPitch - kPitch / 2;
    constexpr float kShortRowLeft = (852 - 3 * kPitch) / 2;  // Two costumes and the shop, centred.
    // With a pitch of 242, a last costume at 202 is followed by the shop cell up to 202 + 484 =
    // 686. That covers a width of 640, so it opens there, but leaves a gap at 852, where the list
    // stops at its right end instead. Costume 1 of three stops at the left end in the same way.
    constexpr Case kCases[] = {
        {640, 2, 2, kAtHome},
        {640, 18, 18, kAtHome},
        {852, 18, 9, kAtHome},
        {852, 3, 1, kPitch / 2},
        {852, 3, 3, kAtRightEnd},
        {852, 18, 18, kAtRightEnd},
        {852, 2, 1, kShortRowLeft + kPitch / 2},
        {852, 2, 2, kShortRowLeft + kPitch * 1.5f},
    };
    for (const auto& [width, owned, worn, wornCenter] : kCases) {
        SCOPED_TRACE(format("{} costumes at width {}, costume {} worn", owned, width, worn));
        // The previous game has to go first, so that the next one starts at the new width.
        game.reset();
        options.width = width;
        open(SceneType::Equip, [=](GameDM& save) {
            own(save, owned);
            save.setEquipCostume(worn);
        });
        const NodeView wornCell = find(cell(worn));
        EXPECT_FLOAT_EQ(wornCell.box.center().x, wornCenter);

        // A row that fits has a view of its own width, so it shows every cell whole.
        const float rowLeft = wornCell.box.center().x - (worn - 0.5f) * kPitch;
        // The shop cell counts as one more pitch. Two costumes with a row starting at 63 end at 63
        // + 3 * 242 = 789.
        const float rowRight = rowLeft + (owned + 1) * kPitch;
        EXPECT_LE(rowLeft, wornCell.clip.x) << "a gap on the left";
        EXPECT_GE(rowRight, wornCell.clip.right()) << "a gap on the right";
    }
}

TEST_F(CostumeTest, EveryCostumeCanBeWornAndFitsItsCellAndThePanel) {
    open(SceneType::Equip, [](GameDM& save) { own(save, MAX_COSTUME); });
    // Costume 1 is worn from the start, so the round begins with 2.
    for (int id = 2; id <= MAX_COSTUME; ++id) {
        const Vec2 from = find(cell(id)).center();
        // Brings the cell's left edge to 100, as far as the end of the list allows: a cell at 444
        // is dragged 344 to the left.
        const Vec2 to = from - Vec2{find(cell(id)).box.x - 100, 0};
        drag(from, to);
        wait(0.3);
        lift(to);
        tap(cell(id));
        // Outlasts the two-second lock, without which the touch on the next costume would be
        // ignored.
        wait(2.1);
        ASSERT_EQ(savedNumber("EquipCostume"), id);
        expectTextFits(cell(id));
        expectTextFits(panel());
    }
}

TEST_F(CostumeTest, EachListEndsWithTheWayToItsTabOfTheShop) {
    open(SceneType::Equip);
    press(withPicture("flame_equip_costume_shop.png"));
    // The tab that is open is the disabled one, so this tells which tab the shop came up with.
    EXPECT_TRUE(shows(withPicture("btn_shop_costume.png") && enabled(false)));

    press(withPicture("btn_menu_equip.png"));
    press(withPicture("btn_equip_skill.png"));
    press(withPicture("flame_equip_skill_shop.png"));
    EXPECT_TRUE(shows(withPicture("btn_shop_skill.png") && enabled(false)));
    EXPECT_TRUE(shows(withText(ParamLoader::getSkillInfo(2).name)));
    EXPECT_FALSE(shows(ofClass("EquipLayer")));
}

}  // namespace
}  // namespace zivrel::test
