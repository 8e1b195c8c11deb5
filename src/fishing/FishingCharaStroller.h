#pragma once

#include "fishing/FishingCharaBase.h"

namespace zivrel {

/// What the men and the crowd girls have in common: they walk from tile to tile, talk, and decide for themselves.
/// Ten times a second one who is ready takes a decision, and whatever it starts makes them ready again when it ends.
class FishingCharaStroller : public FishingCharaBase {
public:
    void startAction();
    void stopAction();

protected:
    static constexpr float kBodyScale = 0.4f;

    /// Builds the body from the pictures "<base>00.png" (still) to "<base>02.png", and the shadow.
    void initBody(std::string base, float scale);

    /// The decision. Everything that was running has been stopped.
    virtual void goNextAction() = 0;

    /// Turns and orders the character for a walk that is about to begin.
    virtual void setOff(Vec2 tile) = 0;

    /// The tile is taken from the start of the walk. Given `kNoTile`, the character stays and is ready again.
    void startMove(Vec2 tile);

    /// One turn of a talk: a pause, then the speech bubble for a while, each of a random length up to the given one.
    Action speechAction(float longestSeconds, bool bigBubble);

    bool actionReady_ = true;

private:
    void checkNextAction();
    void arrive();
};

}  // namespace zivrel
