#pragma once

#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The row of stars on a stage button: a slot for each man, and one for the boss man once three are won. Slots light up
/// from the left, whichever men were won. Its sprites are the card's children, and it must live as long as the card.
class StageStars {
public:
    StageStars(Node* card, int map, int stage);

    /// How many of the stage's stars are won and not yet shown.
    static int countNew(int map, int stage);

    /// Plays the new stars, books them as won without saving, and sends `CUSTOM_EVENT_MAP_STAR_NEW_EVENT_END`.
    void checkStarNew();

private:
    enum class Pattern { Plain = 1, ThenNusiSlot, ThenNusiSlotAndStar };

    struct Slot {
        Sprite* on;
        Sprite* off;
    };

    bool checkStarNusi() const;
    int slotCount() const;
    void initStar();
    void checkStar();
    int countWon(int lastStar) const;
    Vec2 slotPosition(int slot, int slots) const;
    void addSlot(int slots);
    void setStar(int slot, bool lit);

    void startStarNew(int count);
    void updateDBStarNum();
    void startGetStarEffect(int slot, int order, int last);
    void endGetStarEffect();
    void startUnlockNusiEvent();
    void showNusiStarEvevt();
    void endShowNusiStarEvent();
    static void endStarNewEvent();

    Node* card_;
    int mapId_;
    int stageId_;
    bool isNusiSlot_ = false;
    int starCount_ = 0;
    Pattern starPattern_ = Pattern::Plain;
    std::vector<Slot> slots_;
};

}  // namespace zivrel
