#pragma once

#include "engine/ui/ScrollView.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of the shop's and the collection's grids: two columns that scroll vertically, filled row by row from the top.
class CellGrid : public Layer {
protected:
    void initGrid(int rows);

    /// Of the cell with that id, counted from 1, in the coordinates of `content`.
    Vec2 cellCenter(int id) const;
    Node* content() const { return view_->getInnerContainer(); }

private:
    ScrollView* view_ = nullptr;
};

}  // namespace zivrel
