#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// Teaches a new player to fish. While the heroine waits, an arrow, a swiping finger and a panel show how to cast her;
/// while she is out, another panel says how to call her back.
class FishingTutorialLayer : public Creatable<FishingTutorialLayer, Layer> {
public:
    bool init() override;
    void showArrow();
    void hideArrow();

private:
    enum class Info { Cast = 1, Recall };

    void initArrow();
    void initInfo();
    void showInfo(Info info);
    void startShowFinger();
    void hideFinger();

    Sprite* arrow_ = nullptr;
    Sprite* finger_ = nullptr;
    Sprite* castInfo_ = nullptr;
    Sprite* recallInfo_ = nullptr;
};

}  // namespace zivrel
