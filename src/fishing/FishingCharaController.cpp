/*
 * Places the characters of a stage on its tiles, answers who stands where, and passes touches on
 * to the heroine or a crowd girl. Setup lists the playable tiles first and creates the heroine
 * next, because each later placement draws from that list and asks for her position. From then on
 * `touchState_` decides what a touch means. A swipe goes to `SwipeChecker` and comes back through
 * `swipeCallback`; if it becomes a cast, new touches normally wait until the heroine reports her
 * landing. A drag moves `pickedMob_` until the finger lifts.
 */
#include "fishing/FishingCharaController.h"

#include <algorithm>
#include <limits>

#include "core/Game.h"
#include "fishing/FishingCharaEnemy.h"
#include "fishing/FishingCharaMain.h"
#include "fishing/FishingCharaMob.h"
#include "fishing/SwipeChecker.h"
#include "fishing/TileMapController.h"

namespace zivrel {
namespace {

// Added to `baseTag_`, and for the crowd and the men also to their index. With a base of 1000, the
// man in slot 3 gets 1000 + 21 + 3 = 1024.
enum TagOffset { kFirstMobOffset = 1, kFirstEnemyOffset = 21, kMainOffset = 100 };

constexpr int kSwipeCheckerZ = 20;
constexpr int kSwipeCheckerTag = 0;
// Slots count from 0, so this matches none of them and no man becomes the boss.
constexpr int kNoSlot = -1;

/// A map's two crowd girls: one of the locals, and the visitor or, where there is none, a second local.
struct Crowd {
    std::vector<int> locals;
    // 0 stands for no visitor and makes `drawMobIds` draw a second local.
    int visitor = 0;
};

Crowd crowdOf(int map) {
    switch (map) {
        case 1:
            return {{101, 102}, 201};
        case 2:
            return {{201, 202}, 301};
        case 3:
            return {{301, 302}, 401};
        case 4:
            return {{401, 402}, 103};
        case 5:
            // Two of these four are drawn. The first leaves the list before the second draw, so
            // the same girl cannot come twice.
            return {{103, 203, 303, 403}};
        default:
            // Without locals `drawMobIds` returns an empty list, and the map has no crowd.
            return {};
    }
}

/// Takes a random element out of a list that is not empty.
template <class T>
T takeRandom(std::vector<T>& list) {
    // The upper bound is the last index: three elements give the range 0 to 2. An empty list would
    // give 0 to -1, so callers check first.
    const auto drawn = list.begin() + grd()->randomIntAtOnce(0, static_cast<int>(list.size()) - 1);
    // Copied before the erase, which invalidates the iterator.
    const T element = *drawn;
    list.erase(drawn);
    return element;
}

_FishingCharaInfo infoOf(const FishingCharaBase& chara, FishingCharaKind kind) {
    return {true, kind, chara.getCharaIndex(), chara.getTilePos(), chara.getStatus(), chara.getDirectionRight()};
}

// The first match in list order wins. A miss still carries the kind that was asked for, with
// `found` left false.
template <class Chara>
_FishingCharaInfo findOnTile(const std::vector<Chara*>& charas, FishingCharaKind kind, Vec2 tile) {
    const auto found = std::ranges::find(charas, tile, &Chara::getTilePos);
    return found != charas.end() ? infoOf(**found, kind) : _FishingCharaInfo{.kind = kind};
}

Vec2 tileCenterOf(const FishingCharaBase& chara) {
    return TileMapController::sharedInstance()->tileCenterToRealPos(chara.getTilePos());
}

// Compares screen points, not tiles. From (100, 200), facing right with `maxDy` 400, a tile centre
// at (160, 500) is seen: it lies 60 to the right and 300 up. A centre with exactly the same x
// counts as being on the left.
bool isInSight(const FishingCharaBase& chara, Vec2 from, bool facingRight, float maxDy) {
    // Has to come before the conversion, since someone off the ground has no tile centre to
    // measure from.
    if (chara.getTilePos() == kNoTile) return false;
    const Vec2 offset = tileCenterOf(chara) - from;
    return (offset.x > 0) == facingRight && std::abs(offset.y) <= maxDy;
}

}  // namespace

void FishingCharaController::init(Node* parent, int zOrderBase, int baseTag, int map, int stage) {
    parentLayer_ = parent;
    zOrderBase_ = zOrderBase;
    baseTag_ = baseTag;
    mapNo_ = map;
    stageNo_ = stage;
    // Fills `tileList_`, from which the crowd and the men get their places. It appends without
    // clearing, so it is meant to run once.
    initTileInfo();
    // Must precede the crowd and the men: `isTileTaken` reads `charaMain_` for each tile it tests.
    initCharaMain();
    initSwipeChecker();
    initCharaMob();
    initCharaEnemy();
}

void FishingCharaController::initTileInfo() {
    for (int x = 0; x < MAX_TILE_LINE_NUM; ++x) {
        for (int y = 0; y < MAX_TILE_LINE_NUM; ++y) {
            if (const Vec2 tile(x, y); !checkDisableTilePosMatch(tile)) tileList_.push_back(tile);
        }
    }
}

void FishingCharaController::initCharaMain() {
    charaMain_ = FishingCharaMain::create();
    charaMain_->init(this, zOrderBase_);
    // The listener keeps a plain `this`, so the controller has to live as long as the heroine can
    // still land.
    charaMain_->addEndCastEventListener([this](bool landed) { endCastCallback(landed); });
    parentLayer_->addChild(charaMain_, FishingCharaMain::kAirZ, getBaseTag(kMainOffset));
}

void FishingCharaController::initSwipeChecker() {
    swipeChecker_ = addChild(SwipeChecker::create(), kSwipeCheckerZ, kSwipeCheckerTag);
    swipeChecker_->addSwipeStatusEventListener(std::bind_front(&FishingCharaController::swipeCallback, this));
}

std::vector<int> FishingCharaController::drawMobIds() const {
    Crowd crowd = crowdOf(mapNo_);
    if (crowd.locals.empty()) return {};
    const int first = takeRandom(crowd.locals);
    return {first, crowd.visitor != 0 ? crowd.visitor : takeRandom(crowd.locals)};
}

void FishingCharaController::initCharaMob() {
    for (const int id : drawMobIds()) {
        const Vec2 tile = getRandomTileEmptyPos();
        // A full ground ends the placement; the girls placed before stay.
        if (tile == kNoTile) return;

        // Taken before the push, so a girl's index is also her position in `mobList_`.
        const int index = static_cast<int>(mobList_.size());
        FishingCharaMob* girl = FishingCharaMob::create();
        girl->init(this, index, id, zOrderBase_);
        parentLayer_->addChild(girl, 0, getBaseTag(kFirstMobOffset) + index)->setTilePos(tile);
        // From here on `isTileTaken` counts her, which keeps the next draw off her tile.
        mobList_.push_back(girl);
    }
}

int FishingCharaController::drawNusiSlot() const {
    if (mapNo_ >= MAX_MAP) return kNoSlot;
    const bool nusi = DEBUG_SHOW_NUSI || (hasAllMenStars(mapNo_, stageNo_) && gdm()->isShowNusiFlag());
    logDebug("ヌシ出現[{:d}]", nusi);
    // Drawn over the whole range of slots. If the drawn slot has no man, `initCharaEnemy` skips it
    // and this stage gets no boss.
    return nusi ? grd()->randomIntAtOnce(0, MAX_STAGE_MENS - 1) : kNoSlot;
}

void FishingCharaController::initCharaEnemy() {
    const STAGE_INFO stage = ParamLoader::getStageInfo(mapNo_, stageNo_);
    const int nusiSlot = drawNusiSlot();
    for (int slot = 0; slot < MAX_STAGE_MENS; ++slot) {
        if (stage.menIds[slot] == 0) continue;
        const Vec2 tile = getRandomTileEmptyPos();
        if (tile == kNoTile) return;

        const bool nusi = slot == nusiSlot;
        FishingCharaEnemy* man = FishingCharaEnemy::create();
        // The boss takes the place of the ordinary man in the drawn slot: he keeps that slot as
        // his index but uses the stage's boss id.
        man->init(this, nusi, slot, nusi ? stage.nusiId : stage.menIds[slot], zOrderBase_);
        parentLayer_->addChild(man, 0, getBaseTag(kFirstEnemyOffset) + slot)->setTilePos(tile);
        enemyList_.push_back(man);
    }
}

void FishingCharaController::startCharaMove() {
    for (FishingCharaMob* girl : mobList_) girl->startAction();
    startCharaEnemyAction();
}

// Separate from `startCharaMove` so that the men can be set going without touching the crowd.
void FishingCharaController::startCharaEnemyAction() {
    for (FishingCharaEnemy* man : enemyList_) man->startAction();
}

void FishingCharaController::stopCharaMove() {
    for (FishingCharaMob* girl : mobList_) girl->stopAction();
    stopCharaEnemyAction();
}

void FishingCharaController::stopCharaEnemyAction() {
    for (FishingCharaEnemy* man : enemyList_) man->stopAction();
}

void FishingCharaController::setTapEnable(bool on) {
    touchState_ = on ? FishingTouchState::Ready : FishingTouchState::Disabled;
}

void FishingCharaController::resetMainChara() {
    charaMain_->reset();
    // Ready at once, not when the recall ends. Crowd girls can be lifted meanwhile, and the
    // heroine refuses a tap until she is back on standby.
    touchState_ = FishingTouchState::Ready;
}

void FishingCharaController::setCharaMainHit(Vec2 manTile) {
    charaMain_->setHitAction(manTile);
}

void FishingCharaController::setCharaEnemyTalkEnd(int index) {
    // Searched by index because empty slots leave gaps: with men in slots 0 and 2, the man of slot
    // 2 is second in the list.
    const auto man = std::ranges::find(enemyList_, index, &FishingCharaEnemy::getCharaIndex);
    if (man != enemyList_.end()) (*man)->setTalkEnd();
}

bool FishingCharaController::checkDisableTilePosMatch(Vec2 tile) const {
    return TileMapController::sharedInstance()->isTileOut(tile);
}

bool FishingCharaController::checkCharaMainPosMatch(Vec2 tile) const {
    // `reset` gives her `kNoTile`, so a recalled heroine blocks no playable tile.
    return charaMain_->getTilePos() == tile;
}

_FishingCharaInfo FishingCharaController::checkCharaMobPosMatch(Vec2 tile) const {
    return findOnTile(mobList_, FishingCharaKind::Mob, tile);
}

_FishingCharaInfo FishingCharaController::checkCharaEnemyPosMatch(Vec2 tile) const {
    return findOnTile(enemyList_, FishingCharaKind::Enemy, tile);
}

bool FishingCharaController::isTileTaken(Vec2 tile) const {
    return checkCharaMainPosMatch(tile) || checkCharaMobPosMatch(tile).found || checkCharaEnemyPosMatch(tile).found;
}

// Works on its own copy, so `tileList_` stays whole. Each rejected tile has already left the copy,
// which ends the loop after at most as many draws as there were tiles.
Vec2 FishingCharaController::drawFreeTile(std::vector<Vec2> tiles) const {
    while (!tiles.empty()) {
        const Vec2 tile = takeRandom(tiles);
        if (!checkDisableTilePosMatch(tile) && !isTileTaken(tile)) return tile;
    }
    return kNoTile;
}

Vec2 FishingCharaController::getNearestTileEmptyPos(Vec2 pos) const {
    const TileMapController& ground = *TileMapController::sharedInstance();
    Vec2 nearest = kNoTile;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Vec2 tile : tileList_) {
        const float distance = (ground.tileCenterToRealPos(tile) - pos).length();
        // Distance is tested first to spare the walk through the characters for tiles that cannot
        // win. With a taken tile at 20 and free ones at 35 and 50, the one at 35 is chosen. On a
        // tie the tile listed earlier stays.
        if (distance < nearestDistance && !isTileTaken(tile)) {
            nearest = tile;
            nearestDistance = distance;
        }
    }
    return nearest;
}

