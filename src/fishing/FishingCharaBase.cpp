/*
 * Places characters on the tile grid and answers what their movement depends on: who stands beside
 * a tile, where a falling character lands, and which step leads towards a goal. The movement
 * searches rest on checkAllPosMatch, which joins blocked and occupied tiles, and ask the
 * controller about other characters, so initParam has to come first. A search hands back a tile or
 * a side and moves nobody; setTilePos then turns a tile into a position and a depth. The remaining
 * methods drive the shadow, the bubble and the onomatope picture attached to the node.
 */
#include "fishing/FishingCharaBase.h"

#include <algorithm>
#include <array>

#include "fishing/FishingCharaController.h"
#include "fishing/TileMapController.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

using DirectType = FishingCharaBase::DirectType;

enum Tag { kTagFukidashi = 1, kTagShadow = 3, kTagOnomatope = 4 };
enum Depth { kZShadow = -1, kZFukidashi = 10, kZOnomatope = 20 };

/// The feet stand this far below the middle of their tile, where the shadow lies.
constexpr Vec2 kFeetToTile{0, 10};
constexpr int kFallSearchRadius = 4;

constexpr float kSquashSeconds = 0.1f;
constexpr float kSquashScale = 0.1f;

constexpr float kFukidashiScale = 1.3f;
constexpr float kBigFukidashiScale = 2;
constexpr Vec2 kUnscaledFukidashiOffset{16, 43};

struct OnomatopeLook {
    float height;
    float rise;
    float scale;
};
constexpr OnomatopeLook kOnomatope{158, 7, 1};
constexpr OnomatopeLook kBigOnomatope{316, 12, 2};
constexpr float kOnomatopeHopSeconds = 0.1f;
constexpr float kOnomatopeSeconds = 1;

template <class Test>
DirectType findSide(Vec2 tile, Test isThere) {
    if (isThere(tileLeftOf(tile))) return DirectType::Left;
    if (isThere(tileRightOf(tile))) return DirectType::Right;
    return DirectType::None;
}

// Between whole tiles this gives one of the eight neighbouring steps, or zero for equal tiles:
// from (2,5) to (6,4) it is (1,-1).
Vec2 stepTowards(Vec2 from, Vec2 to) {
    return {std::clamp(to.x - from.x, -1.0f, 1.0f), std::clamp(to.y - from.y, -1.0f, 1.0f)};
}

/// The other seven steps, from the slightest turn to the sharpest.
std::array<std::vector<Vec2>, 3> detoursOf(Vec2 step) {
    // For the step (0,1) the tiers are (1,1) and (-1,1), then (1,0) and (-1,0), then (1,-1),
    // (-1,-1) and the full reversal (0,-1).
    const auto [dx, dy] = step;
    if (dx == 0) return {{{{1, dy}, {-1, dy}}, {{1, 0}, {-1, 0}}, {{1, -dy}, {-1, -dy}, {0, -dy}}}};
    if (dy == 0) return {{{{dx, 1}, {dx, -1}}, {{0, 1}, {0, -1}}, {{-dx, 1}, {-dx, -1}, {-dx, 0}}}};
    return {{{{dx, 0}, {0, dy}}, {{-dx, dy}, {dx, -dy}}, {{0, -dy}, {-dx, 0}, {-dx, -dy}}}};
}

}  // namespace

void FishingCharaBase::initParam(FishingCharaController* controller, int index, int id, int zBase) {
    controller_ = controller;
    charaIndex_ = index;
    charaId_ = id;
    zOrderBase_ = zBase;
}

Vec2 FishingCharaBase::getTilePos() const {
    using enum FishingCharaStatus;
    // The field tilePos_ keeps its last value in these states, so code that reads it directly
    // still gets a tile.
    return status_ == Lifted || status_ == Flying || status_ == Standby ? kNoTile : tilePos_;
}

