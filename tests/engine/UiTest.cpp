/*
 * Plays fingers, keys and page loads against the widgets and checks what they report and where
 * they come to rest. Helpers build a button, a list or a page view and record their events in the
 * fixture, which the tests compare with the whole expected sequence. Gestures are followed by
 * stretches of simulated time, since gliding and page turns go on after the finger has lifted.
 * Where drawing matters, the quads and batches of a frame are examined.
 */
#include "engine/backend/CurlTransport.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/DrawOrder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MessageBox.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/WebView.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace zivrel::test {
namespace {

using enum TouchEventType;
using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public EngineTest {
protected:
    // The web view test makes real HTTP requests to a server on this machine.
    void configure(Backends& backends) override { backends.http = std::make_shared<CurlTransport>(); }

    /// 100 points square. What it reports, moves apart, goes to `heard`.
    Button* addButton(Node* parent, Vec2 position) {
        writePicture("button.png", 100, 100);
        Button* button = parent->addChild(Button::create());
        button->loadTextureNormal("button.png");
        button->setPosition(position);
        button->addTouchEventListener([this](Widget*, TouchEventType type) {
            if (type != Moved) heard.push_back(type);
        });
        return button;
    }

    /// Covers the lowest 500 points of the screen, with 3000 to scroll through, starting at y -2500.
    ScrollView* addList() {
        ScrollView* list = scene->addChild(ScrollView::create());
        list->setContentSize({640, 500});
        list->setInnerContainerSize({640, 3000});
        return list;
    }

    PageView* addPages(int count) {
        PageView* view = scene->addChild(PageView::create());
        view->setContentSize({640, 1136});
        view->setCustomScrollThreshold(160);
        for (int page = 0; page < count; ++page) view->addPage(Layout::create());
        // Records the page index at the moment of each report, so the list shows both how often a
        // turn was reported and where it led.
        view->addEventListener([this, view] { turns.push_back(view->getCurrentPageIndex()); });
        return view;
    }

    // drag() leaves the finger down. Lifting it at once keeps its speed, which makes a flick; a
    // test that wants no glide waits before lifting.
    void swipe(Vec2 from, Vec2 to) {
        drag(from, to);
        touches().up(to);
    }

    // Goes through the nodes in drawing order, so text on a hidden node is not found. Returns null
    // if no node has exactly this text.
    static Node* findText(Node& root, const std::string& text) {
        for (const auto& entry : DrawOrder(root, {})) {
            if (entry.node->describe().text == text) return entry.node;
        }
        return nullptr;
    }

    std::vector<TouchEventType> heard;
    std::vector<int> turns;
};

TEST_F(UiTest, AButtonClicksOnlyWhenTheFingerLiftsInsideItWhileItIsEnabled) {
    Button* button = addButton(scene, {200, 200});
    tap({240, 240});
    swipe({200, 200}, {400, 200});
    touches().down({200, 200});
    button->setEnabled(false);
    touches().up({200, 200});
    // The button reaches from 150 to 250, so the tap at 240 clicks. Lifting at 400 cancels, and so
    // does disabling the button under the finger, even though that finger never moved.
    EXPECT_THAT(heard, ElementsAre(Began, Ended, Began, Canceled, Began, Canceled));
    EXPECT_FALSE(button->isHighlighted());
}

TEST_F(UiTest, AButtonThatCannotBeUsedLetsTheTouchThrough) {
    int reachedBehind = 0;
    // The count is above zero once raised, so this listener also claims the touch.
    scene->addTouchListener({.onBegan = [&](const Touch&) { return ++reachedBehind; }});
    const std::function<void(Button&)> spoilers[] = {
        [](Button& button) { button.setEnabled(false); },
        [](Button& button) { button.setVisible(false); },
        [](Button& button) { button.getParent()->setVisible(false); },
        [](Button& button) { button.getParent()->setClippingEnabled(true); },
    };
    for (const auto& spoil : spoilers) {
        spoil(*addButton(scene->addChild(Layout::create(Size{180, 180})), {200, 200}));
        tap({200, 200});
    }
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(reachedBehind, 4);

    // Not being bright affects the look alone: the button still clicks and still keeps the touch
    // from the listener behind.
    addButton(scene, {200, 200})->setBright(false);
    tap({200, 200});
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
    EXPECT_EQ(reachedBehind, 4);
}

TEST_F(UiTest, AStateWithoutAPictureIsMadeOfTheNormalOne) {
    Button* button = addButton(scene, {200, 200});
    button->addChild(Sprite::create("button.png"));
    const auto widthOf = [&](int quad) {
        const DrawList::Quad& corners = game->draw().quads().at(quad);
        return corners[1].position.x - corners[0].position.x;
    };
    touches().down({200, 200});
    // Quad 0 is the button's own picture and quad 1 its child's. The press enlarges the former and
    // leaves the child at 100.
    EXPECT_GT(widthOf(0), 102);
    EXPECT_EQ(widthOf(1), 100);
    touches().cancel();

    button->setBright(false);
    // Without a picture for the disabled state the normal one is drawn grey, again without the
    // child. Once a picture is loaded below, it is shown at its own size and in colour.
    EXPECT_TRUE(game->draw().batches().at(0).gray);
    EXPECT_FALSE(game->draw().batches().at(1).gray);

    writePicture("off.png", 80, 80);
    button->loadTextureDisabled("off.png");
    EXPECT_EQ(widthOf(0), 80);
    EXPECT_FALSE(game->draw().batches().at(0).gray);
    EXPECT_EQ(button->describe().picture, "button.png");
}

TEST_F(UiTest, ANineSliceKeepsItsCornersAndTheMarginOfATrimmedFrame) {
    // A canvas of 30 x 30 whose left 5 columns were trimmed away.
    Texture* texture = Texture::create(25, 30, [] { return Image(); });
    // The frame knows its offset of 5 and its full size of 30 x 30, so the insets are counted on
    // the untrimmed canvas. The middle part starts 10 from the left and 6 from the top, which
    // leaves margins of 10 on the right and 12 at the bottom.
    auto* frame = SpriteFrame::create("", texture, Rect{0, 0, 25, 30}, Vec2(5, 0), Size{30, 30});
    Node* panel = scene->addChild(NineSliceSprite::create(frame, Rect{10, 6, 10, 12}));
    panel->setAnchorPoint(anchor::kBottomLeft);
    panel->setContentSize({200, 100});

    const auto& quads = game->draw().quads();
    ASSERT_EQ(quads.size(), 9u);
    // The trimmed columns stay empty, so the lower left corner piece runs from 5 to 10 and not
    // from 0.
    EXPECT_EQ(quads[0][0].position, Vec2(5, 0));
    EXPECT_EQ(quads[0][3].position, Vec2(10, 12));
    // The upper right piece keeps its size of 10 x 6, so in a panel of 200 x 100 it starts at 190,
    // 94.
    EXPECT_EQ(quads[8][0].position, Vec2(190, 94));
    // Column 20 of the canvas is column 15 of the texture: 15 / 25 = 0.6. The 6 rows at the top
    // give 6 / 30 = 0.2.
    EXPECT_LT((quads[8][0].uv - Vec2(0.6, 0.2)).length(), 1e-5);
}

TEST_F(UiTest, AListFollowsTheFingerGlidesAfterAFlickAndStopsAtItsEnds) {
    ScrollView* list = addList();
    // Zero at the starting position, 2500 at the other end.
    const auto scrolled = [&] { return list->getInnerContainerPosition().y + 2500; };

    drag({300, 100}, {380, 300});
    // Resting before the lift uses up the finger's speed.
    wait(0.3);
    touches().up({380, 300});
    wait(1);
    EXPECT_EQ(list->getInnerContainerPosition().x, 0);
    EXPECT_NEAR(scrolled(), 200, 0.01) << "a finger at rest gives no glide";

    swipe({300, 100}, {300, 300});
    wait(0.2);
    // The finger accounts for 400 of this; the rest is glide.
    EXPECT_GT(scrolled(), 500);
    touches().down({300, 300});
    const float caught = scrolled();
    wait(1);
    EXPECT_EQ(scrolled(), caught);

    swipe({300, 490}, {300, -300});
    wait(3);
    EXPECT_EQ(scrolled(), 0);
    // Positions set from code are limited as well: 700 is past the end and becomes 0, which is
    // 2500 scrolled.
    list->setInnerContainerPosition({50, 700});
    EXPECT_EQ(scrolled(), 2500);
}

TEST_F(UiTest, ADragThatStartsOnAButtonScrollsAndGivesUpThePress) {
    ScrollView* list = addList();
    // At 2700 in a container that starts at -2500, the button appears at 200 on the screen.
    addButton(list->getInnerContainer(), {300, 2700});
    swipe({300, 200}, {300, 208});
    EXPECT_THAT(heard, ElementsAre(Began, Ended)) << "a shaky tap";

    heard.clear();
    swipe({300, 200}, {300, 240});
    EXPECT_THAT(heard, ElementsAre(Began, Canceled));
    // Only the second swipe moved the list, from -2500 by 40. The 8 points of the shaky tap left
    // it where it was.
    EXPECT_NEAR(list->getInnerContainerPosition().y, -2460, 0.01);
}

TEST_F(UiTest, AListGoesOnWhenItsButtonCancelsTheTouchAndHidesWhatIsOutside) {
    ScrollView* list = addList();
    // Since this button does not swallow the touch, the list scrolls without taking the press
    // away: after 60 points it is still held.
    addButton(list->getInnerContainer(), {300, 2700})->setSwallowTouches(false);
    drag({300, 200}, {300, 260});
    EXPECT_THAT(heard, ElementsAre(Began));
    // Ends the button's press but not the list's drag, which follows the same finger further.
    touches().cancelPresses();
    touches().move({300, 700});
    touches().cancel();
    wait(1);
    // The finger went from 200 to 700, so the list stands 500 above -2500. That puts the button at
    // 700, beyond the list's upper edge at 500, where it is neither drawn nor touched.
    EXPECT_NEAR(list->getInnerContainerPosition().y, -2000, 0.01);

    tap({300, 700});
    EXPECT_THAT(heard, ElementsAre(Began, Canceled));
    EXPECT_THAT(game->draw().quads(), IsEmpty()) << "neither the button nor the idle scroll bar";
}

TEST_F(UiTest, APageTurnsAtTheThresholdAndReportsWhenItHasSettled) {
    PageView* view = addPages(3);
    // 159 points, one short of the threshold, so the page swings back. The swipe after it finds no
    // page before the first.
    swipe({500, 500}, {341, 500});
    wait(1);
    swipe({100, 500}, {500, 500});
    wait(1);
    EXPECT_EQ(view->getInnerContainerPosition().x, 0);

    // Exactly 160 is enough to turn.
    swipe({500, 500}, {340, 500});
    wait(0.1);
    EXPECT_THAT(turns, IsEmpty());
    wait(1);
    EXPECT_THAT(turns, ElementsAre(1));
    EXPECT_EQ(view->getInnerContainerPosition().x, -640);
    EXPECT_FALSE(view->getPage(0)->isVisible());
    EXPECT_TRUE(view->getPage(1)->isVisible());
    EXPECT_FALSE(view->getPage(2)->isVisible());
}

TEST_F(UiTest, APageViewNeverRestsBetweenPages) {
    PageView* view = addPages(3);
    view->setCurrentPageIndex(2);
    // Pages count from 0, so there is no page 3 and the call changes nothing. The jump to page 2
    // before it is not reported as a turn either.
    view->scrollToPage(3);
    view->scrollToPage(1);
    wait(0.1);
    // A tap during the glide must not stop it halfway, as it would in a plain list.
    tap({300, 300});
    wait(1);
    drag({500, 500}, {100, 500});
    // The drag went well past the threshold, but a cancelled touch turns no page: the view goes
    // back to page 1 without another report.
    touches().cancel();
    wait(1);
    view->setEnabled(false);
    swipe({500, 500}, {100, 500});
    wait(1);
    EXPECT_EQ(view->getInnerContainerPosition().x, -640);
    EXPECT_THAT(turns, ElementsAre(1));
}

TEST_F(UiTest, TypingGoesToTheBoxThatWasTappedLast) {
    writePicture("field.png", 30, 30);
    const auto addBox = [&](float y) {
        EditBox* box = scene->addChild(EditBox::create(Size{200, 50}, NineSliceSprite::create("field.png")));
        box->setPosition(300, y);
        return box;
    };
    EditBox* first = addBox(100);
    EditBox* second = addBox(200);
    // No box has been tapped yet, so this text goes nowhere.
    textInput().insert("lost");
    tap({300, 100});
    // The line break is dropped, and deleting then removes あ as a whole character rather than one
    // of its bytes.
    textInput().insert("4\n2あ");
    textInput().deleteBackward();
    tap({300, 200});
    textInput().replace("7");
    EXPECT_EQ(first->getText(), "42");
    EXPECT_EQ(second->getText(), "7");

    // Removing the box that is being typed into also ends the input.
    second->removeFromParent();
    EXPECT_FALSE(textInput().isActive());
}

TEST_F(UiTest, AMessageBoxHoldsTouchesButNotFrames) {
    Node* mover = addButton(scene, {100, 100});
    mover->runAction(moveBy(0.5f, {10, 0}));
    touches().down({100, 100});
    showMessageBox("text", "Error");
    touches().up({100, 100});
    wait(0.5);
    // The box covers the whole screen for touches, so the button does not hear this tap. Its
    // movement still ends 10 points further, since frames go on.
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre(Began, Canceled));
    EXPECT_EQ(mover->getPositionX(), 110);

