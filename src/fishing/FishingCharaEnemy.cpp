/*
 * Decides what a man does next and carries it out. `goNextAction` tries a talk or hook, then a
 * chase, then a random move, and stops at the first that starts something. Rests, turns and
 * sentences set `actionReady_` when they are done, walks are handed to `startMove`, and the hook
 * does neither. `chasing_` and `chaseIndex_` carry a chase from one decision to the next, while
 * `setTalkEnd` breaks into a talk from outside.
 */
#include "fishing/FishingCharaEnemy.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr int kHeadZ = 1;
constexpr int kHeadTag = 10;

constexpr float kNusiScale = 0.8f;
constexpr int kFireZ = 1;
constexpr int kFireTag = 10;
constexpr int kFirstFireFrame = 1;

/// The flame is far wider and taller than he is: the men and girls behind him or on his side tiles, who are drawn
/// before him, have to show through it.
constexpr int kFireOpacity = 140;

constexpr float kLeanDistance = 10;
constexpr float kLeanSeconds = 0.2f;
constexpr float kLongestSpeech = 2;
constexpr float kPassingFaceSeconds = 1;

// Her charm over his defence sets how likely he is to give chase; above 1 he always does.
constexpr float kTemptingRatio = 0.8f;
constexpr float kHopelessRatio = 0.2f;
constexpr float kTemptedProbability = 0.5f;
constexpr float kUsualProbability = 0.1f;
constexpr float kHopelessProbability = 0.01f;

/// How far up or down the screen he notices a girl.
constexpr float kSight = 400;

/// A step with less than this to the side does not turn him.
constexpr float kTurnMargin = 20;

constexpr float kRestSeconds = 1;
constexpr float kStirProbability = 0.3f;
constexpr float kTurnProbability = 0.6f;

}  // namespace

void FishingCharaEnemy::init(FishingCharaController* controller, bool nusi, int index, int id, int zBase) {
    initParam(controller, index, id, zBase);
    // Set before `initChara`, which uses it to choose the pictures and the scale.
    nusi_ = nusi;
    initChara(id);
    if (nusi) initFire();
}

void FishingCharaEnemy::initChara(int id) {
    initBody(manBodyBase(id, nusi_), nusi_ ? kNusiScale : kBodyScale);
    head_ = QJUI::createSprite(manHeadPicture(id, nusi_), body()->getContentSize().center());
    body()->addChild(head_, kHeadZ, kHeadTag);
}

void FishingCharaEnemy::initFire() {
    const int fire = setChara(this, kNusiFireBase, {}, anchor::kBottom, kNusiFireFrames, kNusiFireFrameSeconds, kFireZ,
                              kFireTag, kNusiScale, kFirstFireFrame);
    getChara(fire)->setOpacity(kFireOpacity);
    startAnime(fire);
}

void FishingCharaEnemy::replaceFace(Face face) {
    QJUtil::replaceSprite(head_, manHeadPicture(charaId_, nusi_, static_cast<int>(face)));
}

void FishingCharaEnemy::replecaFaceTemp(Face face) {
    replaceFace(face);
    runAction(sequence(delay(kPassingFaceSeconds), [this] { replaceFace(Face::Neutral); }));
}

void FishingCharaEnemy::flipCharaEnemy(bool right) {
    flipChara(right);
    // The head is a sprite of its own and must be mirrored with the body, or the two would face
    // opposite ways.
    head_->setFlippedX(right);
}

void FishingCharaEnemy::goNextAction() {
    if (!checkTalkAction() && !searchChara()) randomMove();
}

bool FishingCharaEnemy::checkTalkAction() {
    // The heroine comes before any crowd girl, even between two sentences of a talk already going
    // on.
    if (const DirectType side = checkOnNeighborMainChara(tilePos_); side != DirectType::None) {
        flipToTalk(side);
        showOnomatope(Onomatope::Heart, true, nusi_);
        startHitMove(side);
        return true;
    }

    // Read before `startTalkAction` sets the status again. In a talk he looks for the same
    // partner, to add another sentence; otherwise he looks for someone other than his last
    // partner.
    const bool wasTalking = status_ == FishingCharaStatus::Talking;
    const DirectType side = wasTalking ? checkOnNeighborMobCharaAtIndex(tilePos_, talkPartnerIndex_)
                                       : checkOnNeighborMobCharaWithOutIndex(tilePos_, talkPartnerIndex_);
    if (side == DirectType::None) return false;
    // The heart marks the start of a talk, not each further sentence.
    if (!wasTalking) showOnomatope(Onomatope::Heart, true, nusi_);
    flipToTalk(side);
    startTalkAction();
    return true;
}

