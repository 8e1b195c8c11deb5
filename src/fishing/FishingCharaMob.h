#pragma once

#include "fishing/FishingCharaStroller.h"

namespace zivrel {

/// A crowd girl. She mostly stands about, talks with a man beside her and is the one who ends the talk. The player can
/// pick her up and put her down elsewhere; until the first catch she wears a hint that says so.
class FishingCharaMob : public Creatable<FishingCharaMob, FishingCharaStroller> {
public:
    using Layer::init;
    void init(FishingCharaController* controller, int index, int id, int zBase);

    /// Whether a finger there may pick her up.
    bool tapChara(Vec2 touch) const;

    void pinchUp(Vec2 touch);

    /// She snaps to the tile below the finger, playable or not.
    void pinchMove(Vec2 touch);
    void pinchRelease();

private:
    void initChara(int id);
    void flipToTalk(DirectType side) { flipChara(side == DirectType::Right); }

    void goNextAction() override;
    bool checkTalkAction();
    void startTalkAction();
    void endTalkRandom();
    void postTalkEnd();
    void randomMove();
    void setOff(Vec2 tile) override;

    void pinchUpAction();
    void pinchReleaseAction();
    void pinchReleaseEnd();

    void checkShowTutorial();
    void showTutorialTap();
    void hideTutorialTap();
    void showTutorialArrow();
    void hideTutorialArrow();

    bool tutorialOn_ = false;
    Vec2 finger_;
    Sprite* tapHint_ = nullptr;
    Sprite* arrowHint_ = nullptr;
};

}  // namespace zivrel
