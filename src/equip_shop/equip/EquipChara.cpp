/*
 * Shows the heroine and switches her between standing and walking by a one-second timer. Her look
 * is built from costumeId_, which is read from the save data at the start and replaced by
 * changeCostume.
 */
#include "equip_shop/equip/EquipChara.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

constexpr int kBody = 0;
constexpr int kTagBody = 0;
constexpr int kZBody = 10;

constexpr Vec2 kFeet{175, 516};
constexpr float kScale = 0.77f;

constexpr int kStandingFrame = 0;
constexpr int kFirstWalkFrame = 1;
constexpr int kWalkFrames = 2;
constexpr float kStepSeconds = 0.5f;
constexpr float kTurnSeconds = 1;

}  // namespace

bool EquipChara::init() {
    if (!QJBaseChara::init()) return false;
    initChara();
    startWalkAnime();
    return true;
}

void EquipChara::initChara() {
    costumeId_ = gdm()->getEquipCostume();
    setChara();
}

// The timer is stopped and the old body removed before the new one is built under the same tag, so
// no tick falls on a half-changed figure.
void EquipChara::changeCostume(int costume) {
    stopWalkAnime();
    removeCharaAnimeAll(this, kTagBody);
    costumeId_ = costume;
    setChara();
    startWalkAnime();
}

void EquipChara::setChara() {
    setCharaStop(this, heroineBodyBase(costumeId_), fromBottomCenter(kFeet), anchor::kBottom, kWalkFrames, kStepSeconds,
                 kStandingFrame, kZBody, kTagBody, kScale, kFirstWalkFrame);
    // The face hangs on the body, so a newly built body needs a new face.
    getChara(kBody)->addChild(createOverlay(heroineFacePicture()));
}

void EquipChara::resetChara() {
    replaceChara(heroineBodyPicture(costumeId_, kStandingFrame), kBody);
}

void EquipChara::startWalkAnime() {
    schedule(&EquipChara::changeActionWalk, kTurnSeconds);
}

void EquipChara::stopWalkAnime() {
    unschedule(&EquipChara::changeActionWalk);
}

// isStanding_ starts as true, so the first tick, one second after init, starts the walk and the
// second one ends it.
void EquipChara::changeActionWalk() {
    isStanding_ = !isStanding_;
    if (!isStanding_) return startAnime(kBody);
    stopAnime(kBody);
    resetChara();
}

}  // namespace zivrel
