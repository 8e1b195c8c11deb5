#include "equip_shop/shop/ShopSkillIcon.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"

namespace zivrel {
namespace {

constexpr Vec2 kBadgePosition{200, 220};

}  // namespace

ShopSkillIcon::ShopSkillIcon() : Creatable(ShopItem::Kind::Skill, kBadgePosition) {}

void ShopSkillIcon::initContent(int id, Node* frame, Node* details) {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(id);
    const float middle = frame->getContentSize().width / 2;

    frame->addChild(createScaledSprite(skillTypePicture(skill.type), {middle, 172}, anchor::kCenter, 0.7f), kZContent);
    details->addChild(createText(skill.name, {middle, 80}, 20), kZContent);
    details->addChild(createText(pointsText(skill.price), {middle, 47}, 19, color::kRed), kZContent);
}

}  // namespace zivrel
