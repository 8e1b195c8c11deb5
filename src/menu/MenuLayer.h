#pragma once

#include <vector>

#include "core/SceneType.h"
#include "toolkit/Prelude.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace zivrel {

class MenuBaseLayer;

/// The status bar: the points, and how much stress the worn costume can still take. In the menu scene it also carries
/// the four screen buttons and the "+" button. Over the fishing scene it hears the `CUSTOM_EVENT_MAINMENU_F_*` events
/// in place of the plain ones, and over the battle only `CUSTOM_EVENT_MAINMENU_UPDATE_MONEY`. It starts with its
/// buttons disabled.
class MenuLayer : public Creatable<MenuLayer, Layer> {
public:
    using Layer::init;

    /// Only an owner that is the menu frame is asked to switch screens.
    void init(Node* owner, SceneType type);

    /// The button of the screen in view stays disabled, which is its selected look.
    void setMenuEnabled(bool enabled);
    void setSceneType(SceneType type) { sceneType_ = type; }
    void replaceLayer(SceneType screen, bool fromRight, int tab);

private:
    bool isInMenuScene() const { return sceneType_ <= SceneType::List; }

    void initCustomEvent();
    void initFlame();
    void initMenu();
    void setMenuGeneral();
    void setMenuMain();
    void initStatus();

    void pressScreenButton(SceneType screen);
    void setMenuSelectOff();
    void setMenuEnabledCE(const Value& enabled);
    void replaceLayerCE(const Value& request);

    void updateMoney();
    void updateCharm() {}  // The bar shows no charm.
    void updateStress();
    void updateStressAction(int remaining);
    void startStressAction();
    void stopStressAction();

    void checkTurorialGuide();
    void showTurorialGuideShop();
    void saveTurorialGuideShop();
    void hideTurorialGuideShop();

    MenuBaseLayer* owner_ = nullptr;
    SceneType sceneType_ = SceneType::MainMap;
    Sprite* frame_ = nullptr;
    Label* moneyLabel_ = nullptr;
    Label* stressLabel_ = nullptr;
    Sprite* shopMark_ = nullptr;
    std::vector<Button*> buttons_;
};

}  // namespace zivrel
