#pragma once

#include "core/SceneType.h"
#include "toolkit/Prelude.h"

namespace zivrel {

class MenuLayer;

/// The root of the menu scene. It shows one sub-screen under the status bar and slides to the next without a change of
/// scene; what must lie above every sub-screen is its own: the guide photo, the tutorials and the point-pack popup.
///
/// A sub-screen has `setReplaceScenePreStart()`, called before it slides away, and `setReplaceSceneDidFinish()`, called
/// once when it has come into view. It enables the status bar itself when it is ready.
class MenuBaseLayer : public Creatable<MenuBaseLayer, Layer> {
public:
    /// Where the new sub-screen comes from.
    enum class SlideType { InPlace, FromLeft, FromRight, FromBelow, FromAbove };

    /// The costumes, on the equipment screen and in the shop alike.
    static constexpr int kFirstTab = 1;

    using Layer::init;
    void init(SceneType screen);

    /// Dropped during a slide, or when that screen is in view. The equipment screen and the shop open on `tab`.
    /// Neither sub-screen takes a touch while they slide.
    void replaceSlide(SceneType screen, SlideType slide, int tab);

    /// Takes down whichever guide photo is up, without a movement.
    void hideTobirakNow();

protected:
    void onEnterTransitionDidFinish() override;

private:
    /// The four screens share no base class, so their hooks are kept beside them.
    struct SubScreen {
        Node* layer = nullptr;
        std::function<void()> preStart;
        std::function<void()> didFinish;

        SubScreen() = default;
        template <class Screen>
        SubScreen(Screen* screen)
            : layer(screen),
              preStart([screen] { screen->setReplaceScenePreStart(); }),
              didFinish([screen] { screen->setReplaceSceneDidFinish(); }) {}
    };

    void initCustomEvent();
    void initMainMenu(SceneType screen);
    void initBaseLayer();
    void initTobirak();

    static SubScreen createMainMap();
    static SubScreen createEquip(int tab);
    static SubScreen createShop(int tab);
    static SubScreen createList();
    static SubScreen createScreen(SceneType screen, int tab);
    SubScreen createSubLayer(SceneType screen, SlideType slide, int tab);
    void endSlide();
    void setReplaceDidFinish();
    void setMenuSceneType(SceneType screen);

    static void playBgmInit(SceneType screen);
    static void playBgmSlide(SceneType from, SceneType to);

    // Both pairs move the first photo; they differ in how far it rises.
    void showTobirak01();
    void showTobirak02();
    void hideTobirak01();
    void hideTobirak02() { hideTobirak01(); }
    void raisePhoto(float restingY);

    void showPurchasePopup();
    void checkShowTutorial(int id);
    void checkShowTutorialFree(int id) { showTutorial(id, true); }
    void showTutorial(int id, bool replay);
    static void closeTutorial();

    MenuLayer* statusBar_ = nullptr;
    Layer* baseLayer_ = nullptr;
    Node* slideShield_ = nullptr;
    Sprite* photo_ = nullptr;
    Sprite* sparePhoto_ = nullptr;
    SubScreen current_;
    SubScreen incoming_;
    SceneType sceneType_ = SceneType::MainMap;
    Vec2 placement_;
};

}  // namespace zivrel
