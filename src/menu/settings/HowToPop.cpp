/*
 * Makes one button for each entry of kTopics and answers a press with an event that carries the
 * tutorial's id. Title and id both follow from the position in the array.
 */
#include "menu/settings/HowToPop.h"

#include <array>

#include "core/Controls.h"
#include "core/CustomEvents.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Depth { kZTopic = 1, kZClose = 2 };

constexpr float kFirstTopicY = 597;
constexpr float kTopicPitch = 102;

/// In the order of the tutorials' ids.
constexpr std::array kTopics{
    "クヴァンフィッシングとは", "男の釣り方", "男とのバトル", "メニュー紹介・ヌシ", "お着替え", "ショップ",
};

}  // namespace

bool HowToPop::init() {
    initPopup(Window::Large);
    initMenu();
    return true;
}

void HowToPop::initMenu() {
    Node* window = getPopup();
    addCloseButton(kZClose);

    for (int index = 0; index < std::ssize(kTopics); ++index) {
        // The six topics run from 597 down to 597 - 5 * 102 = 87.
        const Vec2 at = centered(kFirstTopicY - index * kTopicPitch);
        onPress(window->addChild(QJUI::createButtonPop01(at, kTopics[index]), kZTopic),
                [index] { showTutorial(index + 1); });
    }
}

void HowToPop::showTutorial(int id) {
    dispatchEvent(CUSTOM_EVENT_CHECK_TUTORIAL_FREE, id);
}

}  // namespace zivrel
