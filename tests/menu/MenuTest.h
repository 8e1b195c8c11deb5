#pragma once

#include "core/Controls.h"
#include "core/Game.h"
#include "core/PresentInterval.h"
#include "support/GameTest.h"

namespace zivrel::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The whole game, with the menu scene's buttons at hand.
class MenuTest : public GameTest {
protected:
    /// Longer than any popup takes to open or close, or a screen or page to slide.
    static constexpr double kMoment = 0.5;

    /// Starts on the map, as a player who has seen every tutorial.
    void startWith(const std::function<void(GameDM&)>& change = [](GameDM&) {}) {
        seed([&](GameDM& save) {
            skipTutorials(save);
            change(save);
        });
        startAtMap();
    }

    /// Sees the map once after a catch, which starts the present's wait, and comes back much later.
    void startWithRipePresent() {
        startWith([](GameDM& save) { save.setMensGetCount(2, 1); });
        game->clock()->shiftWall(5 * SEC_PICKUPMONEY);
        startAtMap();
    }

    /// Taps the picture and waits for what that sets going.
    void press(const std::string& picture) {
        tapWhenReady(withPicture(picture));
        wait(kMoment);
    }
    void pressText(const std::string& title) {
        tapWhenReady(withText(title));
        wait(kMoment);
    }
    void closePopup() { press("btn_pop_close.png"); }

    void endVideo(bool watched) { game->host().endVideo(watched); }

    /// Whether the map and the status bar take presses; they always agree.
    static bool menusAreOn() {
        const bool mapIsOn = *find(withPicture("btn_map_config.png")).enabled;
        EXPECT_EQ(*find(withPicture("btn_menu_shop01.png")).enabled, mapIsOn);
        return mapIsOn;
    }

    static std::string pointsOnBar() { return texts(within(ofClass("MenuLayer"))).at(0); }
    static Query guidePhoto() { return withPicture("photo_tobirak*"); }
    static Query stageButton(int stage) {
        return withPicture("btn_map_state00.png") && within(ofClass("MapStageInfo") && withTag(stage + 1));
    }

    /// Whether the match comes and goes within the next second.
    bool blinks(const Query& query) {
        int framesSeen = 0;
        for (int frame = 0; frame < 60; ++frame, runFrame()) framesSeen += findFront(query).has_value();
        return 0 < framesSeen && framesSeen < 60;
    }
};

}  // namespace zivrel::test
