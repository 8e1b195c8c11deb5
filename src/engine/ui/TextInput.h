#pragma once

#include <string_view>

#include "engine/ui/EditBox.h"

namespace engine {

/// Routes the keyboard to the focused edit box. While there is none, typing does nothing.
class TextInput {
public:
    // For the host. Texts are UTF-8.

    /// Whether the host should have its keyboard up.
    bool isActive() const { return focused_ != nullptr; }

    void insert(std::string_view text);
    void deleteBackward();
    void replace(std::string_view text);

    /// The Return key.
    void finish() { focused_ = nullptr; }

    // For edit boxes.

    void focus(EditBox& box);
    bool isFocused(const EditBox& box) const;

private:
    Ref<EditBox> focused_;
};

TextInput& textInput();

}  // namespace engine
