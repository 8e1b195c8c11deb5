#pragma once

#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"

namespace engine {

class SpriteFrame;

/// One line of text in a bitmap font, anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Creatable<BitmapLabel, Node> {
public:
    BitmapLabel(std::string text, BitmapFont font);

    const std::string& getString() const { return text_; }
    void setString(std::string text);

    void draw(DrawList& list, const Placement& at) override;
    NodeDescription describe() const override { return {.text = text_}; }

private:
    BitmapFont font_;
    Ref<SpriteFrame> picture_;
    std::string text_;
    std::vector<BitmapFont::Glyph> glyphs_;
};

}  // namespace engine