_FishingCharaInfo FishingCharaController::getNearestCharaMobInfo(Vec2 pos, bool facingRight, float maxDy,
                                                                 int excludeIndex) const {
    _FishingCharaInfo nearest{.kind = FishingCharaKind::Mob};
    float nearestDistance = std::numeric_limits<float>::max();
    for (const FishingCharaMob* girl : mobList_) {
        // Indices start at 0, so passing `kNoCharaIndex` excludes nobody.
        if (girl->getCharaIndex() == excludeIndex || girl->getStatus() == FishingCharaStatus::Talking) continue;
        if (!isInSight(*girl, pos, facingRight, maxDy)) continue;
        if (const float distance = blockDistance(pos, tileCenterOf(*girl)); distance < nearestDistance) {
            nearest = infoOf(*girl, FishingCharaKind::Mob);
            nearestDistance = distance;
        }
    }
    return nearest;
}

_FishingCharaInfo FishingCharaController::getMainCharaInfo(Vec2 pos, bool facingRight, float maxDy) const {
    if (!isInSight(*charaMain_, pos, facingRight, maxDy)) return {};
    return infoOf(*charaMain_, FishingCharaKind::Main);
}

void FishingCharaController::onTouchBegan(Vec2 pos) {
    // A further touch during a drag, a swipe or a flight is ignored, so it cannot replace the one
    // in progress.
    if (touchState_ != FishingTouchState::Ready) return;
    // The heroine is asked first and wins where she and a crowd girl overlap.
    if (tapCharaMain(pos)) {
        swipeStart(pos);
    } else {
        tapCharaMob(pos);
    }
}

