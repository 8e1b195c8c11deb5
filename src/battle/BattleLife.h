#pragma once

#include <functional>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The man's discomfort: a row of slots that misses fill from the left. It is built with three marks on show, which
/// its opening clears away.
class BattleLife : public Creatable<BattleLife, Layer> {
public:
    using EmptyListener = std::function<void(BattleLife* sender)>;
    static constexpr int kSlots = 3;
    static constexpr int kSlotsOnTypeMatch = 4;

    using Layer::init;
    void init(int slots);

    /// Called when the last slot fills: his patience is gone.
    void addEmptyEventListener(EmptyListener listener) { emptyEventListener_ = std::move(listener); }

    // The openings of a meter of three slots and of four. One of them comes before the first miss.

    void startShow() { hideActionAll(); }
    void startShowFourLife() { showFourSlotAnimation(); }

    /// Fills the next slot; the meter must not be full.
    void addLife();

    /// Empties that many slots, or as many as are filled.
    void removeLife(int count);

private:
    void initFlame();
    void createLife(int slot);
    void showFourSlotAnimation();
    void hideActionAll() { clearMarks(0, lifeMax_); }
    void clearMarks(int first, int end);
    void zoomUpAction(int slot);
    void zoomOutAction(int slot, float wait);

    int lifeCount_ = 0;
    int lifeMax_ = kSlots;
    EmptyListener emptyEventListener_;

    Sprite* threeSlotFrame_ = nullptr;
    Sprite* fourSlotFrame_ = nullptr;
    std::vector<Sprite*> marks_;
};

}  // namespace zivrel
