/*
 * Runs particle systems and tile maps from small files that the tests write, then checks what the
 * engine would draw or answer. A particle test passes entries to addSystem, which writes a picture
 * and a property list and puts the system on the scene; frames and waits then move time on, and
 * the counts, the drawn quads and the system's parent show the result. The map tests edit one
 * sample map and look either at the map loaded from it or at the parsed grid. Faults have to show
 * up in the fixture's error lists, not as a crash.
 */
#include <random>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TileMap.h"
#include "engine/graphics/DrawList.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ParticleTest : public EngineTest {
protected:
    /// At (300, 500); unless changed, 20 red particles a second for half a second, each living one second.
    Ref<ParticleSystem> addSystem(ValueMap entries) {
        // Inserting leaves keys that are already there alone, so the caller's entries win over
        // these defaults.
        entries.insert({{"textureFileName", "dot.png"},
                        {"maxParticles", 20},
                        {"particleLifespan", 1.0},
                        {"duration", 0.5},
                        {"startParticleSize", 10.0},
                        {"finishParticleSize", 10.0},
                        {"startColorRed", 1.0},
                        {"finishColorRed", 1.0},
                        {"startColorAlpha", 1.0},
                        {"finishColorAlpha", 1.0}});
        writePicture("dot.png", 32, 32);
        folder.write("effect.plist", formatPropertyList(entries));
        ParticleSystem* system = scene->addChild(ParticleSystem::create("effect.plist"));
        system->setPosition(300, 500);
        system->setAutoRemoveOnFinish(true);
        return system;
    }

    /// The oldest particle, `seconds` after its birth.
    DrawList::Quad firstParticleAfter(ParticleSystem* system, double seconds) {
        // At 20 particles a second the first is due after about 0.05 s. The cap of 60 frames keeps
        // a system that never emits from hanging the test; at(0) then fails instead. The particle
        // may already be up to a frame old here, hence the tolerances in the callers.
        for (int frame = 0; frame < 60 && system->getParticleCount() == 0; ++frame) runFrame();
        wait(seconds);
        return game->draw().quads().at(0);
    }

    static Vec2 centerOf(const DrawList::Quad& quad) { return (quad[0].position + quad[3].position) / 2; }
};

TEST_F(ParticleTest, AOneShotLeavesAfterItsLastParticleAndAnEndlessOneWhenStopped) {
    const auto once = addSystem({});
    const auto endless = addSystem({{"duration", -1.0}});
    wait(0.6);
    EXPECT_NEAR(once->getParticleCount(), 10, 1);
    // At 1.3 s emission has long ended, but a particle born near 0.5 s lives until about 1.5 s, so
    // the system has to stay.
    wait(0.7);
    EXPECT_TRUE(once->getParent());
    wait(5);
    EXPECT_FALSE(once->getParent());
    EXPECT_NEAR(endless->getParticleCount(), 19, 1);

    endless->setTotalParticles(5);
    wait(2);
    EXPECT_NEAR(endless->getParticleCount(), 4, 1);
    endless->stopSystem();
    // Slightly more than the one second that a particle lives, so the last one born before the
    // stop is dead.
    wait(1.1);
    EXPECT_FALSE(endless->getParent());
}

TEST_F(ParticleTest, AParticleFliesFallsGrowsAndFades) {
    const auto quad = firstParticleAfter(addSystem({{"angle", 180.0},
                                                    {"speed", 100.0},
                                                    {"gravityy", -400.0},
                                                    {"finishParticleSize", 30.0},
                                                    {"finishColorAlpha", 0.0}}),
                                         0.5);
    // Half a second at speed 100 towards 180 degrees gives 50 to the left, and gravity gives 400 *
    // 0.5 * 0.5 / 2 = 50 down. Size and alpha are halfway too: 20 between 10 and 30, and about 128
    // of 255.
    EXPECT_LT((centerOf(quad) - Vec2(250, 450)).length(), 3);
    EXPECT_NEAR(quad[1].position.x - quad[0].position.x, 20, 0.1);
    EXPECT_NEAR(quad[0].color.a, 128, 2);
}

