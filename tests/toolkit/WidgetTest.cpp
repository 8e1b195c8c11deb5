/*
 * Drives the toolkit's widgets through simulated touches and time, then checks what they show,
 * report and leave behind. The shared fixture starts the engine and writes a few square pictures
 * before each test, so the expected positions and sizes follow from known numbers. Tests add nodes
 * to the scene, send touches or call methods directly, let time pass with wait() or runFrame(),
 * and read the result from listeners, node properties or the list of scene children.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/text/BitmapLabel.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "toolkit/IconNew.h"
#include "toolkit/ParticleController.h"
#include "toolkit/QJBaseChara.h"
#include "toolkit/QJButtonOnScrollView.h"
#include "toolkit/QJPageView.h"
#include "toolkit/QJParticle.h"
#include "toolkit/QJRenshaButton.h"
#include "toolkit/QJTextScroller.h"
#include "toolkit/QJToggleButton.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ToolkitTest : EngineTest {
    void SetUp() override {
        start();
        // The tests rely on these sides of 200, for example where a tap box must end exactly at x
        // = 150.
        for (const char* name : {"on.png", "off.png", "man00.png", "man01.png", "man02.png"})
            writePicture(name, 200, 200);
    }

    // A node without a picture gives an empty string, so a comparison with a file name fails as a
    // plain mismatch.
    static std::string shown(const Node* node) { return node->describe().picture.value_or(""); }
};

// The list shows the top 600 of its 2000 points, so its container starts at y = -1400 and the
// button at 1700 appears at 300, where the finger goes down.
TEST_F(ToolkitTest, AButtonInAListClicksUpToFiftyPointsOfTravelAndTheListFollowsBeyond) {
    ScrollView* list = scene->addChild(ScrollView::create());
    list->setContentSize({640, 600});
    list->setInnerContainerSize({640, 2000});
    int clicks = 0;
    list->getInnerContainer()
        ->addChild(QJUI::createButtonOnScrollView({320, 1700}, PictureSource::File, "on.png"))
        ->onClick([&] { ++clicks; });

    // The limit holds for each axis by itself: (40, -40) is about 57 points long and still clicks,
    // while 51 along one axis does not. The long vertical drag comes last, because the position
    // check after the loop measures its 300 points.
    const std::pair<Vec2, int> cases[] = {{{50, 0}, 1}, {{40, -40}, 1}, {{51, 0}, 0}, {{0, 300}, 0}};
    for (const auto& [travel, expected] : cases) {
        clicks = 0;
        drag({320, 300}, Vec2(320, 300) + travel);
        wait(0.5);
        touches().up(Vec2(320, 300) + travel);
        EXPECT_EQ(clicks, expected) << travel.x << ", " << travel.y;
    }
    EXPECT_NEAR(list->getInnerContainerPosition().y, -1400 + 300, 30);
}

TEST_F(ToolkitTest, ASwitchFlipsWithEachTapAndShowsItsState) {
    auto* toggle =
        scene->addChild(QJToggleButton::create(Vec2(320, 300), PictureSource::File, "on.png", "", "off.png"));
    std::vector<std::string> heard;
    toggle->addTouchEventListener([&](QJToggleButton*, bool on) {
        heard.push_back(format("{} {}", on, toggle->getChildByTag<Button>(10)->getShownPicture()->name()));
    });
    // This call reports nothing, as the first state heard is already false. The two taps give the
    // first two entries and the forced switch at the end gives the third.
    toggle->setForceOnOff(true);
    tap({320, 300});
    tap({320, 300});
    toggle->setForceOnOff(false);
    EXPECT_THAT(heard, ElementsAre("false off.png", "true on.png", "false off.png"));
}

TEST_F(ToolkitTest, ARepeatButtonFiresWhileItIsHeld) {
    QJRenshaButton* button = scene->addChild(QJRenshaButton::create());
    button->setParam("on.png", {320, 300});
    int shots = 0;
    button->addTouchEventListener([&](QJRenshaButton*) { ++shots; });
    // A touch outside the picture is refused. The calls go straight to the button, past the
    // dispatcher, so the return values can be checked.
    EXPECT_FALSE(button->touchBegan({0, 0}));
    EXPECT_TRUE(button->touchBegan({320, 300}));
    wait(0.5);
    button->touchEnd();
    // The second wait proves that release stops the repetition: all four shots must come from the
    // half second of holding.
    wait(0.5);
    EXPECT_EQ(shots, 4);
}

TEST_F(ToolkitTest, PageDotsAreCentredAndDragsAreReported) {
    QJPageView* pages = scene->addChild(QJPageView::create());
    pages->setContentSize({640, 600});
    for (int i = 0; i < 4; ++i) pages->addPage(Layout::create());
    int steps = 0;
    pages->addQxEventListener([&](QJPageView*, QJPageView::QJEventType) { ++steps; });
    // The dots don't follow the pages by themselves here; this listener passes the new page index
    // on to them.
    pages->addEventListener([&] { pages->updatePageGuide(pages->getCurrentPageIndex()); });
    pages->initPageGuide(0, "on.png", "off.png", 426, 10, 30, 1);

    drag({600, 300}, {100, 300});
    touches().up({100, 300});
    wait(1);
    EXPECT_GT(steps, 0);
    std::vector<std::string> dots;
    // Dots carry consecutive tags from 9888, so the loop ends at the first tag that no child has.
    for (int tag = 9888; const Node* dot = pages->getChildByTag(tag); ++tag) {
        dots.push_back(format("{} {}", dot->getPositionX(), shown(dot)));
    }
    // Four dots 30 apart span 90 points, so centring them on 426 puts the first at 426 - 45 = 381.
    // The drag to the left has moved on to the second page, hence the second dot is lit.
    EXPECT_THAT(dots, ElementsAre("381 off.png", "411 on.png", "441 off.png", "471 off.png"));
}

TEST_F(ToolkitTest, CreditsReportTheMiddleAndTheEnd) {
    QJTextScroller* credits = scene->addChild(QJTextScroller::create());
    credits->init(ValueVector{"one", 2, "three"}, 20, ORG_FONT, color::kWhite);
    std::vector<double> times;
    // The times are readings of the test clock, not spans since start(), so anything that lets
    // time pass before start() would shift both expected values.
    const auto note = [&](QJTextScroller*) { times.push_back(clock->steadySeconds()); };
    credits->setCenterCallback(note);
    credits->setEndCallback(note);
    credits->start();
    wait(20);
    EXPECT_THAT(times, ElementsAre(testing::DoubleNear(9.37, 0.05), testing::DoubleNear(16.95, 0.05)));
}

TEST_F(ToolkitTest, EachCharacterKeepsItsOwnAnimation) {
    QJBaseChara* charas = scene->addChild(QJBaseChara::create());
    EXPECT_EQ(charas->setChara(scene, "on", {}, anchor::kBottom, 1, 0, 0, 1, 1, 0), 0);
    const int man = charas->setCharaStop(scene, "man", {100, 100}, anchor::kBottom, 2, 0.25f, 0, 0, 2, 0.5f, 1);
    charas->startAnime(man);
    std::vector<std::string> pictures;
    for (int i = 0; i < 4; ++i, wait(0.2)) pictures.push_back(shown(charas->getChara(man)));
    // The animation runs back and forth: after the last picture it returns through the middle one
    // instead of jumping to the first.
    EXPECT_THAT(pictures, ElementsAre("man00.png", "man01.png", "man02.png", "man01.png"));
    // At half size the picture is 100 points square and stands on (100, 100), so it covers x from
    // 50 to 150 and y from 100 to 200. The point (150, 200) is its corner, which still counts as
    // inside.
    EXPECT_TRUE(charas->isTap({150, 200}, man));
    EXPECT_FALSE(charas->isTap({151, 200}, man));
}

TEST_F(ToolkitTest, ARandomWalkGoesOnUntilItsCharacterIsGone) {
    struct Walker : Creatable<Walker, QJBaseChara> {
        // Replaces the random target with one 100 points to the right, which makes the walk
        // predictable.
        Vec2 getPosRandom(int index) override { return getCharaPos(index) + Vec2(100, 0); }
    };
    Walker* walker = scene->addChild(Walker::create());
    const Sprite* sprite = walker->getChara(walker->setChara(scene, "man", {}, anchor::kBottom, 3, 0.25f, 0, 1, 1, 0));
    walker->startRandomMove(0);
    wait(60);
    EXPECT_TRUE(sprite->isFlippedX());
    // Each step adds 100 from a start at 0, so passing 400 takes more than four steps and shows
    // that the walk renews itself.
    EXPECT_GT(sprite->getPositionX(), 400);

    // The sprite is read after this, so the test depends on it outliving the walker. One step may
    // still be under way, hence the allowance of 100 points, but no further step may begin.
    walker->removeFromParent();
    const float x = sprite->getPositionX();
    wait(60);
    EXPECT_LE(sprite->getPositionX(), x + 100);
}

TEST_F(ToolkitTest, OneShotEffectsLeaveAndEndlessOnesStayUntilStopped) {
    ParticleController::startWhiteCercle(scene, {}, 1);
    ParticleController::startBattleMain(scene, 1, {}, 1);
    ParticleController::startSkill(scene, 1, {}, 1);
    ParticleController::changeCostume(scene, {}, 1);
    ParticleController::backLight(scene, {}, 1, 1);
    ParticleController::cleaning(scene, {}, 1, 1);
    ParticleController::hitbar01(scene, {}, 1, 1);
    ParticleController::skillBitWidthUp(scene, {}, 1);
    ParticleController::skillSpeedDown(scene, {}, 1);
    wait(15);
    // After 15 seconds only the endless effects remain, and the two stop calls below must clear
    // exactly those.
    EXPECT_EQ(scene->getChildren().size(), 2u);
    ParticleController::stopBattleMain(scene);
    ParticleController::stopBattleBack(scene);
    EXPECT_THAT(scene->getChildren(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ToolkitTest, ANewBadgeHopsAndRestsWhereItStandsUntilRemoved) {
    IconNew* badge = scene->addChild(IconNew::create());
    badge->show({100, 200}, 0.8f);
    // The reference keeps the icon alive after the badge is removed, so its running actions can
    // still be counted at the end.
    const Ref<Node> icon = badge->getChildByTag(10);
    const double start = clock->steadySeconds();
    float highest = 0;
    // Sampling every frame finds the top of the hop. It stops just short of a second, and the
    // rests below then look at about 1.04 and 1.44 seconds, when the icon must be exactly back in
    // place.
    while (clock->steadySeconds() - start < 0.99) {
        runFrame();
        highest = std::max(highest, icon->getPositionY() - 200);
    }
    EXPECT_NEAR(highest, 16, 0.5);
    for (const double rest : {0.05, 0.4}) {
        wait(rest);
        EXPECT_EQ(icon->getPosition(), Vec2(100, 200));
    }

    badge->remove();
    EXPECT_THAT(scene->getChildren(), IsEmpty());
    EXPECT_EQ(icon->getNumberOfRunningActions(), 0);
}

TEST_F(ToolkitTest, EffectsAreRemovedByTagOneOrAllAtATime) {
    for (int i = 0; i < 3; ++i) QJParticle::showForever("par_whiteCercle.plist", scene, {}, 1, 1, 7);
    QJParticle::showForever("par_whiteCercle.plist", scene, {}, 1, 1, 8);
    // Neither an unused tag nor a null parent may remove anything. Of the four effects only the
    // one tagged 8 goes, which leaves the three tagged 7.
    QJParticle::removeParticle(scene, 9);
    QJParticle::removeParticle(nullptr, 7);
    QJParticle::removeParticle(scene, 8);
    EXPECT_EQ(scene->getChildren().size(), 3u);
    QJParticle::removeParticleAll(scene, 7);
    EXPECT_THAT(scene->getChildren(), IsEmpty());
}

TEST_F(ToolkitTest, HitBoxesAndCloseButtonsFollowTheirWorkedExamples) {
    writePicture("box.png", 40, 20);
    Sprite* sprite = QJUI::createSprite("box.png", {100, 100}, {0.5f, 0});
    sprite->setScale(2);
    // Scaled by 2, the box is 80 by 40. Its anchor is the middle of the bottom edge, so the left
    // side is 100 - 40 = 60 and the bottom stays at 100.
    EXPECT_EQ(QJUtil::getRectWithSprite(sprite), Rect(60, 100, 80, 40));
    // The factors shrink the box towards the anchor, not towards its centre: 40 by 20, with the
    // bottom still at 100.
    EXPECT_EQ(QJUtil::getRectWithSprite(sprite, 0.5f, 0.5f), Rect(80, 100, 40, 20));

    writePicture("window.png", 600, 400);
    // The button sits 30 points in from the top right corner of the 600 by 400 window.
    EXPECT_EQ(QJUI::createButtonPopClose(QJUI::createSprite("window.png", {}))->getPosition(), Vec2(570, 370));
}

TEST_F(ToolkitTest, LabelsAndSwappedPicturesKeepTheirPromisedSizes) {
    // The number is aligned to the right and centred vertically: 31 + 69 ends at x = 100, and 51
    // points of height reach 25.5 to either side of 0.
    EXPECT_EQ(QJUI::createLabelAtlasNumber02("120", {100, 0}, 1)->getBoundingBox(), Rect(31, -25.5f, 69, 51));
    EXPECT_GT(QJUI::createLabelAtlasNumber01("120", {}, 1)->getContentSize().width, 0);
    // A missing font gives a null label and, as the last check shows, no reported error.
    EXPECT_FALSE(QJUI::createLabelTTFOutline("a", {}, 20, "absent.ttf", color::kWhite, color::kBlack, 2));

    writePicture("small.png", 100, 100);
    Sprite* sprite = QJUI::createSprite("small.png", {});
    QJUtil::replaceSprite(sprite, "on.png");
    // The new picture is 200 points square, yet the sprite keeps the size it had before the swap.
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace zivrel::test
