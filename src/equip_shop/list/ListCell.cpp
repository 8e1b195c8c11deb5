/*
 * Builds one cell of the collection in one of two forms, depending on whether the man has been
 * caught. A locked cell is a bare sprite with no listener, while a caught one is a button that
 * carries the figure, the name and perhaps a badge. Pictures and event come from the variant that
 * the derived class passes in.
 */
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
// Shared by `showNew` and `removeNew`, so that both refer to the same badge.
constexpr BadgePlace kBadge{.position = {200, 240}, .scale = 1, .z = 110, .tag = 30};

}  // namespace

void ListCell::init(bool caught, int id, Vec2 iconPos) {
    mensId_ = id;
    iconPos_ = iconPos;
    if (!caught) return initStaticFlame();

    // The frame goes first: figure, name and badge are all attached to it.
    initFlame();
    initChara();
    initName(manInfo(id, variant_.nusi).name);
    chechShowNew();
}

void ListCell::initStaticFlame() {
    frame_ = addChild(QJUI::createSprite(variant_.lockedFrame, iconPos_), kZFrame, kTagFrame);
}

void ListCell::initFlame() {
    Button* button = QJUI::createButtonOnScrollView(iconPos_, PictureSource::Frame, variant_.caughtFrame);
    onPress(button, [this] {
        // The mark is cleared and saved before the event goes out.
        endShowNew();
        dispatchEvent(variant_.event, mensId_);
    });
    frame_ = addChild(button, kZFrame, kTagFrame);
}

void ListCell::initChara() {
    const Vec2 feet = centeredOn(frame_, kFeetY);
    frame_->addChild(ListChara::create())->init(mensId_, feet, true, variant_.nusi);
}

void ListCell::initName(const std::string& name) {
    const Vec2 center = centeredOn(frame_, kNameY);
    frame_->addChild(QJUI::createLabel(name, center, 18, ORG_FONT, color::kBlack, anchor::kCenter, kNameBox));
}

void ListCell::chechShowNew() {
    if (hasNewMark(mensId_, variant_.nusi)) showNew();
}

void ListCell::showNew() {
    showNewBadge(frame_, kBadge);
}

void ListCell::endShowNew() {
    // Saves only when the mark was set, so later presses on the same man write nothing.
    if (hasNewMark(mensId_, variant_.nusi)) {
        setNewMark(mensId_, variant_.nusi, false);
        gdm()->saveMainData();
    }
    removeNew();
}

void ListCell::removeNew() {
    removeNewBadge(frame_, kBadge);
}

}  // namespace zivrel
