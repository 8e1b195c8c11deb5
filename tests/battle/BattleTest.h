#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Game.h"
#include "support/GameTest.h"

namespace zivrel::test {

/// What the map and the fishing scene would have handed over, and what she wears. Men 1 and 2 like her first costume;
/// man 3 does not.
struct Duel {
    int man = 3;
    bool nusi = false;
    int map = 1;
    int stage = 1;
    int costume = 1;
    std::vector<int> skills = {};
};

/// Plays battles as a player does: by watching the arrow and touching the screen.
class BattleTest : public GameTest {
protected:
    static inline const Query kArrow = withPicture("bar_hit_arrow.png");
    static inline const Query kBit = withPicture("bar_hit_mark_flat.png");
    static inline const Query kMark = withPicture("icon_fukaix.png");
    static inline const Query kMan = withPicture("chara_enemy_*body*");
    static inline const Query kCutIn = withPicture("bg_battleSkillEffect0?.png");
    static inline const Query kWonPopup = withPicture("pop_battle_get.png");
    static inline const Query kLostPopup = withPicture("pop_battle_faild0?.png");
    static inline const Query kBackToMap = withText("マップに戻る");

    /// Runs to the end of the transition into the battle, with the tutorials out of the way unless `prepare` says so.
    void enter(const Duel& duel, const std::function<void()>& prepare = {});

    /// Runs a frame, and gives how far the arrow went in it.
    float arrowStep();

    /// Gives the seconds until the arrow is seen to run.
    double waitForArrow();

    /// In points a second, over a few frames.
    float arrowSpeed();

    void touch() { tap(Vec2(100, 100)); }
    void hit() { touchWhen(true); }
    void miss() { touchWhen(false); }
    void useSkill(int skill);

    // Each plays on until the buttons of its popup are there.
    void win();
    void lose();

    /// The number in the won popup's line of points.
    static int pointsShown();
    static int count(const Query& query) { return static_cast<int>(findAll(query).size()); }
    int timesHeard(const std::string& soundPrefix) const;

private:
    void touchWhen(bool overBit);
};

}  // namespace zivrel::test