TEST_F(ParticleTest, ARadiusParticleSpiralsInAndAnAdditiveOneOnlyAddsLight) {
    const auto quad = firstParticleAfter(
        addSystem({{"emitterType", 1}, {"maxRadius", 200.0}, {"rotatePerSecond", 180.0}, {"blendFuncDestination", 1}}),
        0.5);
    // At half its life the radius has shrunk from 200 to 100 and the angle has turned by 90
    // degrees, which puts the particle 100 straight above the emitter.
    EXPECT_LT((centerOf(quad) - Vec2(300, 600)).length(), 1);
    EXPECT_EQ(quad[0].color, (Color{255, 0, 0, 0}));
}

TEST_F(ParticleTest, AMalformedFileIsReportedAndItsSystemLeaves) {
    const ValueMap faults{{"maxParticles", 2'000'000'000},
                          {"particleLifespan", 0.0},
                          {"speed", 1e300},
                          {"emitterType", 7},
                          {"textureFileName", ""}};
    for (const auto& fault : faults) addSystem({fault});
    EXPECT_THAT(errors, SizeIs(faults.size()));
    scene->addChild(ParticleSystem::create("absent.plist"))->setAutoRemoveOnFinish(true);
    wait(0.1);
    EXPECT_THAT(missingAssets, SizeIs(1));
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

const std::string kMap = R"(<?xml version="1.0"?>
<map orientation="isometric" width="3" height="3" tilewidth="64" tileheight="32">
 <layer name="0101"><data encoding="csv">
0,1,2,
0,0,2147483649,
3,0,0
</data></layer></map>)";

using TileMapTest = EngineTest;

TEST_F(TileMapTest, GivesEachTilesIdAndPlace) {
    folder.write("map.tmx", kMap);
    const TileMap* map = TileMap::create("map.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getContentSize(), (Size{192, 96}));
    EXPECT_FALSE(map->getLayer("0102"));

    const TileLayer& ground = *map->getLayer("0101");
    EXPECT_EQ(ground.getTileGIDAt({2, 0}), 2u);
    EXPECT_EQ(ground.getTileGIDAt({0, 2}), 3u);
    // The file holds 2147483649, which is 2^31 + 1: the top bit marks the flip and must not show
    // in the id.
    EXPECT_EQ(ground.getTileGIDAt({2, 1}), 1u) << "flipped";
    // An unchecked row * 3 + column would give index 2 here and index 6 for the next line, both of
    // which hold tiles (2 and 3), so a missing range check can't pass unnoticed.
    EXPECT_EQ(ground.getTileGIDAt({-1, 1}), 0u);
    EXPECT_EQ(ground.getTileGIDAt({3, 1}), 0u);
    EXPECT_EQ(ground.getPositionAt({0, 0}), Vec2(64, 64));
    // A step in columns moves by (32, -16) and a step in rows by (-32, -16). From (64, 64), two
    // columns and three rows lead to (32, -16); a place outside the map still has a position.
    EXPECT_EQ(ground.getPositionAt({2, 3}), Vec2(32, -16));
}

TEST_F(TileMapTest, AMalformedMapIsReported) {
    const std::pair<std::string, std::string> faults[] = {
        {"isometric", "orthogonal"},  {"csv", "base64"},  {"3,0,0", "3,0"},
        {"3,0,0", "3,0,0,0"},         {"3,0,0", "3,x,0"}, {"</map>", ""},
        {"\"64\"", "\"99999999999\""}};
    for (const auto& [sound, broken] : faults) {
        folder.write("map.tmx", std::string(kMap).replace(kMap.find(sound), sound.size(), broken));
        EXPECT_FALSE(TileMap::create("map.tmx")) << broken;
    }
    EXPECT_THAT(errors, SizeIs(std::size(faults)));
}

TEST_F(TileMapTest, WhateverIsAcceptedOfADamagedMapIsWhole) {
    std::mt19937 random(1);
    for (int round = 0; round < 5000; ++round) {
        std::string damaged = kMap;
        // The new bytes come from the map itself, so the damage often still looks like a map and
        // gets deep into the parser. The fixed seed makes a failure repeatable.
        for (int hit = 0; hit < 2; ++hit) damaged[random() % damaged.size()] = kMap[random() % kMap.size()];
        const TileGrid grid = TileGrid::parse(damaged).value_or(TileGrid());
        for (const TileLayer& layer : grid.layers) ASSERT_THAT(layer.gids, SizeIs(grid.columns * grid.rows)) << damaged;
    }
}

}  // namespace
}  // namespace zivrel::test
