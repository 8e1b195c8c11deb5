#pragma once

#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of characters made of sprites, each with an optional looping animation. The sprites are children of the layer
/// given to the setter, which need not be this one, and are known by the index that the setter gives back.
class QJBaseChara : public Creatable<QJBaseChara, Layer> {
public:
    /// With one frame the picture is "<base>.png". With more, "<base>NN.png" from `firstIndex` on make the animation,
    /// which is not started, and the sprite shows the first.
    int setChara(Node* layer, const std::string& base, Vec2 position, Vec2 anchor, int frames, float delay, int z,
                 int tag, float scale, int firstIndex);

    /// The same, but the sprite shows picture number `stillFrame`.
    int setCharaStop(Node* layer, const std::string& base, Vec2 position, Vec2 anchor, int frames, float delay,
                     int stillFrame, int z, int tag, float scale, int firstIndex);

    int setCharaArray(Node* layer, const std::vector<std::string>& names, Vec2 position, Vec2 anchor, float delay,
                      int z, int tag, float scale, int unused = 0);

    /// Forgets every sprite, so that indexes start at 0 again, and removes the layer's child with that tag.
    void removeCharaAnimeAll(Node* layer, int tag);

    Sprite* getChara(int index) const { return charas_.at(index).sprite; }
    void startAnime(int index);
    void stopAnime(int index);
    void stopCharaAllActions(int index) { getChara(index)->stopAllActions(); }
    void flipChara(bool flip, int index) { getChara(index)->setFlippedX(flip); }
    void replaceChara(const std::string& picture, int index);

    /// The point is in the coordinates of the sprite's parent.
    bool isTap(Vec2 point, int index) const;

    Vec2 getCharaPos(int index) const { return getChara(index)->getPosition(); }
    void setCharaPos(Vec2 position, int index) { getChara(index)->setPosition(position); }
    Vec2 getAnchorPos(int index) const { return getChara(index)->getAnchorPoint(); }
    bool isCharaVisible(int index) const { return getChara(index)->isVisible(); }
    void setCharaVisible(bool visible, int index) { getChara(index)->setVisible(visible); }

    /// Wanders from one `getPosRandom` to the next, pausing now and then.
    void startRandomMove(int index);
    void stopRandomMove(int index);

protected:
    virtual Vec2 getPosRandom(int) { return {}; }

private:
    struct Chara {
        Ref<Sprite> sprite;
        Action animation;
    };
    struct Lifetime {};

    int addChara(Node* layer, const std::string& picture, Action animation, Vec2 position, Vec2 anchor, int z, int tag,
                 float scale);
    void stepRandomly(int index);
    void chooseNextMove(int index);
    Action thenChooseNextMove(int index);

    std::vector<Chara> charas_;
    std::shared_ptr<Lifetime> randomWalk_;
};

}  // namespace zivrel
