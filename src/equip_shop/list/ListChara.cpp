/*
 * Puts a man's body and head together and, for a boss, starts a flame animation. Both flags are
 * stored before anything is built, since pictures and scale are chosen from the members. Body and
 * flame share feet point, bottom anchor and scale.
 */
#include "equip_shop/list/ListChara.h"

#include "core/CharaPictures.h"
#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

constexpr int kTagFire = 10;
enum Depth { kZFire = 1, kZBody = 100 };

constexpr float kSmallScale = 0.42f;

constexpr int kFirstFireFrame = 1;

}  // namespace

void ListChara::init(int id, Vec2 feet, bool small, bool nusi) {
    isSmall_ = small;
    isNusi_ = nusi;
    initChara(id, feet);
    if (isNusi_) initFire(feet);
}

void ListChara::initChara(int id, Vec2 feet) {
    Node* body =
        addChild(createScaledSprite(manBodyPicture(id, isNusi_), feet, anchor::kBottom, figureScale()), kZBody);
    // As a child of the body, the head shares its position and scale.
    body->addChild(createCentered(manHeadPicture(id, isNusi_), body));
}

void ListChara::initFire(Vec2 feet) {
    startAnime(setChara(this, kNusiFireBase, feet, anchor::kBottom, kNusiFireFrames, kNusiFireFrameSeconds, kZFire,
                        kTagFire, figureScale(), kFirstFireFrame));
}

float ListChara::figureScale() const {
    return isSmall_ ? kSmallScale : 1;
}

}  // namespace zivrel
