#include "equip_shop/shop/ShopCostumeIcon.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"

namespace zivrel {
namespace {

constexpr int kZInnerFrame = 1;
constexpr Vec2 kBadgePosition{200, 240};

}  // namespace

ShopCostumeIcon::ShopCostumeIcon() : Creatable(ShopItem::Kind::Costume, kBadgePosition) {}

void ShopCostumeIcon::initContent(int id, Node* frame, Node* details) {
    const COSTUME_INFO costume = ParamLoader::getCostumeInfo(id);
    const float middle = frame->getContentSize().width / 2;

    frame->addChild(createScaledSprite(costumePicture(id), {74, 85}, anchor::kBottom, 0.59f), kZContent);
    frame->addChild(createScaledSprite(costumeTypePicture(costume.type), {194, 110}, anchor::kCenter, 0.7f), kZContent);

    details->addChild(createOverlay("flame_shop02.png"), kZInnerFrame);
    details->addChild(createText(costume.name, {middle, 67}, 20), kZContent);
    details->addChild(createText(pointsText(costume.price), {middle, 37}, 18, color::kRed), kZContent);
    details->addChild(createText(numberText(costume.charm), {200, 187}, 14), kZContent);
    details->addChild(createText(numberText(costume.stressMax), {200, 157}, 14), kZContent);
}

}  // namespace zivrel
