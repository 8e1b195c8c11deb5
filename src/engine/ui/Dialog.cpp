/*
 * Builds a modal dialog from plain nodes: a dimming layer, a card and its rows of title,
 * illustration, text and buttons. The rows are made first, because the card takes its height from
 * theirs. A button and the Back key both end in `choose`, which closes the dialog before it runs
 * the choice's callback.
 */
#include "engine/ui/Dialog.h"

#include <ranges>

#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RoundedBox.h"
#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr Color kDim{24, 12, 32, 150};
constexpr float kMargin = 36;
constexpr float kGap = 26;
constexpr int kCardRadius = 30;
constexpr float kTitleSize = 32;
constexpr float kTextSize = 25;
constexpr float kTextLineHeight = 36;
constexpr float kButtonHeight = 80;
constexpr float kButtonGap = 16;
constexpr float kButtonTextSize = 27;
constexpr int kButtonRadius = 38;
constexpr float kPressedScale = 0.95f;
constexpr float kOpeningScale = 0.85f;
constexpr float kOpeningSeconds = 0.2f;

Label* makeText(const std::string& text, float size, Color color, float width = Dialog::kContentWidth) {
    // The height of 0 lets the label grow with its wrapped lines.
    Label* label = Label::create(text, TextStyle{.size = size, .box = {width, 0}, .horizontal = HAlign::Center});
    label->setTextColor(color);
    return label;
}

Widget* makeButton(const Dialog::Choice& choice, Size size, std::function<void()> onClick) {
    Node* face = RoundedBox::create(size, kButtonRadius, choice.preferred ? Dialog::kAccent : Dialog::kQuiet);
    face->setPosition(size.center());
    face->addChild(makeText(choice.title, kButtonTextSize, choice.preferred ? color::kWhite : Dialog::kInk, size.width))
        ->setPosition(size.center());

    Widget* button = Widget::create();
    button->setContentSize(size);
    button->addChild(face);
    button->addTouchEventListener([face, onClick = std::move(onClick)](Widget* sender, TouchEventType type) {
        // Only the face shrinks; the widget that takes the touch keeps its size.
        face->setScale(sender->isHighlighted() ? kPressedScale : 1);
        // Comes last, as the click may close the dialog and destroy this button.
        if (type == TouchEventType::Ended) onClick();
    });
    return button;
}

/// A white card around the rows, the first one at the top.
Node* makeCard(const std::vector<Node*>& rows) {
    const float width = Dialog::kContentWidth + 2 * kMargin;
    Node* card = RoundedBox::create(Size(), kCardRadius, color::kWhite);
    float y = kMargin;
    // Rows are stacked from the bottom up, hence the reverse order.
    for (Node* row : rows | std::views::reverse) {
        card->addChild(row)->setAnchorPoint(anchor::kBottom);
        row->setPosition(width / 2, y);
        y += row->getContentSize().height + kGap;
    }
    // Takes back the gap after the last row. Rows of 80 and 72 bring `y` to 240, and the card to
    // 250.
    card->setContentSize({width, y - kGap + kMargin});
    return card;
}

}  // namespace

Dialog* Dialog::show(const Contents& contents) {
    touches().cancel();
    return director().overlay().addChild(create(contents));
}

Dialog::Dialog(const Contents& contents) : Creatable(kDim) {
    // Claiming every touch that gets here is what makes the dialog modal.
    addTouchListener({.onBegan = [](const Touch&) { return true; }});
    // The choices are copied, as `contents` need not outlive the constructor. Without choices the
    // Back key does nothing.
    setKeyListener([this, choices = contents.choices](Key key) {
        if (key == Key::Back && !choices.empty()) choose(choices.front());
    });

    std::vector<Node*> rows;
    if (!contents.title.empty()) rows.push_back(makeText(contents.title, kTitleSize, kAccent));
    if (contents.illustration) rows.push_back(contents.illustration);
    Label* text = makeText(contents.text, kTextSize, kInk);
    // Must come before `makeCard`, which reads the height that this changes.
    text->setLineHeight(kTextLineHeight);
    rows.push_back(text);
    rows.push_back(makeButtonRow(contents.choices));

    Node* card = addChild(makeCard(rows));
    card->setPosition(getContentSize().center());
    // The card opens slightly small and springs to full size.
    card->setScale(kOpeningScale);
    card->runAction(easeBackOut(scaleTo(kOpeningSeconds, 1)));
}

// By value, as closing may destroy the listener that holds the choice.
void Dialog::choose(Choice choice) {
    close();
    // The dialog may be gone by now, so only the parameter is used.
    if (choice.onChosen) choice.onChosen();
}

Node* Dialog::makeButtonRow(const std::vector<Choice>& choices) {
    Node* row = Layout::create(Size{kContentWidth, kButtonHeight});
    float x = 0;
    for (const Choice& choice : choices) {
        // Two buttons are (460 + 16) / 2 - 16 = 222 wide, and with the gap they fill the 460
        // exactly. Without choices the loop never divides, and the row stays empty.
        const Size size{(kContentWidth + kButtonGap) / choices.size() - kButtonGap, kButtonHeight};
        Widget* button = row->addChild(makeButton(choice, size, [this, choice] { choose(choice); }));
        button->setPosition(Vec2(x, 0) + size.center());
        x += size.width + kButtonGap;
    }
    return row;
}

}  // namespace engine
