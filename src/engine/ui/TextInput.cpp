/*
 * Applies the host's keyboard edits to the focused box by reading its whole text, changing it and
 * setting it again. New text goes at the end, and through replace, so that inserted and replaced
 * text lose invisible characters alike.
 */
#include "engine/ui/TextInput.h"

#include "engine/Engine.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/EditBox.h"

namespace engine {

void TextInput::insert(std::string_view text) {
    if (focused_) replace(focused_->getText() + std::string(text));
}

void TextInput::deleteBackward() {
    if (!focused_) return;
    // Decoding first makes one press remove a whole code point, even one of several bytes.
    std::u32string characters = decodeUtf8(focused_->getText());
    if (!characters.empty()) characters.pop_back();
    focused_->setText(encodeUtf8(characters));
}

void TextInput::replace(std::string_view text) {
    if (!focused_) return;
    std::u32string characters = decodeUtf8(text);
    std::erase_if(characters, Font::isInvisible);
    focused_->setText(encodeUtf8(characters));
}

void TextInput::focus(EditBox& box) {
    focused_ = &box;
}

bool TextInput::isFocused(const EditBox& box) const {
    return focused_ == &box;
}

TextInput& textInput() {
    return Engine::current().shared<TextInput>();
}

}  // namespace engine
