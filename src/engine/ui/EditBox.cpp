/*
 * Draws one line of text and its caret over a stretched background, and asks the shared TextInput
 * for the keyboard when a touch ends on the box. The label holds the text, while TextInput alone
 * knows which box has the focus, so each draw asks it whether to show the caret.
 */
#include "engine/ui/EditBox.h"

#include "engine/graphics/DrawList.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

constexpr float kPadding = 10;
constexpr float kCaretWidth = 2;

}  // namespace

EditBox::EditBox(Size size, NineSliceSprite* background) : background_(background), label_(Label::create("")) {
    setContentSize(size);
    background_->setContentSize(size);
}

void EditBox::setFontSize(float size) {
    label_->setStyle({.size = size});
}

void EditBox::draw(DrawList& list, const Placement& at) {
    background_->draw(list, at);

    // A text that is too long shows its end, where the typing happens.
    const Size size = getContentSize();
    const Rect field{kPadding, 0, size.width - 2 * kPadding, size.height};
    const float textWidth = label_->getContentSize().width;
    const float lineHeight = label_->getLineHeight();
    // In a box 200 wide the field runs from 10 to 190. A text 100 wide starts at 10; one 300 wide
    // starts at 190 - 2 - 300 = -112, so its end and the caret stay inside and the rest is
    // clipped.
    const Vec2 corner(std::min(field.x, field.right() - kCaretWidth - textWidth), (size.height - lineHeight) / 2);
    Placement inField{at.transform * Transform::translation(corner), at.color,
                      at.clip.intersection(at.transform.bounds(field))};
    label_->draw(list, inField);

    inField.color = at.color * label_->getTextColor();
    if (textInput().isFocused(*this)) list.addRect(inField, {textWidth, 0, kCaretWidth, lineHeight});
}

NodeDescription EditBox::describe() const {
    return {.picture = background_->describe().picture, .text = getText(), .enabled = isEnabled()};
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (takesTouchAt(touch.location)) textInput().focus(*this);
    Widget::onTouchEnded(touch);
}

void EditBox::onExit() {
    // Otherwise typing would still go to a box that is off stage.
    if (textInput().isFocused(*this)) textInput().finish();
    Widget::onExit();
}

}  // namespace engine
