#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ColorLayer.h"

namespace engine {

/// A card with a title, a text and a row of buttons over a dimmed screen, for what belongs to the system rather than
/// to the game. It is modal to touches and needs no asset but the font. Any button closes it, and the
/// Back key stands for the first.
class Dialog : public Creatable<Dialog, ColorLayer> {
public:
    static constexpr float kContentWidth = 460;
    static constexpr Color kAccent{236, 72, 140};
    static constexpr Color kQuiet{238, 232, 241};
    static constexpr Color kInk{62, 44, 72};

    struct Choice {
        std::string title;

        /// Runs when the dialog has closed; may be empty.
        std::function<void()> onChosen;

        /// Drawn in the accent colour.
        bool preferred = false;
    };

    struct Contents {
        std::string title;
        std::string text;

        /// Shown between title and text; may be null.
        Node* illustration = nullptr;
        std::vector<Choice> choices;
    };

    /// Puts a dialog on the director's overlay, over any earlier one, and cancels a finger that is down.
    static Dialog* show(const Contents& contents);

    explicit Dialog(const Contents& contents);

    void close() { removeFromParent(); }

private:
    void choose(Choice choice);
    Node* makeButtonRow(const std::vector<Choice>& choices);
};

}  // namespace engine
