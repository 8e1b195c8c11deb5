/*
 * Times two ways of drawing the same moving sprites: as nodes of an engine scene, and with a bare
 * loop. Each step of one Swarm goes to both, so that they have the same work in every frame. After
 * the timed frames one more step is drawn by both and read back from the screen, and the medians
 * are returned only if the two pictures agree.
 */
#include "bench/SpriteRace.h"

#include <cmath>
#include <random>
#include <stdexcept>

#include "bench/BareLoop.h"
#include "bench/Measure.h"
#include "engine/Engine.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace zivrel::bench {

using namespace engine;

namespace {

constexpr int kSide = 32;
constexpr int kFrames = 200;

/// A ball with a soft edge.
Image ball() {
    Image image = Image::filled(kSide, kSide, {});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The half moves from a pixel's corner to its centre. With the middle at 16, pixel 0
            // lies 15.5 to the left of it and pixel 31 lies 15.5 to the right, so the ball is
            // symmetric.
            const float fromMiddle = Vec2(x + 0.5f - kSide / 2, y + 0.5f - kSide / 2).length();
            // Full up to about 12 pixels from the middle, then falling by 64 a pixel: 64 at a
            // distance of 15, and 0 from 16 on. The clamp keeps the corners, which come out
            // negative, from wrapping round in the cast.
            const auto alpha = static_cast<std::uint8_t>(std::clamp(64 * (kSide / 2 - fromMiddle), 0.0f, 255.0f));
            const auto shade = [](int at) { return static_cast<std::uint8_t>(at * 255 / kSide); };
            image.pixels[y * kSide + x] = Color{255, shade(x), shade(y), alpha}.premultiplied();
        }
    }
    return image;
}

/// Points that bounce about, far enough from the edges for every sprite to be wholly in sight.
class Swarm {
public:
    // Leaves a margin of kSide on each side: on a screen 640 wide, x runs from 32 to 608.
    explicit Swarm(Size screen) : room_{kSide, kSide, screen.width - 2 * kSide, screen.height - 2 * kSide} {
        // Seeded by default, so every run starts from the same points and steps.
        std::mt19937 random;
        const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
        for (int index = 0; index < kSprites; ++index) {
            positions_.push_back({between(room_.x, room_.right()), between(room_.y, room_.top())});
            steps_.push_back({between(-3, 3), between(-3, 3)});
        }
    }

    const std::vector<Vec2>& move() {
        for (int index = 0; index < kSprites; ++index) {
            // The step is taken first and tested afterwards, so a point may be outside for one
            // frame by less than a step. Turning both parts of the step round takes it back the
            // way it came.
            if (!room_.contains(positions_[index] += steps_[index])) steps_[index] = -steps_[index];
        }
        return positions_;
    }

private:
    Rect room_;
    std::vector<Vec2> positions_;
    std::vector<Vec2> steps_;
};

std::vector<Color> readScreen(Size size) {
    Image image = Image::filled(static_cast<int>(size.width), static_cast<int>(size.height), {});
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image.pixels;
}

/// Rounding may move an edge by a pixel here and there.
bool lookAlike(const std::vector<Color>& first, const std::vector<Color>& second) {
    std::size_t unlike = 0;
    for (std::size_t index = 0; index < first.size(); ++index) unlike += std::abs(first[index].g - second[index].g) > 8;
    // Fewer than one pixel in a thousand may differ: of 640 by 960, which is 614,400, at most 613.
    return unlike < first.size() / 1000;
}

}  // namespace

RaceFigures raceSprites(Display& display) {
    BareLoop bareLoop(display.size(), ball(), kSprites);
    Engine engine({.screenSize = display.size(), .renderer = display.renderer()});
    Scene* scene = Scene::create();
    SpriteFrame* picture = SpriteFrame::create("ball", Texture::create(kSide, kSide, ball));
    std::vector<Sprite*> sprites;
    for (int index = 0; index < kSprites; ++index) sprites.push_back(scene->addChild(Sprite::create(picture)));
    director().runWithScene(scene);

    // Handing over the positions is part of the timed work here, as it is in the bare loop's draw.
    const auto drawWithEngine = [&](const std::vector<Vec2>& positions) {
        for (int index = 0; index < kSprites; ++index) sprites[index]->setPosition(positions[index]);
        engine.update();
        display.renderer()->render(engine.draw());
        display.present();
        engine.endFrame();
    };
    const auto drawBare = [&](const std::vector<Vec2>& positions) {
        bareLoop.draw(positions);
        display.present();
    };

    Swarm swarm(display.size());
    std::vector<double> engineSeconds, bareSeconds;
    for (int frame = 0; frame < kFrames; ++frame) {
        const std::vector<Vec2>& positions = swarm.move();
        engineSeconds.push_back(secondsFor([&] { drawWithEngine(positions); }));
        bareSeconds.push_back(secondsFor([&] { drawBare(positions); }));
    }

    const std::vector<Vec2>& positions = swarm.move();
    drawWithEngine(positions);
    const std::vector<Color> byEngine = readScreen(display.size());
    drawBare(positions);
    if (!lookAlike(byEngine, readScreen(display.size())))
        throw std::runtime_error("the two loops drew unlike pictures");
    return {percentile(engineSeconds, 50), percentile(bareSeconds, 50)};
}

}  // namespace zivrel::bench
