#pragma once

#include <array>
#include <optional>

#include "core/Limits.h"
#include "toolkit/Prelude.h"

namespace zivrel {

class EquipSkillIconImage;

/// The three big skill slots and the tile that is dragged to them, from the list or from another slot. The drop
/// happens, and is saved, as soon as the tile reaches a slot. The owner feeds it the touches, in screen coordinates.
class EquipSkillDragLayer : public Creatable<EquipSkillDragLayer, Layer> {
public:
    bool init() override;

    /// Slides the slots in. No drag begins until they have arrived.
    void show();

    /// Puts them away at once.
    void hide();

    /// True when a touch that began there has picked a skill up from a slot.
    bool checkTapSlot(Vec2 point);

    /// Picks a skill up from the list. `index` is its cell, from 1, and `scrollX` the screen x of the row's left end.
    void showScrollDragIcon(int skill, int index, float scrollX);

    void scrollDragIconTouchMove(Vec2 point);

    /// A tile that has not been dropped flies back.
    void scrollDragIconTouchEnd();

private:
    static constexpr int kFromList = 0;

    struct Drag {
        int skill;
        int slot;  ///< Where it was picked up, or `kFromList`.
        Vec2 origin;
        EquipSkillIconImage* icon;
    };

    void initSkillSlotEmpty();
    void setSkillSlot();
    void removeSkillSlotAll();
    bool canBeginDrag() const { return isShown_ && !drag_; }
    EquipSkillIconImage* createDragIcon(int skill, Vec2 position);
    void checkSlotCollision(const Rect& tile);
    void replaceSlot(int slot);

    Node* slotLayer_ = nullptr;
    std::array<Node*, MAX_SKILL_SLOT> frames_{};
    bool isShown_ = false;
    bool isShowing_ = false;
    std::optional<Drag> drag_;
};

}  // namespace zivrel
