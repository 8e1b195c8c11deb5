/*
 * Tests the skill tab of the equipment scene by touching it as a player would and reading the
 * outcome from the save, the screen and the sounds. The fixture writes the owned skills into the
 * save before the scene opens, then queries find the list cells, the three slots and the tile
 * under the finger. The expectations count on a starting save with skill 1 in the first slot and
 * the other two empty.
 */
#include "ScreenTest.h"
#include "engine/input/TouchDispatcher.h"

namespace zivrel::test {
namespace {

class SkillSlotTest : public ScreenTest {
protected:
    void openWithSkills(int count) {
        open(SceneType::Equip, [count](GameDM& save) {
            for (int id = 1; id <= count; ++id) save.setGetSkill(id, true);
        });
    }

    void openSkillTab(int count = 3) {
        openWithSkills(count);
        press(skillTab());
        // Drops the sounds made while opening, so that a test can compare the exact list of what
        // its own drags play.
        forgetEvents();
    }

    // Slots 1 to 3 in order as the save has them; 0 stands for an empty slot.
    std::vector<int> savedSlots() const {
        return {savedNumber("EquipSkill1"), savedNumber("EquipSkill2"), savedNumber("EquipSkill3")};
    }

    /// Straight up out of the list, and from there to the slot.
    void dragToSlot(int skill, int number) {
        const Vec2 from = find(cell(skill)).center();
        drag(from, from + Vec2{0, 120});
        // Goes level with the target below the row of slots first. A slanted path could touch
        // another slot, and the first one touched takes the skill.
        touches().move({slot(number).x, 550});
        touches().move(slot(number));
        lift(slot(number));
    }

