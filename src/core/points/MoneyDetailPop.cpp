/*
 * Builds a small modal window with a title and two rows, one for each balance. `initPopup` has to
 * come first, because the title and the rows are attached to the window that `getPopup` returns.
 * The balances are read from the save once, while the rows are made.
 */
#include "core/points/MoneyDetailPop.h"

#include "core/Controls.h"
#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Depth { kZOverlay = 1, kZTitle = 2 };

// The window's own height, handed to `setPopup`; the other positions are measured inside the
// window, whose children the labels are.
constexpr float kWindowY = 722;
constexpr float kTitleY = 220;
constexpr float kTitleSize = 30;
constexpr int kTitleOutline = 3;
constexpr float kPaidY = 150;
constexpr float kFreeY = 105;
// Captions end at 148 and values start at 160, so a gap of 12 stays between them however long
// either text is.
constexpr float kCaptionRight = 148;
constexpr float kValueLeft = 160;
constexpr float kRowSize = 25;

}  // namespace

bool MoneyDetailPop::init() {
    QJBasePopup::init(ModalType::Modal);
    setTapClose(true);
    initPopup();
    initTitle();
    initContents();
    return true;
}

void MoneyDetailPop::initPopup() {
    setBackLayerColor();
    Sprite* window = setPopup("pop_s.png", true, ShowType::Scale, kWindowY);
    window->addChild(QJUI::createSprite("pop_s_money.png", {0, 0}, anchor::kBottomLeft), kZOverlay);
}

void MoneyDetailPop::initTitle() {
    const Vec2 at{getPopup()->getContentSize().width / 2, kTitleY};
    Label* title = QJUI::createLabelTTFOutline("ポイント取得詳細", at, kTitleSize, ORG_FONT, color::kBlack,
                                               color::kWhite, kTitleOutline);
    if (title) getPopup()->addChild(title, kZTitle);
}

void MoneyDetailPop::initContents() {
    addBalanceRow("有料分：", gdm()->getMoneyPurchase(), kPaidY);
    addBalanceRow("無料分：", gdm()->getMoneyLocal(), kFreeY);
}

void MoneyDetailPop::addBalanceRow(const std::string& caption, int points, float y) {
    const std::string value = pointsText(points);
    Node* window = getPopup();
    window->addChild(QJUI::createLabel(caption, {kCaptionRight, y}, kRowSize, ORG_FONT, color::kBlue, anchor::kRight));
    window->addChild(QJUI::createLabel(value, {kValueLeft, y}, kRowSize, ORG_FONT, color::kBlue, anchor::kLeft));
}

}  // namespace zivrel