void FishingCharaEnemy::startHitMove(DirectType side) {
    status_ = FishingCharaStatus::Talking;
    // Makes `setTalkEnd` return early, so a crowd girl cannot pull him away from the heroine.
    hooked_ = true;
    replaceFace(Face::Smitten);
    // The values go out in the order id, boss flag, tile x, tile y: man 12, not a boss, on tile
    // (3, 4) sends 12, 0, 3, 4.
    dispatchEvent(CUSTOM_EVENT_FISHING_HIT,
                  ValueVector{charaId_, nusi_ ? 1 : 0, static_cast<int>(tilePos_.x), static_cast<int>(tilePos_.y)});
    runAction(leanAction(side));
    startAnime(kBody);
}

void FishingCharaEnemy::startTalkMove(DirectType side) {
    status_ = FishingCharaStatus::Talking;
    runAction(sequence(leanAction(side), [this] { startTalkAction(); }));
}

Action FishingCharaEnemy::leanAction(DirectType side) const {
    const Vec2 lean{side == DirectType::Left ? -kLeanDistance : kLeanDistance, 0};
    // Measured from his tile's standing point, not from where he is now, so repeated leans do not
    // add up. At x 300 a lean to the left ends at 290.
    return moveTo(kLeanSeconds, getCharaPosOnTilePos(tilePos_) + lean);
}

void FishingCharaEnemy::startTalkAction() {
    status_ = FishingCharaStatus::Talking;
    runAction(sequence(speechAction(kLongestSpeech, nusi_), [this] { actionReady_ = true; }));
}

void FishingCharaEnemy::setTalkEnd() {
    // A girl on his other side may only now be finishing her sentence.
    if (hooked_) return;

    // Comes before the new face, whose one-second timer is an action too and would be stopped with
    // the rest.
    stopAllCharaActions();
    hideOnomatope();
    replecaFaceTemp(Face::PutOff);
    // A sentence that has just ended may have set this; left set, it would ask for a new decision
    // during the step away.
    actionReady_ = false;
    startMove(getRamdomEnableMovePos(tilePos_));
}

bool FishingCharaEnemy::searchChara() {
    // A chase under way is not drawn for again; the chance applies just to starting one.
    if (chasing_ || randomSerchChara()) {
        const _FishingCharaInfo girl = getNearestCharaGirl(kSight, talkPartnerIndex_);
        const Vec2 step = girl.found ? getComeupCharaPos(tilePos_, girl.tilePos) : kNoWay;
        if (step != kNoWay) {
            // A new target gets the mark and the face; further steps after the same girl do not
            // repeat them.
            if (girl.charaIndex != chaseIndex_) {
                showOnomatope(Onomatope::Spotted, true, nusi_);
                replaceFace(Face::Interested);
            }
            chasing_ = true;
            chaseIndex_ = girl.charaIndex;
            startMove(step);
            return true;
        }
    }
    // Reached when the draw fails, no girl is in sight or no step leads to her. Forgetting her
    // index makes him show the mark again if he spots her later.
    chasing_ = false;
    chaseIndex_ = kNoCharaIndex;
    replaceFace(Face::Neutral);
    return false;
}

float FishingCharaEnemy::chaseProbability(int charm, int defence) {
    const float ratio = static_cast<float>(charm) / static_cast<float>(defence);
    // Charm 120 against defence 100 gives 1, 90 gives 0.5, 50 gives 0.1 and 15 gives 0.01. The
    // limits belong to the lower chance at 1 and 0.8, and to the usual one at 0.2.
    if (ratio > 1) return 1;
    if (ratio > kTemptingRatio) return kTemptedProbability;
    return ratio < kHopelessRatio ? kHopelessProbability : kUsualProbability;
}

bool FishingCharaEnemy::randomSerchChara() const {
    return grd()->randomBernoulliAtOnce(chaseProbability(wornCostumeInfo().charm, manInfo(charaId_, nusi_).defence));
}

void FishingCharaEnemy::randomMove() {
    status_ = FishingCharaStatus::Idle;
    // Of 100 such decisions about 70 are rests, 18 are turns (0.3 × 0.6) and 12 are steps.
    if (!grd()->randomBernoulliAtOnce(kStirProbability)) {
        runAction(sequence(delay(kRestSeconds), [this] { actionReady_ = true; }));
    } else if (grd()->randomBernoulliAtOnce(kTurnProbability)) {
        flipCharaEnemy(!getDirectionRight());
        actionReady_ = true;
    } else {
        startMove(getRamdomEnableMovePos(tilePos_));
    }
}

void FishingCharaEnemy::setOff(Vec2 tile) {
    const float sideways = getCharaPosOnTilePos(tile).x - getPositionX();
    // From x 300, a step to 350 turns him right, while one to 310 leaves him facing as he was.
    if (std::abs(sideways) > kTurnMargin) flipCharaEnemy(sideways > 0);
}

}  // namespace zivrel
