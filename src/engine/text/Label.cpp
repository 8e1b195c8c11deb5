/*
 * Lays text out into lines when its string, style or line height changes, and draws those stored
 * lines glyph by glyph from the shared atlas. Layout works in points with y upwards, while glyphs
 * are rasterised and placed in real pixels, so drawing converts between the two. Glyphs not yet
 * needed are announced to the atlas ahead of time, until the label has been drawn once.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/graphics/DrawList.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kLineHeightInEms = 1.2f;

/// The middle of a Japanese character stands this far above the baseline.
constexpr float kMiddleInEms = 0.38f;

// In points; keeps rounding in the sums from counting as overflow.
constexpr float kOverflowTolerance = 0.5f;

float pixelsPerPoint() {
    return Engine::current().backends().renderer->pixelsPerPoint();
}

/// From real pixels to the screen. It lands on the pixel grid, so that unscaled text stays sharp.
Transform fromPixels(Transform fromPoints, float scale) {
    // At a scale of 2, a shift of 10.3 points is 20.6 pixels, rounds to 21 and becomes 10.5
    // points.
    fromPoints.tx = std::round(fromPoints.tx * scale) / scale;
    fromPoints.ty = std::round(fromPoints.ty * scale) / scale;
    return fromPoints * Transform::scaling(1 / scale, 1 / scale);
}

}  // namespace

Label::Label(std::string text, TextStyle style) : text_(std::move(text)) {
    setAnchorPoint(anchor::kCenter);
    // This also finds the font, which `layOut` needs, so `text_` must be set by now.
    setStyle(std::move(style));
}

void Label::setString(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    // The font comes before the layout, which measures with it.
    font_ = &fontCache().find(style_.font);
    layOut();
}

void Label::enableOutline(Color color, float width) {
    // No new layout is needed, as the outline has no part in the size. A width of 0 turns it off.
    outlineColor_ = color;
    outlineWidth_ = width;
}

float Label::getLineHeight() const {
    return lineHeight_ > 0 ? lineHeight_ : style_.size * kLineHeightInEms;
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    layOut();
}

void Label::layOut() {
    const Size box = style_.box;
    // Advances are in ems, hence the factor. A box width of 0 turns wrapping off.
    lines_ = breakLines(decodeUtf8(text_), box.width,
                        [this](char32_t character) { return font_->advance(character) * style_.size; });
    textSize_ = {0, lines_.size() * getLineHeight()};
    for (const TextLine& line : lines_) textSize_.width = std::max(textSize_.width, line.width);
    setContentSize({box.width > 0 ? box.width : textSize_.width, box.height > 0 ? box.height : textSize_.height});
}

std::vector<std::string> Label::getLines() const {
    std::vector<std::string> texts;
    for (const TextLine& line : lines_) texts.push_back(encodeUtf8(line.characters));
    return texts;
}

float Label::lineStart(float lineWidth) const {
    // Negative for a line wider than the label: centred text then sticks out on both sides,
    // right-aligned text on the left.
    const float spare = getContentSize().width - lineWidth;
    return style_.horizontal == HAlign::Left ? 0 : style_.horizontal == HAlign::Center ? spare / 2 : spare;
}

Rect Label::getTextBounds() const {
    const float spare = getContentSize().height - textSize_.height;
    // With 100 points of height and 60 of text, the bottom lies at 0, 20 or 40 for Bottom, Center
    // and Top.
    const float bottom = style_.vertical == VAlign::Bottom ? 0 : style_.vertical == VAlign::Center ? spare / 2 : spare;
    return Rect::of(textSize_, {lineStart(textSize_.width), bottom});
}

bool Label::overflows() const {
    // The gap that follows the last line is no text.
    const float inkHeight = textSize_.height - std::max(0.0f, getLineHeight() - style_.size);
    const Size box = getContentSize();
    return textSize_.width > box.width + kOverflowTolerance || inkHeight > box.height + kOverflowTolerance;
}

void Label::draw(DrawList& list, const Placement& at) {
    if (at.color.a == 0) return;
    // The outline goes first so that the fill covers its inner part.
    if (outlineWidth_ > 0) drawGlyphs(list, {at.transform, at.color * outlineColor_, at.clip}, outlineWidth_);
    drawGlyphs(list, {at.transform, at.color * textColor_, at.clip}, 0);
    // Set only after both passes, as `drawGlyphs` still reads it to tell the first draw from later
    // ones.
    wasDrawn_ = true;
}

void Label::onEnter() {
    // Text that enters out of sight, on a hidden page say, would rasterise all its glyphs in the frame it first shows,
    // and a page of it takes longer than a frame may. Asked for now, they are done a few a frame until then.
    if (!wasDrawn_) expectGlyphs();
}

GlyphAtlas::Key Label::glyphKey(char32_t character, float outlineWidth) const {
    const float scale = pixelsPerPoint();
    // Size 24 at 1.5 pixels per point gives 36, and an outline of 2 points gives 12 quarters. Tiny
    // text is kept at one pixel at least.
    return {font_, character, static_cast<int>(std::max(1L, std::lround(style_.size * scale))),
            static_cast<int>(std::lround(4 * outlineWidth * scale))};
}

void Label::expectGlyphs() const {
    GlyphAtlas& atlas = Engine::current().shared<GlyphAtlas>();
    for (const TextLine& line : lines_) {
        for (const char32_t character : line.characters) {
            if (outlineWidth_ > 0) atlas.expect(glyphKey(character, outlineWidth_));
            atlas.expect(glyphKey(character, 0));
        }
    }
}

void Label::drawGlyphs(DrawList& list, const Placement& at, float outlineWidth) const {
    GlyphAtlas& atlas = Engine::current().shared<GlyphAtlas>();
    const float scale = pixelsPerPoint();
    const Placement inPixels{fromPixels(at.transform, scale), at.color, at.clip};
    const auto keyOf = [&](char32_t character) { return glyphKey(character, outlineWidth); };
    const float reach = style_.size + outlineWidth;

    // Starts half a line above the text, since the loop steps down before it uses the value. Lines
    // out of sight take that step too, so the later ones keep their place.
    float middle = getTextBounds().top() + getLineHeight() / 2;
    for (const TextLine& line : lines_) {
        middle -= getLineHeight();
        Vec2 pen(lineStart(line.width), middle - style_.size * kMiddleInEms);
        const Rect extent{pen.x - reach, middle - reach, line.width + 2 * reach, 2 * reach};
        // The extent is in points, so it needs the transform as given, not `inPixels`. On the
        // first draw the hidden lines are queued for rasterising; later they are just skipped.
        if (at.transform.bounds(extent).intersection(at.clip).isEmpty()) {
            if (wasDrawn_) continue;
            for (const char32_t character : line.characters) atlas.expect(keyOf(character));
            continue;
        }

        for (const char32_t character : line.characters) {
            auto [box, uv] = atlas.find(keyOf(character));
            // Only the glyph's place is rounded, while the pen keeps its fraction, so rounding
            // errors do not add up along the line.
            box.x += std::round(pen.x * scale);
            box.y += std::round(pen.y * scale);
            // The page is asked for after `find`, which may have started a new one. A blank has no
            // ink and only moves the pen.
            if (!box.isEmpty()) list.addQuad(inPixels, box, atlas.page(), uv);
            pen.x += font_->advance(character) * style_.size;
        }
    }
}

}  // namespace engine
