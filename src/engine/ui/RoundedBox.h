#pragma once

#include "engine/ui/NineSliceSprite.h"

namespace engine {

/// A box of one colour with round corners, anchored at its centre. It needs no asset.
class RoundedBox : public Creatable<RoundedBox, NineSliceSprite> {
public:
    RoundedBox(Size size, int radius, Color color);

    NodeDescription describe() const override { return {}; }
};

}  // namespace engine
