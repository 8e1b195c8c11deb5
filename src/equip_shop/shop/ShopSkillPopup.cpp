/*
 * Fills the purchase popup for a skill with its heading, emblem and effect text, and leaves price,
 * buying and closing to the base.
 */
#include "equip_shop/shop/ShopSkillPopup.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Wardrobe.h"

namespace zivrel {
namespace {

// The base counts on from these: the price labels get 6 to 9, the buy button 11, and the close
// button, use button and panel 12 to 14. Another tag must stay clear of those.
enum Tag { kTagTitle = 3, kTagFirstPrice = 6, kTagBuy = 11 };

}  // namespace

ShopSkillPopup::ShopSkillPopup()
    : Creatable(Variant{ShopItem::Kind::Skill, "すぐに必殺技をセットしますか？", kTagTitle, kTagFirstPrice, kTagBuy}) {}

void ShopSkillPopup::initContent() {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(itemId());
    initTitle(skill.name, getPopup()->getContentSize().width / 2);
    initItem(skill.type);
    initEffectComment(skill.comment);
}

void ShopSkillPopup::initItem(int type) {
    getPopup()->addChild(QJUI::createSprite(skillTypePicture(type), centeredOn(getPopup(), 419)));
}

void ShopSkillPopup::initEffectComment(const std::string& comment) {
    getPopup()->addChild(createText("【効果】", {68, 310}, 25, color::kBlack, anchor::kLeft), kZText);
    getPopup()->addChild(createText(comment, {80, 274}, 25, color::kBlack, anchor::kLeft), kZText);
}

void ShopSkillPopup::useAtOnce() {
    slideToEquipment(kSkillTab);
}

}  // namespace zivrel