void FishingCharaBase::setTilePos(Vec2 tile) {
    setMoveQuick(tile);
    updateZod(tile);
}

// Leaves the drawing order alone; setTilePos is the form that updates it too.
void FishingCharaBase::setMoveQuick(Vec2 tile) {
    tilePos_ = tile;
    setPosition(getCharaPosOnTilePos(tile));
}

void FishingCharaBase::updateZod(Vec2 tile) {
    setLocalZOrder(tileDepth(zOrderBase_, tile));
}

void FishingCharaBase::fallOn(Vec2 tile) {
    const Vec2 free = getFallPos(tile);
    setTilePos(free != kNoTile ? free : tile);
}

// The feet go 10 below the centre and initShadow raises the shadow by the same 10: with the centre
// at y 200 the feet are at 190 and the shadow is back at 200.
Vec2 FishingCharaBase::getCharaPosOnTilePos(Vec2 tile) const {
    return TileMapController::sharedInstance()->tileCenterToRealPos(tile) - kFeetToTile;
}

// Without a controller each tile counts as blocked, which also makes checkAllPosMatch stop before
// it dereferences controller_.
bool FishingCharaBase::checkDisableTilePosMatch(Vec2 tile) const {
    return !controller_ || controller_->checkDisableTilePosMatch(tile);
}

bool FishingCharaBase::checkMainCharaPosMatch(Vec2 tile) const {
    return !controller_ || controller_->checkCharaMainPosMatch(tile);
}

_FishingCharaInfo FishingCharaBase::checkMobCharaPosMatch(Vec2 tile) const {
    return controller_->checkCharaMobPosMatch(tile);
}

_FishingCharaInfo FishingCharaBase::checkEnemyCharaPosMatch(Vec2 tile) const {
    return controller_->checkCharaEnemyPosMatch(tile);
}

bool FishingCharaBase::checkAllPosMatch(Vec2 tile) const {
    return checkDisableTilePosMatch(tile) || controller_->isTileTaken(tile);
}

DirectType FishingCharaBase::checkOnNeighborMainChara(Vec2 tile) const {
    return findSide(tile, [this](Vec2 side) { return checkMainCharaPosMatch(side); });
}

DirectType FishingCharaBase::checkOnNeighborEnemyCharaAtIndex(Vec2 tile, int index) const {
    return findNeighbor(&FishingCharaBase::checkEnemyCharaPosMatch, tile, index);
}

DirectType FishingCharaBase::checkOnNeighborEnemyCharaWithOutIndex(Vec2 tile, int index) {
    return findNewPartner(&FishingCharaBase::checkEnemyCharaPosMatch, tile, index);
}

DirectType FishingCharaBase::checkOnNeighborMobCharaAtIndex(Vec2 tile, int index) const {
    return findNeighbor(&FishingCharaBase::checkMobCharaPosMatch, tile, index);
}

DirectType FishingCharaBase::checkOnNeighborMobCharaWithOutIndex(Vec2 tile, int index) {
    return findNewPartner(&FishingCharaBase::checkMobCharaPosMatch, tile, index);
}

DirectType FishingCharaBase::findNeighbor(TileQuery whoIsOn, Vec2 tile, int index) const {
    return findSide(tile, [&](Vec2 side) {
        const _FishingCharaInfo neighbor = (this->*whoIsOn)(side);
        return neighbor.found && neighbor.charaIndex == index;
    });
}

// findSide stops at the first side that passes, so talkPartnerIndex_ is written at most once and
// keeps its old value when nobody new is found.
DirectType FishingCharaBase::findNewPartner(TileQuery whoIsOn, Vec2 tile, int lastPartner) {
    return findSide(tile, [&](Vec2 side) {
        const _FishingCharaInfo neighbor = (this->*whoIsOn)(side);
        if (!neighbor.found || neighbor.charaIndex == lastPartner) return false;
        talkPartnerIndex_ = neighbor.charaIndex;
        return true;
    });
}

