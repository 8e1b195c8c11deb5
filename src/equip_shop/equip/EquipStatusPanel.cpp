/*
 * Builds the card once with blank texts and a starting type picture, then fills it for whichever
 * costume is passed in. The costume's id is kept, so that the stress line can be rewritten alone
 * while name, charm and type stay as they are.
 */
#include "equip_shop/equip/EquipStatusPanel.h"

#include "core/Game.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Pieces.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum Tag { kTagName = 6, kTagCharm, kTagStress, kTagType };
constexpr int kZContent = 1;

}  // namespace

EquipStatusPanel::EquipStatusPanel() : Creatable("flame_equip_status.png") {
    name_ = addChild(createText("", {156, 200}, 24), kZContent, kTagName);
    charm_ = addChild(createText("", {210, 140}, 23, kCharmColor), kZContent, kTagCharm);
    stress_ = addChild(createText("", {217, 89}, 22), kZContent, kTagStress);
    // Type 1 only gives the sprite a picture to start with; `setStatus` swaps it for the costume's
    // own.
    type_ = addChild(QJUI::createSprite(costumeTypePicture(1), centeredOn(this, 44)), kZContent, kTagType);
}

void EquipStatusPanel::setStatus(int costume) {
    // Must come before `updateStress`, which reads the id from the member.
    costumeId_ = costume;
    const COSTUME_INFO info = ParamLoader::getCostumeInfo(costume);
    name_->setString(info.name);
    charm_->setString(numberText(info.charm));
    QJUtil::replaceSprite(type_, costumeTypePicture(info.type));
    updateStress();
}

void EquipStatusPanel::updateStress() {
    const int capacity = ParamLoader::getCostumeInfo(costumeId_).stressMax;
    stress_->setString(format("{} / {}", remainingStress(costumeId_), capacity));
}

}  // namespace zivrel
