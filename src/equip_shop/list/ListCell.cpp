#include "equip_shop/list/ListCell.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/list/ListChara.h"

namespace zivrel {
namespace {

constexpr int kTagFrame = 20;
constexpr int kZFrame = 10;

constexpr float kFeetY = 80;
constexpr float kNameY = 52;
constexpr Size kNameBox{230, 50};
constexpr BadgePlace kBadge{.position = {200, 240}, .scale = 1, .z = 110, .tag = 30};

}  // namespace

void ListCell::init(bool caught, int id, Vec2 position) {
    mensId_ = id;
    if (!caught) {
        addChild(QJUI::createSprite(variant_.lockedFrame, position, anchor::kCenter), kZFrame, kTagFrame);
        return;
    }
    initFlame(position);
    initChara();
    initName(manInfo(id, variant_.nusi).name);
    chechShowNew();
}

void ListCell::initFlame(Vec2 position) {
    Button* button = QJUI::createButtonOnScrollView(position, PictureSource::Frame, variant_.caughtFrame);
    onPress(button, [this] {
        endShowNew();
        dispatchEvent(variant_.event, mensId_);
    });
    frame_ = addChild(button, kZFrame, kTagFrame);
}

void ListCell::initChara() {
    const Vec2 feet{frame_->getContentSize().width / 2, kFeetY};
    frame_->addChild(ListChara::create())->init(mensId_, feet, true, variant_.nusi);
}

void ListCell::initName(const std::string& name) {
    const Vec2 center{frame_->getContentSize().width / 2, kNameY};
    frame_->addChild(QJUI::createLabel(name, center, 18, ORG_FONT, color::kBlack, anchor::kCenter, kNameBox));
}

void ListCell::chechShowNew() {
    setNewBadge(frame_, kBadge, hasNewMark(mensId_, variant_.nusi));
}

void ListCell::endShowNew() {
    if (!hasNewMark(mensId_, variant_.nusi)) return;
    setNewMark(mensId_, variant_.nusi, false);
    gdm()->saveMainData();
    chechShowNew();
}

}  // namespace zivrel
