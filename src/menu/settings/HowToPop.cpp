#include "menu/settings/HowToPop.h"

#include <array>

#include "core/Controls.h"
#include "core/CustomEvents.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Depth { kZTopic = 1, kZClose = 2 };

constexpr float kWindowY = 650;
constexpr float kFirstTopicY = 597;
constexpr float kTopicPitch = 102;

/// In the order of the tutorials' ids.
constexpr std::array kTopics{
    "クヴァンフィッシングとは", "男の釣り方", "男とのバトル", "メニュー紹介・ヌシ", "お着替え", "ショップ",
};

}  // namespace

bool HowToPop::init() {
    QJBasePopup::init(ModalType::Modal);
    initPopup();
    initMenu();
    return true;
}

void HowToPop::initPopup() {
    setBackLayerColor();
    setPopup("pop_l.png", true, ShowType::Scale, kWindowY);
}

void HowToPop::initMenu() {
    Node* window = getPopup();
    onPress(window->addChild(QJUI::createButtonPopClose(window), kZClose), [this] {
        dispatchEvent(CUSTOM_EVENT_TOBIRAK01_HIDE);
        startClosePopup();
    });

    for (int index = 0; index < std::ssize(kTopics); ++index) {
        const Vec2 at{window->getContentSize().width / 2, kFirstTopicY - index * kTopicPitch};
        onPress(window->addChild(QJUI::createButtonPop01(at, kTopics[index]), kZTopic),
                [index] { showTutorial(index + 1); });
    }
}

void HowToPop::showTutorial(int id) {
    dispatchEvent(CUSTOM_EVENT_CHECK_TUTORIAL_FREE, id);
}

}  // namespace zivrel