    // The slots are 200 apart around the middle of the screen: number 1 is at the centre minus
    // 200, number 2 at the centre, number 3 at the centre plus 200.
    static Vec2 slot(int number) { return {visibleSize().width / 2 + 200 * (number - 2), 756}; }
    static Query skillTab() { return withPicture("btn_equip_skill.png"); }
    static Query costumeTab() { return withPicture("btn_equip_costume.png"); }
    static Query tile(int skill) { return withPicture(format("icon_skil_name{:02}.png", skill)); }
    // The same picture also appears in the slots and under the finger, so the class is needed to
    // pick out the list entry.
    static Query cell(int skill) { return tile(skill) && ofClass("SkillCustomButton"); }
    // Asks for the sprite inside the holder, so a holder without a picture does not count as a
    // drag. Two can match while an earlier tile is still flying back.
    static Query dragged() { return ofClass("Sprite") && within(ofClass("EquipSkillIconImage") && withTag(7)); }
    static Query infoPopup() { return ofClass("EquipeSkillInfoPop"); }
};

TEST_F(SkillSlotTest, SkillsAreDraggedFromTheListIntoEmptyAndFilledSlots) {
    openSkillTab();
    dragToSlot(2, 3);
    EXPECT_THAT(savedSlots(), ElementsAre(1, 0, 2));
    EXPECT_THAT(sounds(), ElementsAre("se_land.mp3"));
    EXPECT_EQ(find(tile(2) && within(ofClass("EquipSkillDragLayer"))).center(), slot(3));
    EXPECT_TRUE(shows(tile(2) && within(ofClass("EquipSkillIconImage") && withTag(14)))) << "the small slot follows";

    dragToSlot(2, 2);
    EXPECT_THAT(savedSlots(), ElementsAre(1, 0, 2)) << "a skill cannot be in two slots";

    dragToSlot(3, 1);
    EXPECT_THAT(savedSlots(), ElementsAre(3, 0, 2));
    // Skill 3 has pushed skill 1 out of its slot, so the list must offer skill 1 again.
    EXPECT_TRUE(shows(cell(1) && enabled()));
    EXPECT_EQ(findAll(withPicture("flame_equip_skill_now.png")).size(), 2u);
    EXPECT_FALSE(shows(dragged()));
    EXPECT_FALSE(shows(infoPopup()));
}

TEST_F(SkillSlotTest, DraggingBetweenSlotsMovesOrExchanges) {
    openSkillTab();
    swipe(slot(1), slot(2));
    EXPECT_THAT(savedSlots(), ElementsAre(0, 1, 0));

    swipe(slot(1), slot(2));
    EXPECT_THAT(savedSlots(), ElementsAre(0, 1, 0)) << "an empty slot has nothing to pick up";

    dragToSlot(3, 3);
    // The way from slot 3 to slot 1 crosses slot 2. From 0, 1, 3 the exchange there gives 0, 3, 1,
    // and slot 1 stays empty although the finger goes on to it.
    swipe(slot(3), slot(1));
    EXPECT_THAT(savedSlots(), ElementsAre(0, 3, 1)) << "the first slot on the way takes it, and only once";

    swipe(slot(2), slot(2) + Vec2{10, 10});
    dragToSlot(2, 1);
    EXPECT_THAT(savedSlots(), ElementsAre(2, 3, 1)) << "a released slot drag leaves nothing behind";
}

TEST_F(SkillSlotTest, TheListScrollsSidewaysAndOnlyAPullOfMoreThanFiftyDrags) {
    openSkillTab(MAX_SKILL);
    EXPECT_TRUE(shows(withPicture("flame_equip_skill_shop.png")));
    const Vec2 start = find(cell(14)).center();

    drag(start, start + Vec2{200, 0});
    // This point is 100 above the start, twice the pull that normally begins a drag, but the touch
    // has already become a scroll.
    touches().move(start + Vec2{330, 100});
    EXPECT_FALSE(shows(dragged())) << "a scroll does not turn into a drag";
    wait(0.3);
    lift(start + Vec2{330, 100});
    EXPECT_FALSE(shows(infoPopup()));
    EXPECT_GT(find(cell(14)).box.center().x, start.x + 300);

    const Vec2 from = find(cell(12)).center();
    drag(from, from + Vec2{0, 50});
    EXPECT_FALSE(shows(dragged()));
    touches().move(from + Vec2{0, 50.5f});
    EXPECT_THAT(pictures(dragged()), ElementsAre("icon_skil_name12.png"));
    touches().move(slot(3));
    // The finger is still down here: a slot takes the skill on contact, not on release.
    EXPECT_THAT(savedSlots(), ElementsAre(1, 0, 12));
}

TEST_F(SkillSlotTest, AReleasedTileFliesBackToItsOwnCell) {
    options.width = 852;
    openSkillTab(2);
    const Vec2 home = find(cell(2)).center();
    swipe(home, home + Vec2{0, 200});
    Vec2 last;
    waitUntil([&] {
        const auto view = findFront(dragged());
        // Keeps the position from the last check that still found the tile; once it is gone there
        // is nothing left to measure.
        if (view) last = view->center();
        return !view;
    });
    EXPECT_LT((last - home).length(), 30);
    EXPECT_THAT(savedSlots(), ElementsAre(1, 0, 0));
}

TEST_F(SkillSlotTest, ADragBegunWhileTheLastTileFliesBackMovesItsOwnTile) {
    openSkillTab();
    const Vec2 second = find(cell(2)).center();
    const Vec2 third = find(cell(3)).center();
    swipe(second, second + Vec2{0, 200});
    // The short drag begins the second pull before the first tile is home, which the count of two
    // below confirms. The finger stays down for the move to the slot.
    drag(third, third + Vec2{0, 150}, 0.05);
    ASSERT_EQ(findAll(dragged()).size(), 2u);
    EXPECT_EQ(find(dragged() && tile(3)).center(), third + Vec2(0, 150));

    wait(0.3);
    touches().move(slot(2));
    EXPECT_THAT(savedSlots(), ElementsAre(1, 3, 0));
    EXPECT_FALSE(shows(dragged()));
}

TEST_F(SkillSlotTest, ACancelledTouchEndsTheDragAndTheNextOneWorks) {
    openSkillTab();
    // Covers both origins of a drag, a filled slot and a list cell. Skill 1 must be back in slot 1
    // afterwards, as the last expectation shows.
    for (const Vec2 from : {slot(1), find(cell(2)).center()}) {
        drag(from, {from.x, 560});
        ASSERT_TRUE(shows(dragged()));
        touches().cancel();
        wait(0.3);
        EXPECT_FALSE(shows(dragged()));
    }
    dragToSlot(2, 2);
    EXPECT_THAT(savedSlots(), ElementsAre(1, 2, 0));
}

TEST_F(SkillSlotTest, LeavingTheTabWhileTheSlotsSlideInTakesThemAway) {
    openWithSkills(3);
    tap(skillTab());
    // Comes while the lists are still moving, so it must have no effect; the same tap is repeated
    // after the wait and then counts.
    tap(costumeTab());
    EXPECT_TRUE(shows(skillTab() && enabled(false))) << "tabs rest while the lists change places";
    wait(0.37);
    tap(costumeTab());
    ASSERT_TRUE(shows(costumeTab() && enabled(false)));

    // The skill list can still be reached for a moment; that must not leave a drag hanging.
    const Vec2 leaving = find(cell(2)).center();
    swipe(leaving, leaving + Vec2{0, 100}, 0.05);
    wait(1);
    EXPECT_FALSE(shows(withPicture("flame_skill_set01.png")));
    EXPECT_FALSE(shows(withPicture("icon_guide_skill.png")));

    press(skillTab());
    dragToSlot(2, 2);
    EXPECT_THAT(savedSlots(), ElementsAre(1, 2, 0));
}

TEST_F(SkillSlotTest, ATouchOnASmallSlotOrACellExplainsTheSkillUntilTheNextTouch) {
    openWithSkills(MAX_SKILL);
    const auto expectExplained = [&](int id) {
        const SKILL_INFO skill = ParamLoader::getSkillInfo(id);
        EXPECT_THAT(texts(within(infoPopup())), ElementsAre(skill.name, "【効果】", skill.comment));
        EXPECT_TRUE(shows(withPicture(format("icon_shop_skill_type{:02}.png", skill.type))));
        expectTextFits(withPicture("pop_s.png"));
        // The touch that closes the popup is used up by it: the loop below goes on pressing skill
        // cells without choosing the skill tab again.
        tap(costumeTab());
        EXPECT_FALSE(shows(infoPopup()));
    };
    press(tile(1));
    expectExplained(1);

    press(skillTab());
    for (int id = MAX_SKILL; id >= 2; --id) {
        press(cell(id));
        expectExplained(id);
        // Pulls the list 165 to the right to bring lower numbers into reach. Skill 1 is left out
        // of the loop because its small slot was tried above.
        drag({100, 375}, {265, 375});
        wait(0.3);
        lift({265, 375});
    }
}

}  // namespace
}  // namespace zivrel::test