void FishingCharaController::onTouchMoved(Vec2 pos) {
    if (touchState_ == FishingTouchState::DraggingMob) pinchMoveCharaMob(pos);
}

void FishingCharaController::onTouchEnded(Vec2 pos) {
    // Leaves the state at Ready, so the swipe test below does not apply to a girl just put down.
    if (touchState_ == FishingTouchState::DraggingMob) pinchReleaseCharaMob();
    if (touchState_ == FishingTouchState::SwipingHeroine) swipeEnd(pos);
}

void FishingCharaController::onTouchCancelled() {
    if (touchState_ == FishingTouchState::DraggingMob) pinchReleaseCharaMob();
    if (touchState_ == FishingTouchState::SwipingHeroine) {
        swipeChecker_->cancelSwipe();
        // Set here because an abandoned swipe is not meant to reach `swipeCallback`, which
        // otherwise settles the state.
        touchState_ = FishingTouchState::Ready;
    }
}

bool FishingCharaController::tapCharaMain(Vec2 pos) {
    if (!charaMain_->tapChara(pos)) return false;
    touchState_ = FishingTouchState::SwipingHeroine;
    return true;
}

void FishingCharaController::swipeStart(Vec2 pos) {
    swipeChecker_->setSwipeStart(pos);
}

void FishingCharaController::swipeEnd(Vec2 pos) {
    swipeChecker_->setSwipeEnd(pos);
}

