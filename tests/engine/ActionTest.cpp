/*
 * Runs actions and timers on nodes and compares positions, visibility and tick counts with values
 * worked out by hand. wait() and runFrame() advance the clock that drives both, so the results
 * depend on simulated time alone. Several tests change the running actions or timers from inside a
 * callback, while the engine is still stepping through them.
 */
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using ActionTest = EngineTest;

// Counts before it calls onTick, so a callback that reschedules or removes the timer still has its
// own tick in the total.
struct Ticker : Creatable<Ticker, Node> {
    void tick() {
        ++ticks;
        if (onTick) onTick();
    }

    int ticks = 0;
    std::function<void()> onTick;
};

TEST_F(ActionTest, TimelinesDoNotDrift) {
    Node* node = scene->addChild(Node::create());
    int rounds = 0;
    // Neither leg is a whole number of frames.
    node->runAction(repeatForever(sequence(moveTo(0.037f, {100, 0}), moveTo(0.063f, {0, 0}), [&] { ++rounds; })));
    wait(10.05);
    EXPECT_EQ(rounds, 100);
    // A round takes 0.1 s, so 10.05 s are 100 rounds and 0.05 s: the first leg of 0.037 s is over
    // and 0.013 s of the way back are done, which gives about 79.4. Time dropped at the end of
    // each leg would add up and show here.
    EXPECT_NEAR(node->getPositionX(), 100 * (1 - 0.013 / 0.063), 0.1);
}

TEST_F(ActionTest, EveryEasingEndsOnItsTargetAndSpawnWaitsForTheLongest) {
    const Tween move = moveTo(0.5f, {100, 0});
    // Half way in time, the cubic ease gives 0.5^3 = 0.125 and the square one 0.5^(1/2) = 0.7071
    // of the distance. easeBackOut is past the target by then and has to come back.
    const std::pair<Tween, float> halfWay[] = {{move, 50},
                                               {easeIn(move, 3), 12.5f},
                                               {easeOut(move, 2), 70.71f},
                                               {easeBackOut(move), 108.77f},
                                               {easeBounceOut(move), 76.56f}};
    for (const auto& [tween, x] : halfWay) {
        Node* node = scene->addChild(Node::create());
        node->runAction(sequence(spawn(tween, scaleTo(0.1f, 2)), hide()));
        wait(0.25);
        EXPECT_NEAR(node->getPositionX(), x, 0.01);
        EXPECT_TRUE(node->isVisible());
        wait(0.25);
        EXPECT_EQ(node->getPosition(), Vec2(100, 0));
        EXPECT_FALSE(node->isVisible());
    }
}

TEST_F(ActionTest, AKeptActionRunsAgainAndStoppingItSparesTheOthers) {
    Node* node = scene->addChild(Node::create());
    const Action walk = moveBy(1, {60, 0});
    node->runAction(walk);
    node->runAction(fadeOut(2));
    wait(0.5);
    node->stopAction(walk);
    wait(0.5);
    node->runAction(walk);
    wait(1);
    // Half of the first walk gives 30 and the full second one 60: a restarted action begins from
    // the front, at the node's present position.
    EXPECT_NEAR(node->getPositionX(), 90, 0.01);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, AStoppedBlinkLeavesTheNodeAsItWas) {
    Node* node = scene->addChild(Node::create());
    node->runAction(repeatForever(blink(1, 2)));
    wait(1.1);
    ASSERT_FALSE(node->isVisible());
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ACallbackMayStopItsActionOrRemoveItsNode) {
    bool wentOn = false;
    const int before = Object::aliveCount();
    Node* stopping = scene->addChild(Node::create());
    stopping->runAction(sequence([stopping] { stopping->stopAllActions(); }, [&] { wentOn = true; }));

    Node* leaving = scene->addChild(Node::create());
    leaving->runAction(sequence(delay(0.1f), removeSelf(), [&] { wentOn = true; }));
    leaving->addChild(Node::create())->runAction(sequence(delay(0.2f), [&] { wentOn = true; }));
    // This loop takes no time at all, so it must hand the frame back after a turn or wait() would
    // never return.
    stopping->runAction(repeatForever([] {}));
    wait(1);
    EXPECT_FALSE(wentOn);
    // Only the stopping node is left over; the leaving one must be freed together with its child.
    EXPECT_EQ(Object::aliveCount(), before + 1);
}

TEST_F(ActionTest, TimersRunOnStageOnlyAndOnceEach) {
    const Ref<Ticker> ticker = Ticker::create();
    ticker->schedule(&Ticker::tick, 0.25f);
    ticker->schedule(&Ticker::tick, 0.25f);
    wait(1);
    EXPECT_EQ(ticker->ticks, 0);

    ticker->enterStage();
    wait(1);
    // Four ticks and not eight, as scheduling the same method again replaces its timer. The second
    // spent off stage is not made up for either.
    EXPECT_EQ(ticker->ticks, 4);

    ticker->onTick = [&] { ticker->unschedule(&Ticker::tick); };
    wait(1);
    EXPECT_EQ(ticker->ticks, 5);

    ticker->onTick = [&] { ticker->scheduleOnce(&Ticker::tick, 0.5f); };
    ticker->scheduleOnce(&Ticker::tick, 0.5f);
    wait(2);
    EXPECT_EQ(ticker->ticks, 9);
}

TEST_F(ActionTest, ALongStallCountsAsATenthOfASecond) {
    Node* node = scene->addChild(Node::create());
    node->runAction(moveTo(1, {100, 0}));
    clock->advance(5);
    runFrame();
    EXPECT_NEAR(node->getPositionX(), 10, 0.01);
}

}  // namespace
}  // namespace zivrel::test
