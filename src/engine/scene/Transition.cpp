/*
 * Draws one frame of a change between two scenes, picking the effect's function by `effect`.
 * Nothing is kept between frames: each picture follows from the progress alone, so every effect
 * must work its state out anew. Later draws cover earlier ones, so the order of calls matters.
 */
#include "engine/scene/Transition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/scene/DrawOrder.h"

namespace engine {
namespace {

// The scenes swap at 0.5, when the veil is fully black and hides the jump. At 0.25 the outgoing
// scene lies under an alpha of 255 * (1 - 0.5), cut to 127.
void drawFade(Node& outgoing, Node& incoming, float progress, DrawList& list) {
    drawTree(progress < 0.5f ? outgoing : incoming, list.screen(), list);
    Placement veil = list.screen();
    veil.color = color::kBlack.withAlpha(static_cast<std::uint8_t>(255 * (1 - std::abs(2 * progress - 1))));
    list.addRect(veil, veil.clip);
}

/// `side` is where the incoming scene starts: 1 to the right, -1 to the left.
void drawSlide(Node& outgoing, Node& incoming, float progress, float side, DrawList& list) {
    const auto drawAt = [&](Node& scene, float screens) {
        const Vec2 origin(screens * side * list.size().width, 0);
        const Rect clip = list.screen().clip.intersection(Rect::of(list.size(), origin));
        drawTree(scene, {.transform = Transform::translation(origin), .clip = clip}, list);
    };
    // The root makes the slide start fast and slow down: at progress 0.25 the scenes have already
    // gone half a screen.
    const float travelled = std::sqrt(progress);
    drawAt(outgoing, -travelled);
    drawAt(incoming, 1 - travelled);
}

void drawTiles(Node& outgoing, Node& incoming, float progress, DrawList& list) {
    constexpr int kColumns = 5;
    constexpr int kRows = 9;
    std::array<int, kColumns * kRows> tiles;
    std::iota(tiles.begin(), tiles.end(), 0);
    std::ranges::shuffle(tiles, std::minstd_rand());  // The same order in every frame.

    drawTree(outgoing, list.screen(), list);
    const Size size{list.size().width / kColumns, list.size().height / kRows};
    // The count is cut to a whole number: progress 0.5 shows the first 22 of the 45 shuffled
    // tiles, and 1 shows all.
    for (int i = 0; i < static_cast<int>(progress * tiles.size()); ++i) {
        const Rect tile = Rect::of(size, Vec2(tiles[i] % kColumns * size.width, tiles[i] / kColumns * size.height));
        // Black goes under the tile so that the outgoing scene can't show through where the
        // incoming one draws nothing.
        list.addRect({.color = color::kBlack, .clip = tile}, tile);
        drawTree(incoming, {.clip = tile}, list);
    }
}

}  // namespace

void Transition::draw(Node& outgoing, Node& incoming, float progress, DrawList& list) const {
    switch (effect) {
        case Effect::None:
            return drawTree(incoming, list.screen(), list);
        case Effect::Fade:
            return drawFade(outgoing, incoming, progress, list);
        case Effect::SlideInFromRight:
            return drawSlide(outgoing, incoming, progress, 1, list);
        case Effect::SlideInFromLeft:
            return drawSlide(outgoing, incoming, progress, -1, list);
        case Effect::TurnOffTiles:
            return drawTiles(outgoing, incoming, progress, list);
    }
}

}  // namespace engine
