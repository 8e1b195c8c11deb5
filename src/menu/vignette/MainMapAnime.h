#pragma once

#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

class MapCharaEnemy;
class MapCharaMain;

/// The little scene under the map: the heroine looks around, and every six seconds reels in one of the men she has won.
/// It reads the save data once, when it is made.
class MainMapAnime : public Creatable<MainMapAnime, Layer> {
public:
    bool init() override;

private:
    void createEnemyList();
    void initCharaMain(bool noMenCaught);
    void startControll();
    int getRandomEnemyNum() const;
    void setCharaEnemy(int id);
    void setCharaMainExtension();
    void startCharaMainPull();
    void stopCharaMainPull();
    void startCharaEnemyMove();

    std::vector<int> caughtMens_;
    MapCharaMain* heroine_ = nullptr;
    MapCharaEnemy* man_ = nullptr;
};

}  // namespace zivrel
