#include "equip_shop/list/ListChara.h"

#include "core/CharaPictures.h"
#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

constexpr int kTagFire = 10;
enum Depth { kZFire = 1, kZBody = 100 };

constexpr float kSmallScale = 0.42f;

constexpr int kFirstFireFrame = 1;
constexpr int kFireFrames = 3;
constexpr float kFireFrameSeconds = 0.2f;

}  // namespace

void ListChara::init(int id, Vec2 feet, bool small, bool nusi) {
    const float scale = small ? kSmallScale : 1;
    Node* body = addChild(createScaledSprite(manBodyPicture(id, nusi), feet, anchor::kBottom, scale), kZBody);
    body->addChild(createOverlay(manHeadPicture(id, nusi)));
    if (!nusi) return;
    startAnime(setChara(this, kNusiFireBase, feet, anchor::kBottom, kFireFrames, kFireFrameSeconds, kZFire, kTagFire,
                        scale, kFirstFireFrame));
}

}  // namespace zivrel