    const Node* ok = findText(director().overlay(), "OK");
    ASSERT_TRUE(ok && findText(director().overlay(), "text"));
    // The label's own centre has to be converted, as taps are given in world coordinates.
    tap(ok->convertToWorldSpace(ok->getContentSize().center()));
    tap({100, 100});
    EXPECT_THAT(heard, ElementsAre(Began, Canceled, Began, Ended));
}

TEST_F(UiTest, AWebViewShowsThePagesTextAndReportsOnlyItsLatestLoad) {
    LoopbackServer server;
    std::vector<std::string> ends;
    WebView* view = scene->addChild(WebView::create());
    view->setContentSize({550, 575});
    view->setOnDidFinishLoading([&](WebView*, const std::string& url) { ends.push_back("finished " + url); });
    view->setOnDidFailLoading([&](WebView*, const std::string& url) { ends.push_back("failed " + url); });

    server.replyOnce({.body = "old"});
    server.replyOnce({.body = "<h1>利用規約</h1><p>第1条</p>"});
    view->loadURL(server.url("/old"));
    // Replaces a load that is still under way, so the first reply is neither shown nor reported.
    view->loadURL(server.url("/terms"));
    runFrame();
    server.replyOnce({.status = 404});
    view->loadURL(server.url("/gone"));
    runFrame();
    // The failed load leaves the previous page's text in place.
    EXPECT_TRUE(findText(*view, "利用規約\n第1条"));

    view->loadURL(server.url("/late"));
    // The view goes while its load is pending. Ending the frame lets it be destroyed, and the
    // frame after that must not bring a report.
    view->removeFromParent();
    game->endFrame();
    runFrame();
    EXPECT_THAT(ends, ElementsAre("finished " + server.url("/terms"), "failed " + server.url("/gone")));
}

}  // namespace
}  // namespace zivrel::test
