/*
 * Builds a modal question box from the bottom up: buttons first, then the message, then the title,
 * and last the window height that their sum gives. The type decides the fixed labels and the
 * number of rows, and the rows decide where the text starts. A press runs the listener and then
 * the base class's close.
 */
#include "toolkit/QJMsgbox.h"

#include "core/AudioEngineVT.h"
#include "core/InitScene.h"
#include "engine/ui/NineSliceSprite.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagMessage = 3, kTagTitle = 5 };
enum Depth { kZButton = 1, kZWindow = 300, kZText = 320 };
enum ButtonPicture { kLeft = 1, kRight, kLowest, kUpper };

constexpr Rect kWindowMiddle{20, 20, 500, 250};
constexpr float kButtonHeight = 92;
constexpr float kRowPitch = kButtonHeight - 1;  // Rows share their dividing line.
constexpr float kTextMargin = 45;
constexpr float kTitleGap = 20;
constexpr float kTextWidth = 500;
constexpr float kMessageFontSize = 26;
constexpr float kTitleFontSize = 30;
constexpr float kButtonFontSize = 30;
constexpr Color kButtonTextColor{0, 102, 255};
constexpr const char* kPlainFont = "Helvetica";
constexpr const char* kBoldFont = "Helvetica Bold";

}  // namespace

// Sets only the modality; there is no window until one of the other overloads has run.
bool QJMsgbox::init() {
    QJBasePopup::init(ModalType::Modal);
    return true;
}

// The order matters: labels before the buttons that show them, the window before its children, and
// the text last because it sets the final height.
void QJMsgbox::init(Type type, const std::string& title, const std::string& message) {
    type_ = type;
    title_ = title;
    message_ = message;
    addFixedLabels();
    initPop();
    initMenu();
    initMsg();
}

void QJMsgbox::init(Type type, const std::string& title, const std::string& message, int boldButton,
                    const std::vector<std::string>& labels) {
    boldButton_ = boldButton;
    // The caller's labels go in before any fixed ones, so they take the lowest button numbers.
    labels_.insert(labels_.end(), labels.begin(), labels.end());
    init(type, title, message);
}

void QJMsgbox::addFixedLabels() {
    const auto addChoice = [this](const char* no, const char* yes) {
        labels_.insert(labels_.end(), {no, yes});
        boldButton_ = 2;
    };
    if (type_ == Type::YesNoJapanese) addChoice("いいえ", "はい");
    if (type_ == Type::YesNo) addChoice("No", "Yes");
    if (type_ == Type::OkCancel) addChoice("Cancel", "OK");
    if (type_ == Type::Ok) labels_.emplace_back("OK");
}

// Two buttons side by side count as one row.
int QJMsgbox::buttonRows() const {
    if (type_ == Type::ThreeStacked) return 3;
    return type_ == Type::TwoStacked ? 2 : 1;
}

void QJMsgbox::initPop() {
    setBackLayerColor();
    setWindow(NineSliceSprite::create("pop_QXMsgbox001.png", kWindowMiddle), kZWindow);
    getPopup()->setPosition(visibleSize().center());
}

void QJMsgbox::initMenu() {
    const float width = getPopup()->getContentSize().width;
    const float y = kButtonHeight / 2;
    // One row that is neither `One` nor `Ok` holds a pair, centred at a quarter and three quarters
    // of the width.
    if (buttonRows() == 1 && type_ != Type::One && type_ != Type::Ok) {
        addButton(1, {width / 4, y}, kLeft);
        addButton(2, {width * 3 / 4, y}, kRight);
        return;
    }
    // Rows count upwards from the bottom edge: three rows have their centres at 46, 137 and 228.
    for (int row = 0; row < buttonRows(); ++row) {
        addButton(row + 1, {width / 2, y + row * kRowPitch}, row == 0 ? kLowest : kUpper);
    }
}

void QJMsgbox::addButton(int number, Vec2 position, int pictureFamily) {
    const auto picture = [&](int state) { return format("btn_QXMsgbox{:03}{:02}.png", pictureFamily, state); };
    // Numbers start at 1, and a button without a label gets empty text.
    const std::string text = number <= std::ssize(labels_) ? labels_[number - 1] : "";
    Button* button = QJUI::createButtonPlistWithText(position, picture(1), picture(2), picture(2), text,
                                                     number == boldButton_ ? kBoldFont : kPlainFont, kButtonFontSize,
                                                     kButtonTextColor);
    button->onClick([this, number] { buttonTaped(number); });
    // Tags 0 to 2 stay clear of the message's 3 and the title's 5.
    getPopup()->addChild(button, kZButton, number - 1);
}

void QJMsgbox::initMsg() {
    Node* window = getPopup();
    const float width = window->getContentSize().width;
    // The text starts one margin above the top row: at 137 for one row, at 319 for three.
    float y = kButtonHeight + (buttonRows() - 1) * kRowPitch + kTextMargin;
    // Places a label on top of what is already stacked; its height is read from the label itself,
    // so `y` ends at its upper edge.
    const auto stack = [&](const std::string& text, float size, const char* font, int tag) {
        Label* label = QJUI::createLabel(text, {}, size, font, color::kBlack, anchor::kCenter, {kTextWidth, 0});
        const float height = window->addChild(label, kZText, tag)->getContentSize().height;
        label->setPosition(width / 2, y + height / 2);
        y += height;
    };
    stack(message_, kMessageFontSize, kPlainFont, kTagMessage);
    // Added without a title too: one row and a message 100 high give a window of 137 + 100 + 20 +
    // 45 = 302.
    y += kTitleGap;
    if (!title_.empty()) stack(title_, kTitleFontSize, kBoldFont, kTagTitle);
    window->setContentSize({width, y + kTextMargin});
}

void QJMsgbox::buttonTaped(int number) {
    if (gam()) gam()->seButton();
    // The box closes only after the listener has returned.
    if (listener_) listener_(this, number);
    closePopup();
}

}  // namespace zivrel
