/*
 * Runs small scene trees through real frames and checks what reaches their nodes: drawing order,
 * scene changes, touches and named events. The witnesses write into one diary owned by the
 * fixture, so an expected list of notes fixes both what happened and in which order. Changes of
 * scene are requested from the director and then take effect as frames are run.
 */
#include "engine/graphics/DrawList.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

constexpr Transition kHalfSecondFade{Transition::Effect::Fade, 0.5f};

/// Writes down what happens to it.
struct Witness : Creatable<Witness, Scene> {
    Witness(std::string name, Diary& diary) : name(std::move(name)), diary(diary) {}
    ~Witness() override { note("destroyed"); }

    void onEnterTransitionDidFinish() override { note("arrived"); }
    void note(const std::string& what) { diary.push_back(name + " " + what); }

    // The comma writes the note before the claim is returned, so a listener that refuses the touch
    // still leaves "began" in the diary.
    TouchListener& hearTouches(bool claims = true) {
        return addTouchListener({.onBegan = [this, claims](const Touch&) { return note("began"), claims; },
                                 .onMoved = [this](const Touch&) { note("moved"); },
                                 .onEnded = [this](const Touch&) { note("ended"); },
                                 .onCancelled = [this](const Touch&) { note("cancelled"); }});
    }

    std::string name;
    Diary& diary;
};

struct SceneTest : EngineTest {
    // Entering the running scene writes one "arrived" note, which is dropped here so that a test
    // starts with an empty diary.
    Witness* add(const std::string& name, int z = 0) {
        Witness* witness = scene->addChild(Witness::create(name, diary), z);
        diary.pop_back();
        return witness;
    }
    // Reading also empties the diary, so a later expectation covers just what came after the
    // previous one.
    Diary read() { return std::exchange(diary, {}); }

    Diary diary;
};

TEST_F(SceneTest, NodesDrawByDepthThenArrivalAndAGlobalDepthLiftsOneNode) {
    Node* parent = scene->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), 5, 2);
    Node* lifted = parent->addChild(Node::create(), 1, 3);
    lifted->addChild(Node::create(), 0, 4);
    parent->addChild(Node::create(), 5, 5);
    parent->addChild(Node::create(), -1, 6);
    parent->addChild(Node::create(), 0, 7)->setVisible(false);
    lifted->setGlobalZOrder(1);

    // Tag 6 has a negative depth and comes before its parent, 1. Tags 2 and 5 share depth 5 and
    // keep their order of adding. The global depth moves 3 to the end but not its child 4, which
    // stays where depth 1 puts it. The invisible 7 is left out.
    std::vector<int> tags;
    for (const auto& entry : DrawOrder(*parent, {})) tags.push_back(entry.node->getTag());
    EXPECT_THAT(tags, ElementsAre(6, 1, 4, 2, 5, 3));
}

TEST_F(SceneTest, ALayerIsPlacedByItsCornerAndPassesOpacityOnOnlyWhenAsked) {
    Layer* layer = scene->addChild(Layer::create());
    layer->setPosition(10, 20);
    layer->setOpacity(51);
    layer->addChild(ColorLayer::create(color::kWhite));
    EXPECT_EQ(game->draw().quads().at(0)[0].position, Vec2(10, 20));
    EXPECT_EQ(game->draw().quads().at(0)[0].color.a, 255);
    layer->setCascadeOpacityEnabled(true);
    EXPECT_EQ(game->draw().quads().at(0)[0].color.a, 51);
}

TEST_F(SceneTest, TheOutgoingSceneIsGoneBeforeTheIncomingOneHearsOfItsArrival) {
    Witness* first = Witness::create("first", diary);
    first->hearTouches();
    director().replaceScene(first);
    runFrame();
    // The finger stays down, so the change of scene finds a touch in progress.
    touches().down({1, 1});
    EXPECT_THAT(read(), ElementsAre("first arrived", "first began"));

    Witness* second = Witness::create("second", diary);
    second->hearTouches();
    second->listen("ping", [second] { second->note("pinged"); });
    director().replaceScene(second, kHalfSecondFade);
    // Asking for the change does not yet make it: the old scene is still the running one.
    EXPECT_EQ(director().getRunningScene(), first);
    tap({1, 1});
    // A named event reaches the incoming scene before its arrival, whereas the taps around it
    // reach neither scene.
    dispatchEvent("ping");
    wait(0.4);
    tap({1, 1});
    EXPECT_THAT(read(), ElementsAre("first cancelled", "second pinged"));

    // Completes the half second of which 0.4 had passed.
    wait(0.1);
    tap({1, 1});
    EXPECT_THAT(read(), ElementsAre("first destroyed", "second arrived", "second began", "second ended"));
}

