#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaker.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    /// A font file among the assets. Any other name, the empty one too, means the bundled font.
    std::string font;
    float size = 24;

    /// Text wraps at the box's width. A side that is 0 follows the text.
    Size box;
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

/// Text in a TrueType font, anchored at its centre. Its size is that of its box, or else of its text. Text that does
/// not fit the box is still drawn. The node's tint multiplies both the text colour and the outline's.
class Label : public Creatable<Label, Node> {
public:
    explicit Label(std::string text, TextStyle style = {});

    const std::string& getString() const { return text_; }
    void setString(std::string text);

    const TextStyle& getStyle() const { return style_; }
    void setStyle(TextStyle style);

    Color getTextColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }

    /// The outline reaches `width` points beyond the glyphs and does not count towards the label's size.
    void enableOutline(Color color, float width);

    /// The distance between lines: 1.2 times the font size unless set.
    float getLineHeight() const;
    void setLineHeight(float height);

    /// The text as it is wrapped.
    std::vector<std::string> getLines() const;

    /// Where the text itself lies, in the label's own coordinates.
    Rect getTextBounds() const;

    /// Whether the text reaches out of the box.
    bool overflows() const;

    void draw(DrawList& list, const Placement& at) override;
    NodeDescription describe() const override { return {.text = text_}; }

protected:
    void onEnter() override;

private:
    void layOut();
    GlyphAtlas::Key glyphKey(char32_t character, float outlineWidth) const;
    void expectGlyphs() const;
    float lineStart(float lineWidth) const;
    void drawGlyphs(DrawList& list, const Placement& at, float outlineWidth) const;

    std::string text_;
    TextStyle style_;
    Font* font_ = nullptr;
    Color textColor_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    float lineHeight_ = 0;
    std::vector<TextLine> lines_;
    Size textSize_;
    bool wasDrawn_ = false;
};

}  // namespace engine