std::vector<Vec2> FishingCharaBase::getAroundPos(Vec2 tile, int radius) {
    std::vector<Vec2> tiles;
    for (int dx = -radius; dx <= radius; ++dx) {
        for (int dy = -radius; dy <= radius; ++dy) {
            if (dx != 0 || dy != 0) tiles.push_back(tile + Vec2(dx, dy));
        }
    }
    return tiles;
}

Vec2 FishingCharaBase::getFallPos(Vec2 tile) const {
    logDebug("------");
    logDebug("キャラ落下位置チェック({:f}:{:f})", tile.x, tile.y);
    if (!checkAllPosMatch(tile)) {
        logDebug("キャラ落下位置チェック：位置かぶりなし");
        return tile;
    }
    // Each square contains the smaller one, whose tiles were found taken, so a hit lies on the new
    // outer ring: radius 1 tests 8 tiles, radius 4 tests 80. Within a ring the first free tile in
    // column order wins, not the nearest.
    for (int radius = 1; radius <= kFallSearchRadius; ++radius) {
        for (const Vec2 near : getAroundPos(tile, radius)) {
            if (checkAllPosMatch(near)) continue;
            logDebug("キャラ落下位置チェック：周辺から有効位置取得({:f}:{:f})", near.x, near.y);
            return near;
        }
    }
    logDebug("キャラ落下位置チェック：有効な位置が見つからないので最寄りの空き位置");
    return controller_->getNearestTileEmptyPos(TileMapController::sharedInstance()->tileCenterToRealPos(tile));
}

Vec2 FishingCharaBase::getRamdomEnableMovePos(Vec2 tile) const {
    return controller_->drawFreeTile(getAroundPos(tile, 1));
}

bool FishingCharaBase::isEnableComeupPos(Vec2 from, Vec2 to) const {
    // Equal tiles need no step and count as free, though getComeupPos answers kNoTile for them.
    return from == to || !checkAllPosMatch(from + stepTowards(from, to));
}

Vec2 FishingCharaBase::getComeupPos(Vec2 from, Vec2 to) const {
    if (from == to) return kNoTile;
    const Vec2 step = stepTowards(from, to);
    if (!checkAllPosMatch(from + step)) return from + step;

    // Adding the start turns the steps into tiles in place. A sharper turn is tried only after the
    // gentler tier has given kNoTile.
    for (std::vector<Vec2>& tier : detoursOf(step)) {
        for (Vec2& detour : tier) detour += from;
        if (const Vec2 tile = controller_->drawFreeTile(tier); tile != kNoTile) return tile;
    }
    return kNoTile;
}

Vec2 FishingCharaBase::getComeupCharaPos(Vec2 from, Vec2 target) const {
    std::vector sides{tileLeftOf(target), tileRightOf(target)};
    // The comparison is strict, so at equal distance the left side stays first.
    if (walkingDistance(from, sides[0]) > walkingDistance(from, sides[1])) std::swap(sides[0], sides[1]);
    std::erase_if(sides, [this](Vec2 side) { return checkAllPosMatch(side); });
    if (sides.empty()) return kNoWay;

    // A side whose straight step is free goes before a nearer one that needs a detour. The step
    // starts at tilePos_, while the parameter from just ranks the sides. The result can also be
    // kNoTile, when the character already stands on the chosen side or has no free step, so
    // callers must tell that from kNoWay.
    const auto open = std::ranges::find_if(sides, [this](Vec2 side) { return isEnableComeupPos(tilePos_, side); });
    return getComeupPos(tilePos_, open != sides.end() ? *open : sides.front());
}

