/*
 * Keeps a list of sprites with their animations and can let them wander. The setters all end in
 * `addChara`, which puts the sprite on the caller's layer and returns its place in the list. A
 * walk is a chain of actions in which the end of each move or pause chooses the next step. The
 * chain goes on only while the token in `randomWalk_` lives, so dropping the token ends it.
 */
#include "toolkit/QJBaseChara.h"

#include <random>

#include "engine/Engine.h"
#include "toolkit/QJFrameAnimation.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

/// The draws of the random walk, shared by all characters.
struct WalkDice {
    std::mt19937 mtBC{newSeed()};
    std::uniform_int_distribution<int> randomMoveTimeBC{6, 9};
    std::uniform_int_distribution<int> randomStopTImeBC{1, 3};
    // True about 14 times in 100, so a move is mostly followed by another without a pause.
    std::bernoulli_distribution randomStopBC{0.14};
};

// Takes a pointer to a member, so that one function can draw from each distribution with the same
// generator. The result is an int for the times and a bool for the stop.
template <class Distribution>
auto roll(Distribution WalkDice::*distribution) {
    WalkDice& dice = Engine::current().shared<WalkDice>();
    return (dice.*distribution)(dice.mtBC);
}

Action numberedLoop(const std::string& base, int firstIndex, int frames, float delay) {
    // A single picture has nothing to loop, so the animation stays empty.
    if (frames < 2) return {};
    std::vector<std::string> names;
    // With a first index of 1 and 3 frames, the pictures are numbers 1, 2 and 3.
    for (int i = 0; i < frames; ++i) names.push_back(QJUtil::numberedPicture(base, firstIndex + i));
    return QJFrameAnimation::createWithForever(names, delay);
}

}  // namespace

int QJBaseChara::setChara(Node* layer, const std::string& base, Vec2 position, Vec2 anchor, int frames, float delay,
                          int z, int tag, float scale, int firstIndex) {
    if (frames < 2) return addChara(layer, base + ".png", {}, position, anchor, z, tag, scale);
    return setCharaStop(layer, base, position, anchor, frames, delay, firstIndex, z, tag, scale, firstIndex);
}

int QJBaseChara::setCharaStop(Node* layer, const std::string& base, Vec2 position, Vec2 anchor, int frames, float delay,
                              int stillFrame, int z, int tag, float scale, int firstIndex) {
    return addChara(layer, QJUtil::numberedPicture(base, stillFrame), numberedLoop(base, firstIndex, frames, delay),
                    position, anchor, z, tag, scale);
}

int QJBaseChara::setCharaArray(Node* layer, const std::vector<std::string>& names, Vec2 position, Vec2 anchor,
                               float delay, int z, int tag, float scale, int) {
    return addChara(layer, names.at(0), QJFrameAnimation::createWithForever(names, delay), position, anchor, z, tag,
                    scale);
}

int QJBaseChara::addChara(Node* layer, const std::string& picture, Action animation, Vec2 position, Vec2 anchor, int z,
                          int tag, float scale) {
    Sprite* sprite = layer->addChild(Sprite::create(picture), z, tag);
    sprite->setPosition(position);
    sprite->setAnchorPoint(anchor);
    sprite->setScale(scale);
    charas_.push_back({sprite, std::move(animation)});
    // The index is the position in the list and holds until `removeCharaAnimeAll` empties it.
    return static_cast<int>(charas_.size()) - 1;
}

void QJBaseChara::removeCharaAnimeAll(Node* layer, int tag) {
    randomWalk_.reset();
    charas_.clear();
    layer->removeChildByTag(tag);
}

void QJBaseChara::startAnime(int index) {
    // Ends a loop that is already running, so that a repeated start does not put a second one on
    // the sprite.
    stopAnime(index);
    getChara(index)->runAction(charas_[index].animation);
}

void QJBaseChara::stopAnime(int index) {
    // Stops this one action and leaves others, such as a move, running.
    getChara(index)->stopAction(charas_.at(index).animation);
}

void QJBaseChara::replaceChara(const std::string& picture, int index) {
    QJUtil::replaceSprite(getChara(index), picture);
}

bool QJBaseChara::isTap(Vec2 point, int index) const {
    return QJUtil::getRectWithSprite(getChara(index)).contains(point);
}

void QJBaseChara::startRandomMove(int index) {
    if (!randomWalk_) randomWalk_ = std::make_shared<Lifetime>();
    stepRandomly(index);
}

void QJBaseChara::stopRandomMove(int index) {
    // The token is shared by the walks of this object. Other walking sprites finish their current
    // action and then choose no further step.
    randomWalk_.reset();
    stopCharaAllActions(index);
}

void QJBaseChara::stepRandomly(int index) {
    const Vec2 target = getPosRandom(index);
    flipChara(target.x >= getCharaPos(index).x, index);
    // The time is drawn without regard to the distance, so a farther target means a faster walk.
    getChara(index)->runAction(sequence(moveTo(roll(&WalkDice::randomMoveTimeBC), target), thenChooseNextMove(index)));
    startAnime(index);
}

void QJBaseChara::chooseNextMove(int index) {
    // The sprite stands still during a pause; `stepRandomly` starts the loop again.
    stopAnime(index);
    if (!roll(&WalkDice::randomStopBC)) return stepRandomly(index);
    getChara(index)->runAction(sequence(delay(roll(&WalkDice::randomStopTImeBC)), thenChooseNextMove(index)));
}

Action QJBaseChara::thenChooseNextMove(int index) {
    // The sprite may belong to another layer and outlive this character; the walk must not.
    return [this, index, walk = std::weak_ptr(randomWalk_)] {
        // The token is a member, so destroying the character expires the pointer too, and `this`
        // is not used after that.
        if (!walk.expired()) chooseNextMove(index);
    };
}

}  // namespace zivrel
