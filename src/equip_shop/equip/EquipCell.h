#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of the cells of the equipment lists: one button, which is under a grey filter while it is disabled. The cell
/// itself stays at the origin of its list.
class EquipCell : public Layer {
public:
    virtual void setIconEnabled(bool enabled);

protected:
    void initButton(Button* button, int z);
    void initGrayFilter(const std::string& picture, int z);
    void setGrayFilterVisible(bool visible) { filter_->setVisible(visible); }
    Button* button() const { return button_; }

    /// Shows or hides the overlay of an item in use, which is made when it is first shown.
    void setEquippedMark(const std::string& picture, int z, int tag, bool shown);

private:
    Button* button_ = nullptr;
    Node* filter_ = nullptr;
    Node* equippedMark_ = nullptr;
};

}  // namespace zivrel
