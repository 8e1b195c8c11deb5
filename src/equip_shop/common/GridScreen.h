#pragma once

#include "equip_shop/common/TabScreen.h"

namespace zivrel {

/// Base of the shop and the collection: one grid for each tab, side by side on a holder that slides between them.
class GridScreen : public TabScreen {
protected:
    /// The grids get the two tags after the holder's.
    void initScrollView(Node* leftGrid, Node* rightGrid, int holderTag, bool openLeft);

    void setGridVisible(bool left, bool visible) { (left ? leftGrid_ : rightGrid_)->setVisible(visible); }

private:
    bool isChangingTab() const override { return isTabSliding_; }
    void changeTab(bool left) override { replaceScrollView(left); }

    void replaceScrollView(bool left);
    void showCurrentGridOnly();
    Vec2 holderPosition() const;

    Node* holder_ = nullptr;
    Node* leftGrid_ = nullptr;
    Node* rightGrid_ = nullptr;
    bool isLeftTab_ = true;
    bool isTabSliding_ = false;
};

}  // namespace zivrel
