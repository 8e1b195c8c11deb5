/*
 * Builds small scenes, has the offscreen renderer draw them and compares single pixels, or the
 * number of draw calls, with values worked out by hand. Most tests add nodes through addBox() and
 * addSprite() and then read screen(), which draws the scene afresh on black at each call. Two
 * others bypass it, one with a draw list of its own and one with a render target. Pixels are
 * addressed with y counting upward, as node positions are.
 */
#include "engine/backend/OffscreenRenderer.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Texture.h"
#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using namespace color;

constexpr Color kGreen{0, 255, 0};
constexpr Color kClear{0, 0, 0, 0};

MATCHER_P(Looks, wanted, format("looks like ({}, {}, {}, {})", wanted.r, wanted.g, wanted.b, wanted.a)) {
    *result_listener << format("which is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    // Three steps of slack in each channel absorb the rounding of blending and filtering.
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

Texture* textureOf(const Image& image, Mipmaps mipmaps = Mipmaps::No) {
    // The lambda keeps its own copy of the image, so the texture can ask for the pixels after the
    // caller's image is gone.
    return Texture::create(
        image.width, image.height, [image] { return image; }, mipmaps);
}

template <class Paint>
Image paint(int width, int height, Paint colorAt) {
    Image image{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.pixels.push_back(colorAt(x, y));
    }
    return image;
}

// The box is given in the parent's space: a child at x = -10 of a box at 70 covers 60 to 70 on the
// screen.
Node* addBox(Node& parent, Color color, Rect box, int z = 0) {
    Node* node = parent.addChild(ColorLayer::create(color), z);
    node->setContentSize(box.size());
    node->setPosition(box.origin());
    return node;
}

Sprite* addSprite(Node& parent, SpriteFrame* frame, Vec2 corner = {}) {
    Sprite* sprite = parent.addChild(Sprite::create(frame));
    // With the anchor in the corner, scaling grows a sprite to the right and upward only, so a 1
    // by 1 picture at the origin scaled by 640 and 1136 fills the screen exactly.
    sprite->setAnchorPoint(anchor::kBottomLeft);
    sprite->setPosition(corner);
    return sprite;
}

class DrawingTest : public EngineTest {
protected:
    void configure(Backends& backends) override { backends.renderer = renderer; }

    Image screen() { return renderer->renderToImage(game->draw(), kBlack); }

    // Held by the test as well as by the game, because screen() needs it to turn a draw list into
    // pixels.
    std::shared_ptr<Renderer> renderer = std::make_shared<OffscreenRenderer>();
};

TEST_F(DrawingTest, OrderIsByGlobalZThenZThenArrival) {
    Node* parent = addBox(*scene, kRed, {0, 0, 20, 10});
    addBox(*parent, kGreen, {10, 0, 30, 10}, -1);
    addBox(*parent, kBlue, {30, 0, 30, 10}, 1);
    addBox(*parent, kYellow, {50, 0, 30, 10}, 1);
    Node* lifted = addBox(*scene, kWhite, {70, 0, 20, 10}, -5);
    lifted->setGlobalZOrder(1);
    addBox(*lifted, kRed, {-10, 0, 10, 10});

    const Image pixels = screen();
    // Green has z -1 and passes behind its parent up to 20. Blue and yellow share z 1, so the
    // later yellow wins from 50 on. White covers yellow from 70 on despite its z of -5, because
    // its global z is higher. Its red child does not inherit that and stays hidden under yellow at
    // 60 to 70.
    const std::array bands{kRed, kRed, kGreen, kBlue, kBlue, kYellow, kYellow, kWhite, kWhite, kBlack};
    for (int band = 0; band < std::ssize(bands); ++band) EXPECT_THAT(pixels.at(band * 10 + 5, 5), Looks(bands[band]));
    EXPECT_THAT(pixels.at(5, 10), Looks(kBlack));
}

TEST_F(DrawingTest, AlphaOpacityAndTintBlend) {
    writePicture("veil.png", 10, 10, kRed.withAlpha(128));
    writePicture("solid.png", 10, 10);
    addBox(*scene, kBlue, Rect::of(visibleSize()));
    addSprite(*scene, findPicture("veil.png"));
    addSprite(*scene, findPicture("veil.png"), {10, 0})->setOpacity(128);
    addSprite(*scene, findPicture("solid.png"), {20, 0})->setColor(kYellow);
    addSprite(*scene, findPicture("solid.png"), {30, 0})->setOpacity(128);

    const Image pixels = screen();
    // An alpha of 128 is about half, so red and blue share evenly. An opacity of 128 on top
    // multiplies it to 128 * 128 / 255 = 64, a quarter of red over three quarters of blue.
    EXPECT_THAT(pixels.at(5, 5), Looks(Color{128, 0, 127}));
    EXPECT_THAT(pixels.at(15, 5), Looks(Color{64, 0, 191}));
    EXPECT_THAT(pixels.at(25, 5), Looks(kYellow));
    EXPECT_THAT(pixels.at(35, 5), Looks(Color{128, 128, 255}));
}

TEST_F(DrawingTest, AFullScreenPictureHidesWhatIsBehindItOnlyWhereItIsSolid) {
    addBox(*scene, kRed, Rect::of(visibleSize()));
    const Image holed = paint(64, 1, [](int x, int) { return x < 32 ? kBlue : kClear; });
    addSprite(*scene, SpriteFrame::create("holed", textureOf(holed)))->setScale(10, 1136);
    EXPECT_THAT(screen().at(100, 100), Looks(kBlue));
    // The picture spans the whole screen but its right half is clear, so the red box must still be
    // drawn; going by size alone would leave black here.
    EXPECT_THAT(screen().at(500, 100), Looks(kRed));

    Node* tilted = addBox(*scene, kGreen, {0, 0, 2000, 2000});
    tilted->setAnchorPoint(anchor::kBottomLeft);
    tilted->setRotation(10);
    // The bounds of the tilted box cover the screen, but its left edge leans to the right and at
    // height 1100 stands at about 1100 * tan(10°) = 194. The point at 100 is outside it, so what
    // lies behind must not be dropped.
    EXPECT_THAT(screen().at(100, 1100), Looks(kBlue));
    EXPECT_THAT(screen().at(500, 500), Looks(kGreen));
}

TEST_F(DrawingTest, WhatASolidFullScreenPictureHidesTakesNoDrawCall) {
    const auto callsWith = [this](Texture* cover) {
        scene->removeAllChildren();
        auto* dot = SpriteFrame::create("dot", textureOf(Image::filled(1, 1, kGreen)));
        addSprite(*scene, dot, {10, 10});
        addBox(*scene, kRed, {20, 10, 1, 1});
        addSprite(*scene, SpriteFrame::create("cover", cover))->setScale(640, 1136);
        addSprite(*scene, dot, {30, 10});
        EXPECT_THAT(screen().at(30, 10), Looks(kGreen));
        return game->draw().batchesInSight([](Texture& texture) { return texture.isOpaque(); }).size();
    };
    // Only the cover and the dot after it remain. With an alpha of 254 the cover lets something
    // through, so the first dot and the red box count as well, which makes four.
    EXPECT_EQ(callsWith(textureOf(Image::filled(1, 1, kBlue))), 2);
    EXPECT_EQ(callsWith(textureOf(Image::filled(1, 1, kBlue.withAlpha(254)))), 4);
    EXPECT_EQ(callsWith(Texture::create(1, 1, [] { return Image{}; })), 4) << "a picture that could not be had";
}

TEST_F(DrawingTest, ATrimmedFrameKeepsItsPlaceOnTheCanvasAndMirrorsWithAFlip) {
    // Red at the top left, green at the top right, blue below; the rest of the sheet is white.
    const Image sheet = paint(64, 64, [](int x, int y) {
        if (x < 8 || x >= 28 || y < 8 || y >= 28) return kWhite;
        return y >= 18 ? kBlue : x < 18 ? kRed : kGreen;
    });
    // The 20 by 20 cut-out sits at {10, 30} of a 100 by 100 canvas, so it fills x 10 to 29 and y
    // 30 to 49. The sheet's rows count down from the top, which is why red appears at the upper y
    // of 49.
    auto* frame = SpriteFrame::create("trimmed", textureOf(sheet), Rect{8, 8, 20, 20}, Vec2{10, 30}, Size{100, 100});
    Sprite* sprite = addSprite(*scene, frame);
    addBox(*sprite, kYellow, {0, 0, 5, 5});

    for (const bool flipped : {false, true}) {
        sprite->setFlippedX(flipped);
        const Image pixels = screen();
        // A flip mirrors about the whole canvas and not the cut-out: x = 10 moves to 99 - 10 = 89.
        const auto at = [&](int x, int y) { return pixels.at(flipped ? 99 - x : x, y); };
        EXPECT_THAT(at(10, 49), Looks(kRed));
        EXPECT_THAT(at(29, 49), Looks(kGreen));
        EXPECT_THAT(at(10, 30), Looks(kBlue));
        // One pixel beyond each side, where white from the sheet would show if the cut-out were
        // sampled too widely.
        for (const auto& [x, y] : {std::pair{9, 40}, {30, 40}, {20, 29}, {20, 50}})
            EXPECT_THAT(at(x, y), Looks(kBlack));
        // Read without the mirroring, since a flip turns the sprite's own picture and leaves its
        // children in place.
        EXPECT_THAT(pixels.at(2, 2), Looks(kYellow));
    }
}

TEST_F(DrawingTest, AShrunkenPictureNeitherShimmersNorGetsADarkFringe) {
    const Image stripes = paint(200, 200, [](int x, int) { return x % 2 ? kRed : kClear; });
    addBox(*scene, kWhite, {0, 0, 60, 60});
    addSprite(*scene, SpriteFrame::create("stripes", textureOf(stripes, Mipmaps::Yes)))->setScale(0.3f);
    const Image pixels = screen();
    // Half red and half clear over white gives 255, 127, 127 in every column. If the black of the
    // clear pixels were averaged in, the red channel would fall to about 191, and uneven sampling
    // would make the columns differ.
    for (int x = 0; x < 60; ++x) EXPECT_THAT(pixels.at(x, 30), Looks(Color{255, 127, 127}));
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirNode) {
    Node* outer = addBox(*scene, kBlue, {100, 100, 100, 100});
    Node* inner = addBox(*outer, kGreen, {50, 50, 100, 100});
    outer->setClippingEnabled(true);
    inner->setClippingEnabled(true);
    addBox(*inner, kRed, {-1000, -1000, 3000, 3000});
    addBox(*scene, kYellow, {0, 0, 10, 10});

    const Image pixels = screen();
    // Inner reaches from 150 to 250 on the screen but is cut by outer at 200, so the huge red box
    // shows only from 150 to 199. One pixel below that is outer's blue, one above it is bare
    // background.
    EXPECT_THAT(pixels.at(150, 150), Looks(kRed));
    EXPECT_THAT(pixels.at(199, 199), Looks(kRed));
    EXPECT_THAT(pixels.at(149, 150), Looks(kBlue));
    EXPECT_THAT(pixels.at(150, 149), Looks(kBlue));
    EXPECT_THAT(pixels.at(200, 199), Looks(kBlack));
    EXPECT_THAT(pixels.at(199, 200), Looks(kBlack));
    EXPECT_THAT(pixels.at(5, 5), Looks(kYellow));
}

TEST_F(DrawingTest, GrayAndAdditiveShading) {
    DrawList list;
    list.reset({3, 1});
    Texture* green = textureOf(Image::filled(1, 1, kGreen));
    float x = 0;
    for (const Shading shading : {Shading::Gray, Shading::Additive, Shading::Normal}) {
        list.addQuad(list.screen(), {x++, 0, 1, 1}, green, {0, 0, 1, 1}, shading);
    }
    const Image pixels = renderer->renderToImage(list, kRed);
    // Gray turns green into three equal channels at about 0.71 of full brightness. Additive leaves
    // the red backdrop in place and adds green to it, which makes yellow, while Normal covers it.
    EXPECT_THAT(pixels.at(0, 0), Looks(Color{182, 182, 182}));
    EXPECT_THAT(pixels.at(1, 0), Looks(kYellow));
    EXPECT_THAT(pixels.at(2, 0), Looks(kGreen));
}

TEST_F(DrawingTest, ATargetWritesOnlyTheUnmaskedChannels) {
    RenderTarget target({100, 100, 40, 10});
    target.draw(*addBox(*scene, kWhite, {100, 100, 20, 10}), {.green = false, .blue = false});
    target.draw(*addBox(*scene, kWhite, {110, 100, 20, 10}), {.red = false, .blue = false});
    const Image pixels = target.readPixels();
    // The target begins at {100, 100}, so its pixel 5 is x = 105 on the screen. The first box
    // leaves only red at 0 to 19 and the second only green at 10 to 29; where they overlap, the
    // red must survive the second draw and give yellow.
    EXPECT_THAT(pixels.at(5, 5), Looks(kRed));
    EXPECT_THAT(pixels.at(15, 5), Looks(kYellow));
    EXPECT_THAT(pixels.at(25, 5), Looks(kGreen));
    EXPECT_THAT(pixels.at(35, 5), Looks(kClear));
    EXPECT_THAT(screen().at(105, 105), Looks(kWhite)) << "the mask must not outlast the target";
}

TEST_F(DrawingTest, ManySpritesOfOneTextureAreOneDrawCall) {
    constexpr int kColumns = 200;
    constexpr int kRows = 100;  // More corners than 16 bits can count.
    auto* dot = SpriteFrame::create("dot", textureOf(Image::filled(1, 1, kRed)));
    for (int i = 0; i < kColumns * kRows; ++i) addSprite(*scene, dot, Vec2(i % kColumns, i / kColumns));
    EXPECT_EQ(game->draw().batches().size(), 1);
    // Each sprite covers a pixel of its own, so the count also shows that none was lost or drawn
    // in the wrong place.
    EXPECT_EQ(std::ranges::count(screen().pixels, kRed), kColumns * kRows);
}

TEST_F(DrawingTest, AMissingOrDamagedPictureShowsThePlaceholder) {
    writePicture("whole.png", 64, 64);
    // A PNG's signature and header take the first 33 bytes, so 40 keep the size readable while the
    // pixel data is cut off.
    folder.write("cut.png", readFile(folder.path("whole.png"), 40).bytes);
    addSprite(*scene, findPicture("absent.png"));
    addSprite(*scene, findPicture("cut.png"), {100, 0});
    const Image pixels = screen();
    EXPECT_THAT(pixels.at(8, 56), Looks(Color{255, 0, 255}));
    EXPECT_THAT(pixels.at(108, 56), Looks(Color{255, 0, 255}));
    EXPECT_EQ(errors.size(), 2);
}

TEST_F(DrawingTest, TransitionsLeadFromOneSceneToTheOther) {
    using enum Transition::Effect;
    const auto begin = [&](Transition::Effect effect) {
        // A fresh start for each effect, since the one before has already replaced the scene that
        // the boxes are added to.
        start();
        addBox(*scene, kRed, Rect::of(visibleSize()));
        Scene* next = Scene::create();
        addBox(*next, kBlue, Rect::of(visibleSize()));
        director().replaceScene(next, {effect, 1});
        runFrame();
        wait(0.25);
    };

    begin(Fade);
    // The fade goes through black in two halves of 0.5 s: at 0.25 s red is half gone, and at 0.75
    // s blue is half there.
    EXPECT_THAT(screen().at(320, 500), Looks(Color{128, 0, 0}));
    wait(0.5);
    EXPECT_THAT(screen().at(320, 500), Looks(Color{0, 0, 128}));

    begin(SlideInFromRight);
    EXPECT_THAT(screen().at(0, 500), Looks(kRed));
    EXPECT_THAT(screen().at(639, 500), Looks(kBlue));

    begin(SlideInFromLeft);
    EXPECT_THAT(screen().at(0, 500), Looks(kBlue));
    EXPECT_THAT(screen().at(639, 500), Looks(kRed));

    begin(TurnOffTiles);
    // Counts exact matches over all 640 * 1136 pixels, so a tile in a blended color would belong
    // to neither share.
    const auto shareOf = [&](Color color) { return std::ranges::count(screen().pixels, color) / (640.0 * 1136); };
    EXPECT_NEAR(shareOf(kBlue), 0.25, 0.03);
    EXPECT_NEAR(shareOf(kRed), 0.75, 0.03);
    wait(0.75);
    EXPECT_EQ(shareOf(kBlue), 1);
}

}  // namespace
}  // namespace zivrel::test
