/*
 * Draws a button from the picture that suits its state, with a title that is made on first use.
 * Picture and title are not child nodes, so `draw` places both itself, in coordinates that start
 * at the button's centre.
 */
#include "engine/ui/Button.h"

#include "engine/graphics/DrawList.h"

namespace engine {
namespace {

constexpr float kPressedScale = 1.06f;

}  // namespace

void Button::loadTextureNormal(const std::string& picture, PictureSource source) {
    // Only the normal picture sets the button's size.
    normal_ = findPicture(picture, source);
    setContentSize(normal_->size());
}

void Button::loadTexturePressed(const std::string& picture, PictureSource source) {
    pressed_ = findPicture(picture, source);
}

void Button::loadTextureDisabled(const std::string& picture, PictureSource source) {
    disabled_ = findPicture(picture, source);
}

SpriteFrame* Button::getShownPicture() const {
    // Disabled wins over highlighted.
    const auto& own = looksDisabled() ? disabled_ : isHighlighted() ? pressed_ : normal_;
    return own ? own : normal_;
}

void Button::setTitleFontName(std::string font) {
    // Asking for the label creates it if need be, so `title_` is set below. Changing a copy of the
    // style keeps its other settings.
    TextStyle style = getTitleLabel().getStyle();
    style.font = std::move(font);
    title_->setStyle(std::move(style));
}

void Button::setTitleFontSize(float size) {
    TextStyle style = getTitleLabel().getStyle();
    style.size = size;
    title_->setStyle(std::move(style));
}

Label& Button::getTitleLabel() {
    if (!title_) title_ = Label::create("", TextStyle{.horizontal = HAlign::Center});
    return *title_;
}

void Button::draw(DrawList& list, const Placement& at) {
    const float scale = isHighlighted() && !looksDisabled() && !pressed_ ? kPressedScale : 1;
    // Scaling after the move to the centre makes the button grow evenly to all sides.
    const Transform fromCenter =
        at.transform * Transform::translation(getContentSize().center()) * Transform::scaling(scale, scale);

    if (const SpriteFrame* picture = getShownPicture()) {
        // Centred by its own size, so a state's picture may differ in size from the normal one.
        list.addFrame({fromCenter * Transform::translation(-picture->size().center()), at.color, at.clip}, *picture,
                      looksDisabled() && !disabled_ ? Shading::Gray : Shading::Normal);
    }
    if (title_) title_->draw(list, {fromCenter * title_->getTransform(), at.color, at.clip});
}

NodeDescription Button::describe() const {
    NodeDescription description = Widget::describe();
    if (normal_) description.picture = normal_->name();
    // An empty title leaves the text that Widget gave.
    if (!getTitleText().empty()) description.text = getTitleText();
    return description;
}

}  // namespace engine
