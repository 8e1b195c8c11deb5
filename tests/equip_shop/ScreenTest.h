#pragma once

#include "core/Controls.h"
#include "core/Game.h"
#include "support/GameTest.h"

namespace zivrel::test {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The whole game at one of the menu's sub-screens, with the tutorials behind it.
class ScreenTest : public GameTest {
protected:
    void open(SceneType screen, const std::function<void(GameDM&)>& prepare = {});

    /// Drags the grid upwards, row by row, until the cell is wholly in sight.
    void scrollTo(const Query& cell);

    /// Taps, and waits for a slide or a popup's entrance to end.
    void press(const Query& button);
    void closePopup();

    /// Every text on the picture lies within its own box and within the picture, clear of the others.
    static void expectTextFits(const Query& picture);

    int savedNumber(const std::string& key) const { return saved(key).asInt(); }

    static Query statusBar(const std::string& text) { return withText(text) && within(ofClass("MenuLayer")); }
    static Query badgeOn(const Query& holder) { return withPicture("icon_new01.png") && within(holder); }
    static Query guidePhoto() { return withPicture("photo_tobirak01.png"); }
};

}  // namespace zivrel::test
