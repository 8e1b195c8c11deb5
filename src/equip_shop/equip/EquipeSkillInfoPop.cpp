/*
 * Looks up a skill and lays its name, type picture and comment on a popup window. The `init`
 * without arguments sets how the popup behaves, and the one with an id builds what it shows. There
 * `initPopup` has to run first, because the later steps fetch the window through `getPopup` to
 * centre on it and add to it.
 */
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
    initPopup();
    initTitle(skill.name);
    initItem(skill.type);
    initEffectComment(skill.comment);
}

void EquipeSkillInfoPop::initPopup() {
    setBackLayerColor();
    // The ribbon lies at depth 1 and the contents at 10, so they are drawn over it.
    setPopup("pop_s.png", true, ShowType::Scale, kWindowY)->addChild(createOverlay("pop_s_money.png"), kZRibbon);
}

void EquipeSkillInfoPop::initTitle(const std::string& name) {
    getPopup()->addChild(createHeading(name, centeredOn(getPopup(), 220), 30), kZContent);
}

void EquipeSkillInfoPop::initItem(int type) {
    Node* window = getPopup();
    window->addChild(createScaledSprite(skillTypePicture(type), centeredOn(window, 131), anchor::kCenter, 0.7f),
                     kZContent);
}

void EquipeSkillInfoPop::initEffectComment(const std::string& comment) {
    Node* window = getPopup();
    window->addChild(createText("【効果】", {86, 76}, 25, color::kBlack, anchor::kLeft), kZContent);
    window->addChild(createText(comment, centeredOn(window, 44), 25), kZContent);
}

}  // namespace zivrel
