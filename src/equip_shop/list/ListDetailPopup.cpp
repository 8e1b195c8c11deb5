#include "equip_shop/list/ListDetailPopup.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/list/ListChara.h"
#include "platform/SNSCustom.h"

namespace zivrel {
namespace {

enum Tag { kTagName = 1, kTagComment, kTagPoints, kTagType, kTagTwitter = 6, kTagLine };
enum Depth { kZPanels = 1, kZButton = 1, kZText = 10 };

constexpr Vec2 kFeet{130, 170};
constexpr Size kCommentBox{570, 120};

}  // namespace

bool ListDetailPopup::init() {
    QJBasePopup::init(ModalType::Modal);
    setTapClose(true);
    return true;
}

void ListDetailPopup::init(int id, bool nusi) {
    initPopup();
    initMenu(id, nusi);
    getPopup()->addChild(ListChara::create())->init(id, kFeet, false, nusi);
    initProfile(manInfo(id, nusi));
}

void ListDetailPopup::initPopup() {
    setBackLayerColor();
    setPopup("pop_list01.png", true, ShowType::Scale)->addChild(createOverlay("pop_list02.png"), kZPanels);
}

void ListDetailPopup::initMenu(int id, bool nusi) {
    onPress(getPopup()->addChild(QJUI::createButtonListLine({549, 538}), kZButton, kTagLine),
            [id, nusi] { SNSCustom::postLINE(id, nusi); });
    onPress(getPopup()->addChild(QJUI::createButtonListTwitter({457, 538}), kZButton, kTagTwitter),
            [id, nusi] { SNSCustom::postTwitter(id, nusi); });
}

void ListDetailPopup::initProfile(const ENEMY_INFO& man) {
    Node* window = getPopup();
    window->addChild(createHeading(man.name, {407, 436}, 28), kZText, kTagName);
    window->addChild(createText("取得ポイント", {240, 307}, 25, color::kBlack, anchor::kLeft), kZText);
    window->addChild(createText(pointsText(man.points), {487, 307}, 25), kZText, kTagPoints);
    window->addChild(QJUI::createLabel(man.comment, {window->getContentSize().width / 2, 150}, 25, ORG_FONT,
                                       color::kBlack, anchor::kTop, kCommentBox, HAlign::Left, VAlign::Top),
                     kZText, kTagComment);
    window->addChild(QJUI::createSprite(format("icon_list_type{:02}.png", man.type), {390, 240}, anchor::kCenter),
                     kZText, kTagType);
}

}  // namespace zivrel
