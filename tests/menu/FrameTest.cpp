/*
 * Tries what the screens of the menu scene share: the bar with its buttons, the slide from one
 * screen to the next, the guide photo and the blinking marks. The tests start from a seeded save,
 * act by taps or by the game's own events, and then compare pictures, positions and recorded
 * sounds. A wait of 0.1 seconds looks into a running slide, kMoment looks at its result, and a
 * check without a wait asks for an immediate effect.
 */
#include <array>

#include "engine/input/TouchDispatcher.h"
#include "menu/MenuTest.h"

namespace zivrel::test {
namespace {

struct FrameTest : MenuTest {
    /// The map's popups that raise the guide photo.
    static constexpr std::array kPhotoRaisers{"btn_map_config.png", "btn_pickup.png"};

    // The plus button stands for the whole bar; menusAreOn() would not do here, as it also needs a
    // button of the map.
    static bool menusOfTheBarAreOn() { return *find(withPicture("btn_menu_plus.png")).enabled; }

    void openOnTheMap(const char* opener) {
        startWithRipePresent();
        tapWhenReady(withPicture(opener));
        wait(kMoment);
    }
};

TEST_F(FrameTest, ScreensSlideInFromTheSideOfTheirButtonAndEndExactlyInView) {
    struct Step {
        const char* button;
        const char* screen;
        bool fromRight;
        const char* music;
    };
    // The sides follow from the order map, equip, shop, list along the bar: from list to shop the
    // new screen comes from the left, from equip to shop from the right. Where no music is given,
    // the tune must simply go on.
    const Step steps[] = {
        {"btn_menu_equip.png", "EquipLayer", true, "bgm_shop.mp3"},
        {"btn_menu_list.png", "ListLayer", true, nullptr},
        {"btn_menu_shop01.png", "ShopLayer", false, nullptr},
        {"btn_menu_equip.png", "EquipLayer", false, nullptr},
        {"btn_menu_shop01.png", "ShopLayer", true, nullptr},
        {"btn_menu_map.png", "MainMapLayer", false, "bgm_main001.mp3"},
    };
    startWith();
    EXPECT_THAT(sounds(), Not(Contains("voice_menu_map.mp3")));

    for (const Step& step : steps) {
        SCOPED_TRACE(step.screen);
        // Clears the record, so that the sounds checked below belong to this step alone.
        forgetEvents();
        tapWhenReady(withPicture(step.button));
        wait(0.1);
        EXPECT_EQ(find(ofClass(step.screen)).box.x > 0, step.fromRight);
        wait(kMoment);

        EXPECT_EQ(find(ofClass(step.screen)).box.x, 0);
        // The screen that slid out must be gone from the parent, not just out of sight.
        EXPECT_EQ(find(ofClass(step.screen)).node->getParent()->getChildren().size(), 1u);
        EXPECT_THAT(pictures(withPicture("btn_menu_*") && enabled(false)), ElementsAre(step.button));
        if (step.music) {
            EXPECT_EQ(music(), step.music);
        } else {
            EXPECT_THAT(sounds(), Not(Contains(testing::StartsWith("bgm_"))));
        }
    }
    // The record was last cleared before the final step, so this voice belongs to the return to
    // the map.
    EXPECT_THAT(sounds(), Contains("voice_menu_map.mp3"));
}

TEST_F(FrameTest, TheSceneMayOpenOnAnyScreenWithItsOwnMusic) {
    struct Entry {
        SceneType screen;
        const char* layer;
        const char* button;
        const char* music;
    };
    const Entry entries[] = {
        {SceneType::Equip, "EquipLayer", "btn_menu_equip.png", "bgm_shop.mp3"},
        {SceneType::Shop, "ShopLayer", "btn_menu_shop01.png", "bgm_shop.mp3"},
        {SceneType::List, "ListLayer", "btn_menu_list.png", "bgm_shop.mp3"},
        {SceneType::MainMap, "MainMapLayer", "btn_menu_map.png", "bgm_main001.mp3"},
    };
    seed(skipTutorials);
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.layer);
        startAt([&] { gts()->toMainMenuScene(entry.screen); });
        waitFor(ofClass(entry.layer));
        waitUntil(menusOfTheBarAreOn, "the status bar");
        EXPECT_THAT(pictures(withPicture("btn_menu_*") && enabled(false)), ElementsAre(entry.button));
        EXPECT_EQ(music(), entry.music);
        EXPECT_THAT(sounds(), Not(Contains("voice_menu_map.mp3")));
    }
}

TEST_F(FrameTest, ASwitchDuringASlideIsDropped) {
    startWith();
    tap(withPicture("btn_menu_equip.png"));
    // Comes while the equip screen is still sliding in. The wait is long enough for two slides, so
    // a switch that was merely put off would show; the same event at rest then leads to the list.
    dispatchEvent(CUSTOM_EVENT_MAINMENU_REPLACE_SLIDE, ValueVector{4, 1, 1});
    wait(2 * kMoment);
    EXPECT_TRUE(shows(ofClass("EquipLayer")));

    dispatchEvent(CUSTOM_EVENT_MAINMENU_REPLACE_SLIDE, ValueVector{4, 1, 1});
    wait(kMoment);
    EXPECT_TRUE(shows(ofClass("ListLayer")));
}