void FishingCharaController::swipeCallback(float distance, float angle, double speed) {
    const bool cast = charaMain_->casting(distance, angle, speed);
    // A swipe too short or too slow returns to Ready, so the player can try again at once.
    touchState_ = cast ? FishingTouchState::HeroineFlying : FishingTouchState::Ready;
    if (cast) dispatchEvent(CUSTOM_EVENT_FISHING_CAST);
}

void FishingCharaController::endCastCallback(bool) {
    touchState_ = FishingTouchState::Ready;
}

bool FishingCharaController::tapCharaMob(Vec2 pos) {
    const auto touched = std::ranges::find_if(mobList_, [pos](FishingCharaMob* girl) { return girl->tapChara(pos); });
    if (touched == mobList_.end()) return false;
    // Read only while the state is `DraggingMob`, which is why releasing her need not clear it.
    pickedMob_ = *touched;
    touchState_ = FishingTouchState::DraggingMob;
    pickedMob_->pinchUp(pos);
    return true;
}

void FishingCharaController::pinchMoveCharaMob(Vec2 pos) {
    pickedMob_->pinchMove(pos);
}

void FishingCharaController::pinchReleaseCharaMob() {
    pickedMob_->pinchRelease();
    touchState_ = FishingTouchState::Ready;
}

}  // namespace zivrel
