#pragma once

#include "toolkit/QJBaseChara.h"

namespace zivrel {

/// The heroine on her podium, in the costume she wears. She stands for a second and walks on the spot for a second.
class EquipChara : public Creatable<EquipChara, QJBaseChara> {
public:
    bool init() override;
    void changeCostume(int costume);

private:
    void initChara();
    void setChara();
    void resetChara();
    void startWalkAnime();
    void stopWalkAnime();
    void changeActionWalk();

    int costumeId_ = 0;
    bool isStanding_ = true;
};

}  // namespace zivrel
