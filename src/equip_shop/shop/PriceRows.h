#pragma once

#include "engine/text/Label.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// The labels of two rows, a price in red over the points held, for a popup to add to its window.
struct PriceRows {
    /// The captions begin at `left`, the amounts end at `right`, and `top` is the middle of the upper row.
    struct Layout {
        float left;
        float right;
        float top;
    };

    PriceRows(const Layout& layout, int cost);

    Label* priceCaption;
    Label* price;
    Label* heldCaption;
    Label* held;
};

}  // namespace zivrel
