/*
 * Directs the heroine and the man through one endlessly repeated action. A round waits 2 seconds,
 * puts a new man on the hook, holds for 1 second, and then has her pull while he walks for 3. The
 * figures animate themselves; this layer only tells them when to begin.
 */
#include "menu/vignette/MainMapAnime.h"

#include "core/Game.h"
#include "menu/vignette/MapCharaEnemy.h"
#include "menu/vignette/MapCharaMain.h"

namespace zivrel {
namespace {

enum Tag { kTagHeroine = 0, kTagMan = 1 };
enum Depth { kZMan = 5, kZHeroine = 10 };

constexpr float kOpeningPause = 1.0f;
constexpr float kWaitSeconds = 2.0f;
constexpr float kHookedSeconds = 1.0f;

}  // namespace

bool MainMapAnime::init() {
    // The list must be filled first, because whether it is empty decides how the heroine is set
    // up.
    createEnemyList();
    initCharaMain(caughtMens_.empty());
    scheduleOnce(&MainMapAnime::startControll, kOpeningPause);
    return true;
}

void MainMapAnime::createEnemyList() {
    for (int id = 1; id <= MAX_MENS; ++id) {
        if (gdm()->getMensGetCount(id) > 0) caughtMens_.push_back(id);
    }
}

void MainMapAnime::initCharaMain(bool noMenCaught) {
    heroine_ = addChild(MapCharaMain::create(), kZHeroine, kTagHeroine);
    heroine_->init(noMenCaught);
}

void MainMapAnime::startControll() {
    // With nobody caught there is no round to play, and getRandomEnemyNum would have no valid
    // index.
    if (caughtMens_.empty()) return;
    const auto hook = [this] {
        setCharaEnemy(getRandomEnemyNum());
        setCharaMainExtension();
    };
    const auto pull = [this] {
        startCharaMainPull();
        startCharaEnemyMove();
    };
    runAction(repeatForever(sequence(delay(kWaitSeconds), hook, delay(kHookedSeconds), pull,
                                     delay(MapCharaEnemy::kWalkSeconds), [this] { stopCharaMainPull(); })));
}

int MainMapAnime::getRandomEnemyNum() const {
    return caughtMens_.at(grd()->randomIntAtOnce(0, static_cast<int>(caughtMens_.size()) - 1));
}

void MainMapAnime::setCharaEnemy(int id) {
    // The man of the last round is still there, only hidden. On the first round there is none.
    if (man_) man_->removeFromParent();
    man_ = addChild(MapCharaEnemy::create(), kZMan, kTagMan);
    man_->init(id);
}

void MainMapAnime::setCharaMainExtension() {
    heroine_->setExtension();
}

void MainMapAnime::startCharaMainPull() {
    heroine_->runActionPull();
}

void MainMapAnime::stopCharaMainPull() {
    heroine_->stopActionPull();
}

void MainMapAnime::startCharaEnemyMove() {
    man_->startMove();
}

}  // namespace zivrel
