#pragma once

#include <string>

#include "core/Controls.h"
#include "toolkit/QJButtonOnScrollView.h"
#include "toolkit/QJUI.h"

// Small pieces that the cells and popups of these screens have in common.

namespace zivrel {

inline constexpr Color kCharmColor{254, 45, 133};

/// "12,000".
std::string numberText(int value);

/// What an empty skill slot shows.
std::string slotCaption(int slot);

/// One line in the game's font.
Label* createText(const std::string& text, Vec2 position, float size, Color color = color::kBlack,
                  Vec2 anchor = anchor::kCenter);

/// A name in black with a white outline.
Label* createHeading(const std::string& text, Vec2 position, float size);

Sprite* createScaledSprite(const std::string& picture, Vec2 position, Vec2 anchor, float scale);

/// A picture drawn on its parent's own canvas, so that it covers it exactly.
Sprite* createOverlay(const std::string& picture);

/// A picture in the middle of `parent`, for the caller to add to it.
Sprite* createCentered(const std::string& picture, const Node* parent);

/// The see-through overlay of a cell that cannot be used; hidden at first.
Sprite* createGrayFilter(const std::string& picture);

struct BadgePlace {
    Vec2 position;
    float scale;
    int z;
    int tag;
};

// A holder has one hopping NEW badge at most.

void showNewBadge(Node* holder, const BadgePlace& place);
void removeNewBadge(Node* holder, const BadgePlace& place);

}  // namespace zivrel
