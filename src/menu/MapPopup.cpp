/*
 * Sets up a modal popup in one of two window sizes, with a close button.
 */
#include "menu/MapPopup.h"

#include "core/Controls.h"
#include "core/CustomEvents.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr float kMediumWindowY = 722;
constexpr float kLargeWindowY = 650;

}  // namespace

void MapPopup::initPopup(Window window) {
    QJBasePopup::init(ModalType::Modal);
    setBackLayerColor();
    if (window == Window::Medium) {
        setPopup("pop_m.png", true, ShowType::Scale, kMediumWindowY);
    } else {
        setPopup("pop_l.png", true, ShowType::Scale, kLargeWindowY);
    }
}

// The button is a child of the window, so initPopup has to come first.
Button* MapPopup::addCloseButton(int z, int tag) {
    Button* button = getPopup()->addChild(QJUI::createButtonPopClose(getPopup()), z, tag);
    onPress(button, [this] { close(); });
    return button;
}

// The event goes out before the closing starts, so both go down together.
void MapPopup::close() {
    dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
    startClosePopup();
}

}  // namespace zivrel
