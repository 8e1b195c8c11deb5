/*
 * Builds a skill's shop cell from a single record: the type picks the emblem, while the name and
 * price go to the parts shared with other cells, laid out by the measures given in the
 * constructor.
 */
#include "equip_shop/shop/ShopSkillIcon.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"

namespace zivrel {

ShopSkillIcon::ShopSkillIcon()
    : Creatable(Variant{
          .kind = ShopItem::Kind::Skill, .nameY = 80, .priceY = 47, .priceFontSize = 19, .badgePosition = {200, 220}}) {
}

void ShopSkillIcon::initContent() {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(itemId());
    initItem(skill.type);
    initName(skill.name);
    initMoney(skill.price);
}

void ShopSkillIcon::initItem(int type) {
    const Vec2 at = centeredOn(frame(), 172);
    frame()->addChild(createScaledSprite(skillTypePicture(type), at, anchor::kCenter, 0.7f), kZContent);
}

}  // namespace zivrel
