/*
 * Supplies the costume's side of a shop cell: measures through the variant, contents through
 * `initContent`. The costume's picture and type go on the frame and so can be seen even while it
 * is locked. Name, price, charm and stress capacity go on `details`, which the base hides until
 * the costume is on sale.
 */
#include "equip_shop/shop/ShopCostumeIcon.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"

namespace zivrel {
namespace {

constexpr int kZInnerFrame = 1;
constexpr float kParamFontSize = 14;

}  // namespace

ShopCostumeIcon::ShopCostumeIcon()
    : Creatable(Variant{.kind = ShopItem::Kind::Costume,
                        .nameY = 67,
                        .priceY = 37,
                        .priceFontSize = 18,
                        .badgePosition = {200, 240}}) {}

void ShopCostumeIcon::initContent() {
    const COSTUME_INFO costume = ParamLoader::getCostumeInfo(itemId());
    details()->addChild(createOverlay("flame_shop02.png"), kZInnerFrame);
    initItem();
    initName(costume.name);
    initMoney(costume.price);
    initParam(costume.charm, costume.stressMax);
    initType(costume.type);
}

void ShopCostumeIcon::initItem() {
    // Placed by its bottom edge, so pictures of different heights stand on the same line.
    frame()->addChild(createScaledSprite(costumePicture(itemId()), {74, 85}, anchor::kBottom, 0.59f), kZContent);
}

void ShopCostumeIcon::initParam(int charm, int stressMax) {
    details()->addChild(createText(numberText(charm), {200, 187}, kParamFontSize), kZContent);
    details()->addChild(createText(numberText(stressMax), {200, 157}, kParamFontSize), kZContent);
}

void ShopCostumeIcon::initType(int type) {
    frame()->addChild(createScaledSprite(costumeTypePicture(type), {194, 110}, anchor::kCenter, 0.7f), kZContent);
}

}  // namespace zivrel
