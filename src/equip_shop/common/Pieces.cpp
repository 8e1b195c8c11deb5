/*
 * Builds the small texts, pictures and badges that the screens share, so that font and alignment
 * are set in one place. The create functions leave it to the caller to add the node to a parent;
 * the badge functions work directly on the holder they are given.
 */
#include "equip_shop/common/Pieces.h"

#include "toolkit/IconNew.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kHeadingOutline = 3;
constexpr int kFilterOpacity = 180;

}  // namespace

std::string numberText(int value) {
    return QJUtil::convertCommaSeparatedNumber(value);
}

std::string slotCaption(int slot) {
    return format("技{}", slot);
}

Label* createText(const std::string& text, Vec2 position, float size, Color color, Vec2 anchor) {
    return QJUI::createLabel(text, position, size, ORG_FONT, color, anchor);
}

Label* createHeading(const std::string& text, Vec2 position, float size) {
    return QJUI::createLabelTTFOutline(text, position, size, ORG_FONT, color::kBlack, color::kWhite, kHeadingOutline);
}

Sprite* createScaledSprite(const std::string& picture, Vec2 position, Vec2 anchor, float scale) {
    Sprite* sprite = QJUI::createSprite(picture, position, anchor);
    sprite->setScale(scale);
    return sprite;
}

Sprite* createOverlay(const std::string& picture) {
    // Position and anchor are both the bottom left, so the picture lies corner to corner on its
    // parent.
    return QJUI::createSprite(picture, {}, anchor::kBottomLeft);
}

Sprite* createCentered(const std::string& picture, const Node* parent) {
    return QJUI::createSprite(picture, parent->getContentSize().center());
}

Sprite* createGrayFilter(const std::string& picture) {
    Sprite* filter = createOverlay(picture);
    filter->setOpacity(kFilterOpacity);
    // Starts hidden, so the owner has to show it when needed.
    filter->setVisible(false);
    return filter;
}

void showNewBadge(Node* holder, const BadgePlace& place) {
    // The tag tells whether a badge is already there, so repeated calls do not stack a second one.
    if (holder->getChildByTag(place.tag)) return;
    holder->addChild(IconNew::create(), place.z, place.tag)->show(place.position, place.scale);
}

void removeNewBadge(Node* holder, const BadgePlace& place) {
    if (auto* badge = holder->getChildByTag<IconNew>(place.tag)) badge->remove();
}

}  // namespace zivrel
