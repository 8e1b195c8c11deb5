#include "equip_shop/shop/ShopSkillPopup.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Wardrobe.h"

namespace zivrel {
namespace {

enum Tag { kTagTitle = 3, kTagFirstPrice = 6, kTagBuy = 11 };

}  // namespace

ShopSkillPopup::ShopSkillPopup()
    : Creatable(Variant{ShopItem::Kind::Skill, "すぐに必殺技をセットしますか？", kTagFirstPrice, kTagBuy}) {}

void ShopSkillPopup::initItem(int id, Node* window) {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(id);
    const float middle = window->getContentSize().width / 2;
    window->addChild(createHeading(skill.name, {middle, 548}, 32), kZText, kTagTitle);
    window->addChild(QJUI::createSprite(skillTypePicture(skill.type), {middle, 419}, anchor::kCenter));
    window->addChild(createText("【効果】", {68, 310}, 25, color::kBlack, anchor::kLeft), kZText);
    window->addChild(createText(skill.comment, {80, 274}, 25, color::kBlack, anchor::kLeft), kZText);
}

void ShopSkillPopup::useAtOnce(int) {
    slideToEquipment(kSkillTab);
}

}  // namespace zivrel