TEST_F(SceneTest, ASceneUnderAPushedOneIsPausedUntilItIsBack) {
    Node* walker = scene->addChild(Node::create());
    walker->runAction(moveTo(1, {60, 0}));
    director().pushScene(Witness::create("top", diary));
    wait(2);
    // The push lets one more frame through: at 60 points a second, a sixtieth of a second moves
    // the walker by 1.
    EXPECT_NEAR(walker->getPositionX(), 1, 0.01);

    director().popAndReplace(kHalfSecondFade);
    // Almost a full second of the walk is left, so 1.1 seconds suffice only if it goes on during
    // the half-second fade.
    wait(1.1);
    EXPECT_EQ(walker->getPositionX(), 60);
    EXPECT_THAT(read(), ElementsAre("top arrived", "top destroyed"));
}

TEST_F(SceneTest, AChangeAskedForDuringATransitionWaitsForItsEnd) {
    director().replaceScene(Witness::create("first", diary), kHalfSecondFade);
    wait(0.2);
    director().replaceScene(Witness::create("second", diary), kHalfSecondFade);
    // The first fade ends at 0.5 and the second, started after it, at about 1.0, inside the 1.2
    // seconds waited in total.
    wait(1);
    EXPECT_THAT(read(), ElementsAre("first arrived", "first destroyed", "second arrived"));
}

TEST_F(SceneTest, ATouchGoesFrontToBackUntilItIsSwallowed) {
    add("hidden by the wall", 1)->hearTouches();
    add("wall", 2)->hearTouches();
    add("aloof", 3)->hearTouches(false);
    add("glass", 4)->hearTouches().swallows = false;
    touches().down({1, 1});
    // Added after the finger went down, it gets nothing of this touch although it lies in front.
    add("late", 5)->hearTouches();
    touches().move({2, 2});
    touches().up({2, 2});
    EXPECT_THAT(read(), ElementsAre("glass began", "aloof began", "wall began", "glass moved", "wall moved",
                                    "glass ended", "wall ended"));
}

TEST_F(SceneTest, AListenerMayRemoveItselfOrAnotherMidTouch) {
    Witness* back = add("back", 1);
    back->hearTouches();
    Witness* front = add("front", 2);
    TouchListener& listener = front->hearTouches();
    listener.swallows = false;
    listener.onMoved = [=](const Touch&) {
        // This destroys the listener whose callback is running, and the next line takes away a
        // node that has claimed the same touch and is still due its move.
        front->removeTouchListeners();
        back->removeFromParent();
    };
    touches().down({1, 1});
    touches().move({2, 2});
    touches().up({2, 2});
    // Removal alone does not destroy the node; its last note is there once a frame has run.
    runFrame();
    EXPECT_THAT(read(), ElementsAre("front began", "back began", "back destroyed"));
}

TEST_F(SceneTest, GoingToTheBackgroundCancelsTheFinger) {
    add("wall")->hearTouches();
    touches().down({1, 1});
    game->enterBackground();
    touches().up({1, 1});
    EXPECT_THAT(read(), ElementsAre("wall began", "wall cancelled"));
}

TEST_F(SceneTest, NamedListenersEndWithTheirNodeEvenMidDispatch) {
    Witness* first = add("first");
    Witness* second = add("second");
    // Captures the two pointers by value. Both nodes go while the event is being delivered, and
    // the second must then not hear it. No "destroyed" is expected below because no frame runs in
    // between.
    first->listen("ping", [=](const Value& payload) {
        first->note(payload[1].asString());
        first->removeFromParent();
        second->removeFromParent();
    });
    second->listen("ping", [=] { second->note("pinged"); });
    dispatchEvent("ping", ValueVector{1, 2});
    EXPECT_THAT(read(), ElementsAre("first 2"));
    dispatchEvent("ping");
    EXPECT_THAT(read(), IsEmpty());
}

}  // namespace
}  // namespace zivrel::test
