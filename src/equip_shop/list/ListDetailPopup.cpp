/*
 * Shows one man's profile, with two buttons that hand his id and boss flag to `SNSCustom`. The
 * `init` with an id looks him up once and makes the window before anything else, because each
 * later helper adds its piece through `getPopup`. The boss flag is also kept in a member, from
 * which `initChara` takes it.
 */
#include "equip_shop/list/ListDetailPopup.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/list/ListChara.h"
#include "platform/SNSCustom.h"

namespace zivrel {
namespace {

// The texts and the type take 1 to 4, 5 is skipped, and the two buttons are 6 and 7.
enum Tag { kTagName = 1, kTagComment, kTagPoints, kTagType, kTagTwitter = 6, kTagLine };
enum Depth { kZPanels = 1, kZButton = 1, kZText = 10 };

constexpr Vec2 kFeet{130, 170};
constexpr float kFontSize = 25;
constexpr Size kCommentBox{570, 120};

}  // namespace

bool ListDetailPopup::init() {
    QJBasePopup::init(ModalType::Modal);
    setTapClose(true);
    return true;
}

void ListDetailPopup::init(int id, bool nusi) {
    isNusi_ = nusi;
    const ENEMY_INFO man = manInfo(id, nusi);
    initPopup();
    initMenu(id, nusi);
    initTitle(man.name);
    initChara(id);
    initMoney(man.points);
    initComment(man.comment);
    initType(man.type);
}

void ListDetailPopup::initPopup() {
    setBackLayerColor();
    Node* window = setPopup("pop_list01.png", true, ShowType::Scale);
    window->addChild(createCentered("pop_list02.png", window), kZPanels);
}

void ListDetailPopup::initMenu(int id, bool nusi) {
    // Id and flag are captured by value, since the press comes after this method has returned.
    onPress(getPopup()->addChild(QJUI::createButtonListLine({549, 538}), kZButton, kTagLine),
            [id, nusi] { SNSCustom::postLINE(id, nusi); });
    onPress(getPopup()->addChild(QJUI::createButtonListTwitter({457, 538}), kZButton, kTagTwitter),
            [id, nusi] { SNSCustom::postTwitter(id, nusi); });
}

void ListDetailPopup::initTitle(const std::string& name) {
    getPopup()->addChild(createHeading(name, {407, 436}, 28), kZText, kTagName);
}

void ListDetailPopup::initChara(int id) {
    // `false` asks for the figure at full scale, where the cells use 0.42.
    getPopup()->addChild(ListChara::create())->init(id, kFeet, false, isNusi_);
}

void ListDetailPopup::initMoney(int points) {
    getPopup()->addChild(createText("取得ポイント", {240, 307}, kFontSize, color::kBlack, anchor::kLeft), kZText);
    getPopup()->addChild(createText(pointsText(points), {487, 307}, kFontSize), kZText, kTagPoints);
}

void ListDetailPopup::initComment(const std::string& comment) {
    // Anchored and aligned at the top, so a one-line comment starts at the same height as a long
    // one.
    Label* text = QJUI::createLabel(comment, centeredOn(getPopup(), 150), kFontSize, ORG_FONT, color::kBlack,
                                    anchor::kTop, kCommentBox, HAlign::Left, VAlign::Top);
    getPopup()->addChild(text, kZText, kTagComment);
}

void ListDetailPopup::initType(int type) {
    // The number is padded to two digits: type 3 gives `icon_list_type03.png`.
    getPopup()->addChild(QJUI::createSprite(format("icon_list_type{:02}.png", type), {390, 240}), kZText, kTagType);
}

}  // namespace zivrel
