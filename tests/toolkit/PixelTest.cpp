/*
 * Checks collision, point and screenshot functions against the pixels of sprites drawn by an
 * OffscreenRenderer. The sprites are squares of 100 turned by 45 degrees, so they reach about 70.7
 * from their centre along each axis.
 */
#include "engine/backend/OffscreenRenderer.h"
#include "engine/graphics/RenderTarget.h"
#include "support/EngineTest.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel::test {
namespace {

struct PixelTest : EngineTest {
    void configure(Backends& backends) override { backends.renderer = std::make_shared<OffscreenRenderer>(); }

    /// A square on its corner, so that most of its box's corners are clear.
    Sprite* addDiamond(Vec2 center) {
        writePicture("square.png", 100, 100);
        Sprite* sprite = scene->addChild(QJUI::createSprite("square.png", center));
        sprite->setRotation(45);
        return sprite;
    }
};

TEST_F(PixelTest, SpritesCollideOnlyWhereBothHavePixels) {
    // The centres are 100 apart on both axes: the boxes overlap, as 2 * 70.7 is 141, but the
    // facing edges don't meet.
    Sprite* first = addDiamond({20, 20});
    Sprite* second = addDiamond({120, 120});
    EXPECT_TRUE(QJUtil::collidingIsTransparent(first, second, false));
    EXPECT_FALSE(QJUtil::collidingIsTransparent(first, second, true));
    EXPECT_FALSE(QJUtil::collidingWithRotation(first, second, 0));

    // Now 120 apart along x only, so the corners overlap by about 21.
    second->setPosition(-100, 20);
    EXPECT_TRUE(QJUtil::collidingIsTransparent(first, second, true));
    EXPECT_TRUE(QJUtil::collidingWithRotation(first, second, 0));
}

TEST_F(PixelTest, APointAndAScreenShotSeeTheSpriteWhereItStands) {
    Sprite* sprite = addDiamond({300, 500});
    EXPECT_TRUE(QJUtil::pointIsTransparent(sprite, {360, 500}));
    // Offsets of 60 and 60 add up to 120, over 70.7, and so lie outside the diamond.
    EXPECT_FALSE(QJUtil::pointIsTransparent(sprite, {360, 560}));

    // The shot starts at the sprite's centre, so its pixels (60, 0) and (60, 60) are the two
    // points tested above.
    const Image shot = QJUtil::saveScreenShotRect("", {300, 500, 80, 70})->readPixels();
    EXPECT_EQ(shot.width, 80);
    EXPECT_EQ(shot.at(60, 0), color::kWhite);
    EXPECT_EQ(shot.at(60, 60).a, 0);
}

}  // namespace
}  // namespace zivrel::test
