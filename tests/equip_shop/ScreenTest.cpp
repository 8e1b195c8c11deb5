/*
 * Supplies the steps that the screen tests share: starting the game at a screen with a prepared
 * save, scrolling, pressing with a wait, and checking that texts fit. Scrolling and fitting
 * compare the rectangles of visible nodes, with y growing upwards.
 */
#include "ScreenTest.h"

#include "engine/text/Label.h"

namespace zivrel::test {
namespace {

constexpr double kAnimationSeconds = 0.6;

Rect inset(const Rect& rect, float by) {
    return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

bool encloses(const Rect& outer, const Rect& inner) {
    // Two opposite corners are enough for rectangles with upright sides.
    return outer.contains(inner.origin()) && outer.contains({inner.right(), inner.top()});
}

}  // namespace

void ScreenTest::open(SceneType screen, const std::function<void(GameDM&)>& prepare) {
    seed([&](GameDM& save) {
        skipTutorials(save);
        if (prepare) prepare(save);
    });
    startAt([screen] { gts()->toMainMenuScene(screen); });
    // Sounds, messages and host calls of the launch are dropped, so that a test sees only what it
    // causes itself.
    forgetEvents();
}

void ScreenTest::scrollTo(const Query& cell) {
    // Ends the search for a cell that never comes into sight. Nothing fails here; the caller's
    // next step has to notice.
    constexpr int kMostRows = 25;
    const auto isWhollyInSight = [&] {
        const auto view = findFront(cell);
        // A cell partly cut off by the edge of its view does not count, since its box then reaches
        // beyond the clip.
        return view && encloses(view->clip, view->box);
    };
    const Vec2 from{visibleSize().width / 2, 400};
    const Vec2 to = from + Vec2{0, 292};
    for (int row = 0; row < kMostRows && !isWhollyInSight(); ++row) {
        drag(from, to);
        wait(0.3);  // A finger that has come to rest leaves no glide.
        lift(to);
    }
}

void ScreenTest::press(const Query& button) {
    tap(button);
    wait(kAnimationSeconds);
}

void ScreenTest::closePopup() {
    press(withPicture("btn_pop_close.png"));
}

void ScreenTest::expectTextFits(const Query& picture) {
    constexpr float kBorder = 8;
    constexpr float kLeading = 2;
    const NodeView frame = find(picture);
    std::vector<Rect> taken;
    for (const NodeView& view : visibleNodes()) {
        const auto* label = dynamic_cast<Label*>(view.node);
        if (!label || !label->isDescendantOf(*frame.node)) continue;
        // Trimmed by 2 points on each side, so that neighbouring lines which barely touch do not
        // count as overlapping.
        const Rect text = inset(label->getWorldTransform().bounds(label->getTextBounds()), kLeading);
        EXPECT_FALSE(label->overflows()) << label->getString();
        EXPECT_TRUE(encloses(inset(frame.box, kBorder), text)) << label->getString() << " leaves " << picture.wording;
        for (const Rect& other : taken) EXPECT_FALSE(text.intersects(other)) << label->getString() << " overlaps";
        taken.push_back(text);
    }
    // Without this, a picture that holds no text would pass unchecked.
    EXPECT_FALSE(taken.empty()) << "no text on " << picture.wording;
}

}  // namespace zivrel::test
