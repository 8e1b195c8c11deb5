#include "equip_shop/shop/ShopCostumePopup.h"

#include "core/Game.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Wardrobe.h"

namespace zivrel {
namespace {

enum Tag { kTagTitle = 4, kTagCharm, kTagStress, kTagComment, kTagFirstPrice, kTagBuy = 13 };

constexpr Size kCommentBox{355, 118};
constexpr float kCloseDelay = 0.5f;

}  // namespace

ShopCostumePopup::ShopCostumePopup()
    : Creatable(Variant{ShopItem::Kind::Costume, "すぐに装備しますか？", kTagFirstPrice, kTagBuy}) {}

void ShopCostumePopup::initItem(int id, Node* window) {
    const COSTUME_INFO costume = ParamLoader::getCostumeInfo(id);
    window->addChild(createOverlay("pop_shop03.png"));
    window->addChild(createHeading(costume.name, {390, 548}, 32), kZText, kTagTitle);
    window->addChild(createScaledSprite(costumePicture(id), {133, 242}, anchor::kBottom, 1.15f));
    window->addChild(createText(numberText(costume.charm), {452, 484}, 22, kCharmColor), kZText, kTagCharm);
    window->addChild(createText(numberText(costume.stressMax), {452, 442}, 22), kZText, kTagStress);
    window->addChild(QJUI::createSprite(costumeTypePicture(costume.type), {397, 383}, anchor::kCenter), kZText);
    window->addChild(QJUI::createLabel(costume.comment, {407, 298}, 21, ORG_FONT, color::kBlack, anchor::kCenter,
                                       kCommentBox, HAlign::Left, VAlign::Center),
                     kZText, kTagComment);
}

void ShopCostumePopup::useAtOnce(int id) {
    wearCostume(id);
    effectPuchase();
    gam()->seEquipCostume();
    scheduleOnce(&ShopCostumePopup::delayClose, kCloseDelay);
}

}  // namespace zivrel
