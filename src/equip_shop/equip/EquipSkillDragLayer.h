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
        int dragSkill;
        int dragSlot;  ///< Where it was picked up, or `kFromList`.
        Vec2 dragOrigin;
        EquipSkillIconImage* icon;

        bool isSlotDrag() const { return dragSlot != kFromList; }
    };

    void intBaseLayer();
    void initSkillSlotEmpty();
    void setSkillIconEmpty(int slot, Vec2 position);
    void setSkillSlot();
    void setSkillIcon(int skill, int slot, Vec2 position);
    void removeSkillSlotAll();
    void moveShow();

    bool isDragging() const { return drag_.has_value(); }
    bool canBeginDrag() const { return isShown_ && !isDragging(); }
    EquipSkillIconImage* createDragIcon(int skill, Vec2 position);
    void checkSlotCollision(const Rect& tile);
    void replaceSlot(int slot);

    // The two ends of a drag.

    void deleteDragIconNow();
    void releaseScrollDragIcon();

    Node* slotLayer_ = nullptr;
    std::array<Node*, MAX_SKILL_SLOT> frames_{};
    std::array<Rect, MAX_SKILL_SLOT> slotRects_{};  ///< A tile that touches one of these drops into its slot.
    bool isShown_ = false;
    bool isShowing_ = false;
    std::optional<Drag> drag_;
};

}  // namespace zivrel
