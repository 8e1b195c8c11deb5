/*
 * Draws one owned costume with its name, type, charm and stress, and keeps its state in step with
 * the save data. A press only sends an event with the costume's id; the cell does not change the
 * costume itself. Whether it is worn is asked of the save data each time, while the worn-out state
 * is kept in isStressFull_ until checkCleaning runs again.
 */
#include "equip_shop/equip/EquipCostumeIcon.h"

#include "core/Game.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

enum Tag { kTagCleaning = 40, kTagStress = 50, kTagEquipped = 70 };
enum Depth { kZStress = 1, kZButton = 10, kZFilter = 10, kZCleaning = 20, kZEquipped = 20 };

/// Takes the cleaning button out from over the mark of the costume being worn.
constexpr Vec2 kCleaningShift{0, -50};

}  // namespace

// The id and position come first because the steps below read them. checkCleaning precedes
// setIconEnabled, which ends by placing the cleaning button according to isStressFull_.
void EquipCostumeIcon::init(int costume, int, Vec2 position) {
    const COSTUME_INFO info = ParamLoader::getCostumeInfo(costume);
    costumeId_ = costume;
    cellPos_ = position;
    initFlame();
    initGrayFilter("flame_equip_costume_off.png", kZFilter);
    initItem();
    initName(info.name);
    initType(info.type);
    initParam(info.charm);
    checkCleaning();
    setIconEnabled(true);
}

void EquipCostumeIcon::initFlame() {
    initButton(QJUI::createButtonOnScrollView(cellPos_, PictureSource::Frame, "flame_equip_costume.png"), kZButton);
    onPress(button(), [this] { dispatchEvent(CUSTOM_EVENT_EQUIP_COSTUME_SET, costumeId_); });
}

void EquipCostumeIcon::initItem() {
    button()->addChild(
        createScaledSprite(costumePicture(costumeId_), centeredOn(button(), 101), anchor::kBottom, 0.4f));
}

void EquipCostumeIcon::initName(const std::string& name) {
    button()->addChild(createText(name, centeredOn(button(), 93), 18));
}

void EquipCostumeIcon::initType(int type) {
    button()->addChild(createScaledSprite(costumeTypePicture(type), centeredOn(button(), 70), anchor::kCenter, 0.68f));
}

void EquipCostumeIcon::initParam(int charm) {
    button()->addChild(createText(numberText(charm), {122, 37}, 9, color::kBlack, anchor::kRight));
    // Starts empty and is filled by updateStress, which needs stress_ to be set.
    stress_ = button()->addChild(createText("", {176, 37}, 9, color::kRed), kZStress, kTagStress);
    updateStress();
}

// A request to enable is overruled for the worn costume. The mark and the cleaning button's place
// are renewed on each call, so this also has to run after a change of costume.
void EquipCostumeIcon::setIconEnabled(bool enabled) {
    EquipCell::setIconEnabled(enabled && !isEquipped());
    setEquippedMark("flame_equip_costume_now.png", kZEquipped, kTagEquipped, isEquipped());
    updateFilterPos();
}

void EquipCostumeIcon::checkCleaning() {
    isStressFull_ = isWornOut(costumeId_);
    setCleaningButton(isStressFull_);
}

void EquipCostumeIcon::updateCleaning() {
    checkCleaning();
    updateStress();
    updateFilterPos();
}

// The cleaning button is made the first time it is needed and then only shown or hidden. It is a
// child of the cell, not of the frame button, so disabling that button leaves it usable.
void EquipCostumeIcon::setCleaningButton(bool shown) {
    if (shown && !cleaningButton_) {
        cleaningButton_ = addChild(QJUI::createButtonEquipCleaning(cellPos_), kZCleaning, kTagCleaning);
        cleaningButton_->onClick([this] { dispatchEvent(CUSTOM_EVENT_EQUIP_CLEANING_POP_SHOW, costumeId_); });
    }
    if (cleaningButton_) cleaningButton_->setVisible(shown);
}

// Shows what is left, not what is used up, with at least two digits: 5 left of 20 gives "05/20".
void EquipCostumeIcon::updateStress() {
    const int capacity = ParamLoader::getCostumeInfo(costumeId_).stressMax;
    stress_->setString(format("{:02}/{:02}", remainingStress(costumeId_), capacity));
}

// Moves the cleaning button, not the grey filter. For a costume both worn and worn out, a cell
// centre of (121, 200) puts it at (121, 150); in other cases it goes back to the centre.
void EquipCostumeIcon::updateFilterPos() {
    if (!cleaningButton_) return;
    cleaningButton_->setPosition(isStressFull_ && isEquipped() ? cellPos_ + kCleaningShift : cellPos_);
}

bool EquipCostumeIcon::isEquipped() const {
    return costumeId_ == gdm()->getEquipCostume();
}

}  // namespace zivrel
