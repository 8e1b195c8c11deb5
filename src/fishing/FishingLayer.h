#pragma once

#include "toolkit/QJBaseLayer.h"

namespace engine {
class Button;
}

namespace zivrel {

class FishingCharaController;
class FishingEffect;
class FishingTutorialLayer;
class MenuLayer;

/// The fishing scene, for the map and stage that the save data names. The people appear once the scene has faded in
/// and the casting tutorial is out of the way. The first hook costs the costume a point of stress and leads to the
/// battle; a worn-out costume must be cleaned before the heroine can be cast.
class FishingLayer : public Creatable<FishingLayer, QJBaseLayer> {
public:
    bool init() override;

protected:
    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void initCustomEvent();
    void initMenu();
    bool initTileMap();
    void removeTileMap();
    void initMap();
    void initEffect();
    void initGetInfo();

    bool checkShowTutorial();
    void showTutorial(int id);
    void closeTutorial() { startFishing(); }
    void startFishing();
    void checkStart();

    // The course of a play.

    void cast();
    void pressReCast();
    void reset();
    void pressBack();
    void hit(const Value& man);
    void showHitEffect(int manId, bool nusi);
    void endEffectCallback(int type);

    // The costume.

    bool checkStress() const;
    void updateStress();
    void showCleanPop();
    void showPurchasePopup();

    // The characters; each does nothing before they exist.

    void startCharaAction();
    void stopCharaAction();
    void resetMainChara();
    void charaTapEnabled(bool enabled);
    void charaTapEnabledTrue() { charaTapEnabled(true); }
    void setMainCharaHit(Vec2 manTile);

    // Buttons and hints.

    void setMenuEnabled(bool enabled);
    void setCastButtonVisible(bool visible);
    void setBackButtonVisible(bool visible);
    void startCastButtonGuide();
    void stopCastButtonGuide();
    void checkShowTutorialArrow();
    void initTutorialArrow();
    void showTutorialArrow();
    void hideTutorialArrow();

    bool isHit_ = false;
    int mapNo_ = 0;
    int stageNo_ = 0;
    bool isMenuReady_ = true;
    bool hasGround_ = false;

    MenuLayer* statusBar_ = nullptr;
    Button* reCastButton_ = nullptr;
    Button* backButton_ = nullptr;
    Sprite* reCastGuide_ = nullptr;
    FishingEffect* effect_ = nullptr;
    FishingCharaController* charas_ = nullptr;
    FishingTutorialLayer* tutorialArrow_ = nullptr;
};

}  // namespace zivrel
