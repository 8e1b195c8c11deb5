/*
 * Fills a popup with a centred label. The `init` without text sets how it takes touches; the one
 * with text builds the contents.
 */
#include "toolkit/MessagePop.h"

#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr float kWindowY = 722;
constexpr float kFontSize = 25;

}  // namespace

bool MessagePop::init() {
    QJBasePopup::init(ModalType::Modal);
    setTapClose(true);
    return true;
}

void MessagePop::init(const std::string& text) {
    initPopup();
    initMessage(text);
}

void MessagePop::initPopup() {
    // The back layer must come first, because `setPopup` adds the window as its child.
    setBackLayerColor();
    setPopup("pop_s.png", true, ShowType::Scale, kWindowY);
}

void MessagePop::initMessage(const std::string& text) {
    Node* window = getPopup();
    window->addChild(QJUI::createLabel(text, window->getContentSize().center(), kFontSize, ORG_FONT, color::kBlack));
}

}  // namespace zivrel
