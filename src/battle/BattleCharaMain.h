#pragma once

#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The heroine in battle, in the costume she wears: she walks in from the left, pulls, and shows how it is going.
class BattleCharaMain : public Creatable<BattleCharaMain, Layer> {
public:
    bool init() override;

    void startInitMove();
    void runActionPull();
    void stopActionPull();

    // Her face for a moment.

    void setHit();
    void setMiss();

    // Her look for good.

    void setEscape();
    void setComplete();

private:
    void initChara();
    void runActionMove();
    void stopActionMove();
    void replecaMoveChara();
    void replecaPullChara();
    void flashFace(int face);
    void replaceFace(int face);
    void replaceChara(const std::string& picture);
    void resetChara();

    int costumeId_ = 0;
    int pullFrame_ = 0;
    int walkFrame_ = 0;
    Vec2 home_;
    bool escaped_ = false;
    Sprite* body_ = nullptr;
    Sprite* face_ = nullptr;
};

}  // namespace zivrel
