#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its tint, at its opacity.
class ColorLayer : public Creatable<ColorLayer, Layer> {
public:
    explicit ColorLayer(Color color);

    void draw(DrawList& list, const Placement& at) override;
};

}  // namespace engine
