/*
 * Fills the sale popup with a costume's picture, figures, type and comment, and puts the costume
 * on when the offer to wear it is taken up. The question and the tags go to the base through the
 * variant, while the contents and the wearing are overrides. Wearing takes effect at once; only
 * the closing waits.
 */
#include "equip_shop/shop/ShopCostumePopup.h"

#include "core/Game.h"
#include "equip_shop/common/ItemPictures.h"
#include "equip_shop/common/Wardrobe.h"

namespace zivrel {
namespace {

// Charm, stress and comment are 5 to 7, the first price is 8, and the jump to 13 leaves 9 to 12
// unnamed here.
enum Tag { kTagTitle = 4, kTagCharm, kTagStress, kTagComment, kTagFirstPrice, kTagBuy = 13 };

constexpr float kTitleX = 390;
constexpr float kStatusFontSize = 22;
constexpr Size kCommentBox{355, 118};
constexpr float kCloseDelay = 0.5f;

}  // namespace

ShopCostumePopup::ShopCostumePopup()
    : Creatable(Variant{ShopItem::Kind::Costume, "すぐに装備しますか？", kTagTitle, kTagFirstPrice, kTagBuy}) {}

void ShopCostumePopup::initContent() {
    const COSTUME_INFO costume = ParamLoader::getCostumeInfo(itemId());
    getPopup()->addChild(createCentered("pop_shop03.png", getPopup()));
    initTitle(costume.name, kTitleX);
    initItem();
    initStatus(costume.charm, costume.stressMax);
    initType(costume.type);
    initComment(costume.comment);
}

void ShopCostumePopup::initItem() {
    getPopup()->addChild(createScaledSprite(costumePicture(itemId()), {133, 242}, anchor::kBottom, 1.15f));
}

void ShopCostumePopup::initStatus(int charm, int stressMax) {
    getPopup()->addChild(createText(numberText(charm), {452, 484}, kStatusFontSize, kCharmColor), kZText, kTagCharm);
    getPopup()->addChild(createText(numberText(stressMax), {452, 442}, kStatusFontSize), kZText, kTagStress);
}

void ShopCostumePopup::initType(int type) {
    getPopup()->addChild(QJUI::createSprite(costumeTypePicture(type), {397, 383}), kZText);
}

void ShopCostumePopup::initComment(const std::string& comment) {
    // Lines start at the left, but the text as a whole is centred in height within its box.
    Label* text = QJUI::createLabel(comment, {407, 298}, 21, ORG_FONT, color::kBlack, anchor::kCenter, kCommentBox,
                                    HAlign::Left, VAlign::Center);
    getPopup()->addChild(text, kZText, kTagComment);
}

void ShopCostumePopup::useAtOnce() {
    // The change of costume does not wait for the timer; what follows is effect, sound and
    // closing.
    wearCostume(itemId());
    effectPuchase();
    gam()->seEquipCostume();
    scheduleOnce(&ShopCostumePopup::delayClose, kCloseDelay);
}

}  // namespace zivrel
