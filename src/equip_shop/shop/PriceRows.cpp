/*
 * Creates the four labels without attaching them to a parent. The money held is read once, during
 * construction, so the text does not follow later changes.
 */
#include "equip_shop/shop/PriceRows.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"

namespace zivrel {
namespace {

constexpr float kFontSize = 26;
constexpr float kRowPitch = 45;

}  // namespace

PriceRows::PriceRows(const Layout& layout, int cost) {
    // Heights grow upwards: a `top` of 200 puts the lower row at 155.
    const float lower = layout.top - kRowPitch;
    priceCaption = createText("購入金額", {layout.left, layout.top}, kFontSize, color::kRed, anchor::kLeft);
    price = createText(pointsText(cost), {layout.right, layout.top}, kFontSize, color::kRed, anchor::kRight);
    heldCaption = createText("所持金", {layout.left, lower}, kFontSize, color::kBlack, anchor::kLeft);
    held =
        createText(pointsText(getMoM()->getMoney()), {layout.right, lower}, kFontSize, color::kBlack, anchor::kRight);
}

}  // namespace zivrel
