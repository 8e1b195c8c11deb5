#include "equip_shop/equip/EquipeSkillInfoPop.h"

#include "core/ParamLoader.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

enum Depth { kZRibbon = 1, kZContent = 10 };

constexpr float kWindowY = 722;

}  // namespace

bool EquipeSkillInfoPop::init() {
    QJBasePopup::init(ModalType::Modal);
    setTapClose(true);
    return true;
}

void EquipeSkillInfoPop::init(int skillId) {
    const SKILL_INFO skill = ParamLoader::getSkillInfo(skillId);
    setBackLayerColor();
    Node* window = setPopup("pop_s.png", true, ShowType::Scale, kWindowY);
    const float middle = window->getContentSize().width / 2;

    window->addChild(createOverlay("pop_s_money.png"), kZRibbon);
    window->addChild(createHeading(skill.name, {middle, 220}, 30), kZContent);
    window->addChild(createScaledSprite(skillTypePicture(skill.type), {middle, 131}, anchor::kCenter, 0.7f), kZContent);
    window->addChild(createText("【効果】", {86, 76}, 25, color::kBlack, anchor::kLeft), kZContent);
    window->addChild(createText(skill.comment, {middle, 44}, 25), kZContent);
}

}  // namespace zivrel