TEST_F(FrameTest, TheGuidePhotoNeverOutlastsTheMap) {
    for (const char* opener : kPhotoRaisers) {
        SCOPED_TRACE(opener);
        openOnTheMap(opener);
        EXPECT_EQ(find(guidePhoto()).box.y, 0);
        tap(withPicture("btn_menu_list.png"));
        // No wait here: the photo has to be gone when the slide begins, not when it ends.
        EXPECT_FALSE(shows(guidePhoto()));
    }
}

TEST_F(FrameTest, ThePointPacksOpenInFrontOfTheGuidePhoto) {
    for (const char* opener : kPhotoRaisers) {
        SCOPED_TRACE(opener);
        openOnTheMap(opener);
        ASSERT_TRUE(shows(guidePhoto()));
        press("btn_menu_plus.png");
        EXPECT_FALSE(shows(guidePhoto()));
        EXPECT_EQ(pictures(withPicture("btn_pop_purchase.png")).size(), 5u);

        closePopup();
        EXPECT_FALSE(shows(ofClass("PurchasePop")));
        EXPECT_FALSE(shows(guidePhoto())) << "it stays down, as after the help list";
    }
}

TEST_F(FrameTest, AScreenThatSlidesAwayStartsNoVideoOrPopup) {
    for (const char* button : {"btn_map_movie.png", "btn_map_config.png"}) {
        SCOPED_TRACE(button);
        startWith();
        tap(withPicture("btn_menu_list.png"));
        // The button is already moving with its screen, so its place is taken now and touched at
        // once. A video would have set its time and stopped the music; the other popup would have
        // raised the photo.
        const Vec2 at = find(withPicture(button)).center();
        touches().down(at);
        lift(at);
        wait(kMoment);
        EXPECT_EQ(music(), "bgm_shop.mp3");
        EXPECT_EQ(gdm()->getMovieAdTime(), 0);
        EXPECT_FALSE(shows(guidePhoto()));
    }
}

TEST_F(FrameTest, APhotoCalledBackWhileItSinksStaysUp) {
    startWith();
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_SHOW);
    wait(kMoment);
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
    wait(0.1);
    dispatchEvent(CUSTOM_EVENT_TOBIRAK02_SHOW);
    wait(kMoment);
    // This second photo rests at -120; had the end of the sinking still taken effect, it would be
    // gone or lower.
    EXPECT_EQ(find(guidePhoto()).box.y, -120);
}

TEST_F(FrameTest, TheStressBlinksRedUntilTheCostumeIsCleaned) {
    // The bar shows what is left, not what is used: at 2 below the maximum it reads 2/maximum.
    startWith([](GameDM& save) { save.setCostumeStress(1, wornCostumeInfo().stressMax - 2); });
    const int capacity = wornCostumeInfo().stressMax;
    const Query nearlyWornOut = withText(format("2/{}", capacity));
    EXPECT_EQ(waitFor(nearlyWornOut).node->getColor(), color::kRed);
    EXPECT_TRUE(blinks(nearlyWornOut));

    // Cleans in the dark half of a blink, so the text has to come back at once and then stay
    // steady.
    waitUntilGone(nearlyWornOut);
    gdm()->setCostumeStress(1, 0);
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_STRESS);
    const Query clean = withText(format("{0}/{0}", capacity));
    EXPECT_EQ(find(clean).node->getColor(), color::kYellow);
    EXPECT_FALSE(blinks(clean));
}

TEST_F(FrameTest, TheBarOverTheFishingSceneHasNoButtonsAndEventsOfItsOwn) {
    startWith();
    tap(stageButton(1));
    waitFor(ofClass("FishingLayer"));
    settle();
    EXPECT_FALSE(shows(withPicture("btn_menu_*")));

    getMoM()->addMoneyLocal(1234567);
    // The plain event must leave this bar alone; the one with F in its name refreshes it.
    dispatchEvent(CUSTOM_EVENT_MAINMENU_UPDATE_MONEY);
    EXPECT_EQ(pointsOnBar(), "0");
    dispatchEvent(CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY);
    EXPECT_EQ(pointsOnBar(), "1,234,567");
}

TEST_F(FrameTest, TheMissionsAndTheShopBlinkUntilFirstPressed) {
    const Query missions = withPicture("btn_map_mail.png");
    const Query shopMark = withPicture("btn_menu_shop02.png");
    startWith([](GameDM& save) { save.initTutorialGuide(); });
    EXPECT_TRUE(blinks(missions));
    EXPECT_FALSE(blinks(shopMark)) << "the shop waits for the first catch";
    // The place is noted while the button is in view, as it cannot be found once the blink hides
    // it.
    const Vec2 place = waitFor(missions).center();
    waitUntilGone(missions);
    tap(place);
    EXPECT_TRUE(shows(ofClass("MissonDetailPop"))) << "a tap counts in the dark of a blink too";
    EXPECT_FALSE(blinks(missions));

    countCatch(1, false);
    gdm()->saveDataAll();
    startAtMap();
    EXPECT_TRUE(blinks(shopMark));
    press("btn_menu_shop01.png");
    EXPECT_FALSE(blinks(shopMark));

    startAtMap();
    EXPECT_FALSE(blinks(missions));
    EXPECT_FALSE(blinks(shopMark));
    EXPECT_TRUE(shows(shopMark));
}

}  // namespace
}  // namespace zivrel::test