_FishingCharaInfo FishingCharaBase::getNearestCharaGirl(float maxDy, int excludeIndex) const {
    const Vec2 feet = getCharaPosOnTilePos(tilePos_);
    const _FishingCharaInfo girl = controller_->getNearestCharaMobInfo(feet, getDirectionRight(), maxDy, excludeIndex);
    const _FishingCharaInfo heroine = controller_->getMainCharaInfo(feet, getDirectionRight(), maxDy);
    // If one is missing the other is returned; if both are, girl is, with found false. At equal
    // distance the crowd girl wins.
    if (!girl.found || !heroine.found) return heroine.found ? heroine : girl;
    return walkingDistance(tilePos_, girl.tilePos) > walkingDistance(tilePos_, heroine.tilePos) ? heroine : girl;
}

float FishingCharaBase::walkingDistance(Vec2 fromTile, Vec2 toTile) const {
    return blockDistance(getCharaPosOnTilePos(fromTile), getCharaPosOnTilePos(toTile));
}

void FishingCharaBase::resetChara() {
    replaceChara(charaFileName_ + "00.png", kBody);
}

void FishingCharaBase::stopAllCharaActions() {
    stopAllActions();
    stopCharaAllActions(kBody);
    hideFukidashi();
}

Action FishingCharaBase::landingAction(float fallSeconds, float scale) {
    // At scale 1 the height shrinks to 0.9 and returns to 1, each in 0.1 seconds, once the body
    // has come down to its feet.
    return sequence(moveTo(fallSeconds, {}), scaleTo(kSquashSeconds, scale, scale - kSquashScale),
                    scaleTo(kSquashSeconds, scale));
}

void FishingCharaBase::initShadow() {
    shadow_ = addChild(QJUI::createSprite("chara_shadow01.png", kFeetToTile), kZShadow, kTagShadow);
}

void FishingCharaBase::showFukidashi(bool big) {
    if (!fukidashi_) fukidashi_ = addChild(Sprite::create("fukidashi001.png"), kZFukidashi, kTagFukidashi);
    const float scale = big ? kBigFukidashiScale : kFukidashiScale;
    // The offset grows with the bubble: (16,43) becomes (20.8,55.9) at scale 1.3 and (32,86) at 2.
    // Its x is negated below for a character facing left.
    const Vec2 offset = kUnscaledFukidashiOffset * scale;
    const bool right = getDirectionRight();
    fukidashi_->setScale(scale);
    fukidashi_->setFlippedX(right);
    fukidashi_->setPosition(right ? offset.x : -offset.x, offset.y);
    fukidashi_->setVisible(true);
}

void FishingCharaBase::hideFukidashi() {
    if (fukidashi_) fukidashi_->setVisible(false);
}

void FishingCharaBase::showOnomatope(Onomatope picture, bool autoHide, bool big) {
    const std::string name = format("onomatope{:02}.png", static_cast<int>(picture));
    if (onomatope_) {
        // The previous picture's hop and its time to hide must not act on this one.
        hideOnomatope();
        QJUtil::replaceSprite(onomatope_, name);
    } else {
        onomatope_ = addChild(Sprite::create(name), kZOnomatope, kTagOnomatope);
    }

    const OnomatopeLook& look = big ? kBigOnomatope : kOnomatope;
    // Measured from the body and not the feet, so the picture also clears a hanging body: at 64 it
    // rests at 64 + 158 = 222 and hops to 229.
    const Vec2 rest{0, body()->getPositionY() + look.height};
    onomatope_->setPosition(rest);
    onomatope_->setScale(look.scale);
    onomatope_->setVisible(true);
    onomatope_->runAction(
        sequence(moveTo(kOnomatopeHopSeconds, rest + Vec2{0, look.rise}), moveTo(kOnomatopeHopSeconds, rest)));
    if (autoHide) scheduleOnce(&FishingCharaBase::hideOnomatope, kOnomatopeSeconds);
}

void FishingCharaBase::hideOnomatope() {
    if (!onomatope_) return;
    unschedule(&FishingCharaBase::hideOnomatope);
    onomatope_->stopAllActions();
    onomatope_->setVisible(false);
}

}  // namespace zivrel
