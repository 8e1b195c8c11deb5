/*
 * Builds the two dialogs that take the place of a store and a rewarded video, each with a drawn
 * panel as its illustration. The answer goes to `done`: true for a purchase confirmed or a card
 * watched to its end, false when the player declines. Both functions return without waiting for
 * the answer, so the button handlers and the closing action keep their own copies of `done`.
 */
#include "host/desktop/StandInDialogs.h"

#include <cmath>

#include "core/Controls.h"
#include "engine/text/Label.h"
#include "engine/ui/Dialog.h"
#include "engine/ui/RoundedBox.h"
#include "toolkit/Prelude.h"

namespace zivrel {
namespace {

/// A centred line of text on a panel.
struct Line {
    float size;
    Color color;
    float y;
};

constexpr int kPanelRadius = 20;

constexpr Size kTicketSize{Dialog::kContentWidth, 150};
constexpr Color kTicketColor{255, 238, 245};
constexpr Line kPointsLine{50, Dialog::kInk, 96};
constexpr Line kPriceLine{28, Dialog::kAccent, 40};

constexpr float kVideoSeconds = 3;
constexpr Size kScreenSize{Dialog::kContentWidth, 260};
constexpr Size kBarSize{400, 12};
constexpr Vec2 kBarStart{30, 34};
constexpr int kBarRadius = 6;
constexpr Color kTrackColor{255, 255, 255, 60};
constexpr Line kHeartLine{130, Dialog::kAccent, 166};
constexpr Line kCountdownLine{24, color::kWhite, 72};
// Shrinking and growing back take this long each, so the heart beats six times in the three
// seconds.
constexpr float kBeatSeconds = 0.25f;
constexpr float kBeatScale = 0.8f;

Label* addText(Node* panel, const std::string& text, const Line& line) {
    Label* label = panel->addChild(Label::create(text, TextStyle{.size = line.size}));
    label->setTextColor(line.color);
    label->setPosition(panel->getContentSize().width / 2, line.y);
    return label;
}

Node* addBar(Node* screen, Color color) {
    Node* bar = screen->addChild(RoundedBox::create(kBarSize, kBarRadius, color));
    bar->setAnchorPoint(anchor::kLeft);
    bar->setPosition(kBarStart);
    return bar;
}

}  // namespace

void showPurchaseDialog(int points, const std::string& price, const std::function<void(bool)>& done) {
    Node* ticket = RoundedBox::create(kTicketSize, kPanelRadius, kTicketColor);
    addText(ticket, pointsText(points), kPointsLine);
    addText(ticket, price + " → ¥0", kPriceLine);

    Dialog::show({
        .title = "テスト購入",
        .text = "これはテスト用のストアです。\n料金は一切かかりません。",
        .illustration = ticket,
        .choices = {{"キャンセル", [done] { done(false); }}, {"購入する", [done] { done(true); }, true}},
    });
}

void showVideoCard(const std::function<void(bool)>& done) {
    Node* screen = RoundedBox::create(kScreenSize, kPanelRadius, Dialog::kInk);
    Node* heart = addText(screen, "♥", kHeartLine);
    heart->runAction(repeatForever(sequence(scaleTo(kBeatSeconds, kBeatScale), easeBackOut(scaleTo(kBeatSeconds, 1)))));
    Label* countdown = addText(screen, "", kCountdownLine);
    addBar(screen, kTrackColor);
    Node* bar = addBar(screen, Dialog::kAccent);

    const auto showProgress = [countdown, bar](float progress) {
        // Rounding up gives 3 at the start, 2 at half time and 0 only at the very end.
        countdown->setString(format("あと {:.0f} 秒", std::ceil(kVideoSeconds * (1 - progress))));
        // The bar is never narrower than its height, which leaves room for the round ends: 12
        // points at the start, 206 at half time, 400 at the end.
        bar->setContentSize({std::lerp(kBarSize.height, kBarSize.width, progress), kBarSize.height});
    };
    // Until this call the countdown is empty and the bar has its full width.
    showProgress(0);

    Dialog* card = Dialog::show({
        .title = "テスト動画",
        .text = "最後まで見ると報酬がもらえます。",
        .illustration = screen,
        .choices = {{"やめる", [done] { done(false); }}},
    });
    // The tween must run its full length before `done(true)` is called; it updates the countdown
    // and the bar on the way.
    card->runAction(sequence(Tween(kVideoSeconds, [showProgress](Node&) { return showProgress; }), [card, done] {
        card->close();
        done(true);
    }));
}

}  // namespace zivrel
