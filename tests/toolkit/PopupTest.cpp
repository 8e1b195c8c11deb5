/*
 * Drives popups and message boxes over a screen that counts the touches reaching it. SetUp()
 * starts the engine, writes the pictures and adds the screen; open() builds a ready popup on it
 * for several of the tests. Each test then moves time on with wait(), sends touches and looks at
 * three things: how often the opening ended, how often the close listener ran, and whether the
 * popup is still the screen's child.
 */
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/TouchDispatcher.h"
#include "support/EngineTest.h"
#include "toolkit/MessagePop.h"
#include "toolkit/QJBaseLayer.h"
#include "toolkit/QJMsgbox.h"
#include "toolkit/QJUI.h"

namespace zivrel::test {
namespace {

using ShowType = QJBasePopup::ShowType;
using ModalType = QJBasePopup::ModalType;

struct Screen : Creatable<Screen, QJBaseLayer> {
    void onTouchEnded(const Touch&) override { ++taps; }

    int taps = 0;
};

// Counts the calls of endShowPopup(), which mark the end of the opening.
struct Popup : Creatable<Popup, QJBasePopup> {
    void endShowPopup() override { ++shows; }

    int shows = 0;
};

struct PopupTest : EngineTest {
    void SetUp() override {
        start();
        writePicture("window.png", 400, 300);
        writePicture("button.png", 60, 60);
        screen = scene->addChild(Screen::create());
        screen->setTouchEnabled(true);
    }

    // Window and listener are in place before startShowPopup(), because a Normal popup is shown
    // without delay.
    Popup* open(ShowType type, ModalType modal = ModalType::Modal) {
        Popup* popup = screen->addChild(Popup::create());
        popup->init(modal);
        popup->setBackLayerColor();
        popup->setPopup("window.png", false, type);
        popup->addCloseEventListener([this](QJBasePopup*) { ++closes; });
        popup->startShowPopup();
        return popup;
    }

    Screen* screen = nullptr;
    int closes = 0;
};

TEST_F(PopupTest, EachShowTypeArrivesAtTheCentreOnTimeAndClosesByItsButton) {
    // The seconds that each opening takes. It is checked 0.05 s before the end and at the end:
    // Scale must not be done at 0.35 s and must be at 0.4 s.
    const std::pair<ShowType, double> cases[] = {{ShowType::Scale, 0.4},
                                                 {ShowType::Top, 1.3},
                                                 {ShowType::Right, 1.3},
                                                 {ShowType::Fade, 1.3},
                                                 {ShowType::Normal, 0}};
    for (const auto& [type, seconds] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        closes = 0;
        Popup* popup = open(type);
        popup->setCloseButton({200, 150}, "button.png", "");
        wait(seconds - 0.05);
        // Only Normal, with its 0 seconds, may be done by now.
        EXPECT_EQ(popup->shows, seconds == 0);
        wait(0.05);
        EXPECT_EQ(popup->shows, 1);
        // The window of 400 by 300 is centred on (320, 568): 320 - 200 = 120 and 568 - 150 = 418.
        EXPECT_EQ(popup->getPopup()->getBoundingBox(), Rect(120, 418, 400, 300));
        EXPECT_EQ(popup->getPopup()->getOpacity(), 255);

        // The button sits at (200, 150) in the window, its middle, which is (320, 568) on the
        // screen.
        tap({320, 568});
        wait(0.2);
        EXPECT_EQ(closes, 1);
        EXPECT_TRUE(screen->getChildren().empty());
    }
    // None of the taps on the close buttons may have fallen through to the screen.
    EXPECT_EQ(screen->taps, 0);
}

TEST_F(PopupTest, AWindowStartsWhereToldAndAPopupWithoutOneStays) {
    Popup* popup = screen->addChild(Popup::create());
    popup->init(ModalType::Modal);
    popup->addCloseEventListener([this](QJBasePopup*) { ++closes; });
    // There is no window yet, so closing must do nothing: no listener runs and the popup stays.
    popup->startClosePopup();
    wait(0.3);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(screen->getChildren().size(), 1u);

    popup->setBackLayerColor();
    const Node* window = popup->setPopup("window.png", false, ShowType::Top, 690);
    EXPECT_EQ(window->getPosition(), Vec2(320, 690));
    // This only makes the window visible. The opening, and the count at its end, come with
    // startShowPopup().
    popup->showPopup();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(popup->shows, 0);
    popup->startShowPopup();
    wait(1.3);
    EXPECT_EQ(window->getPosition(), Vec2(320, 568));
    EXPECT_EQ(popup->shows, 1);

    popup->setTapClose(true);
    // A press alone must leave the popup; the release closes it, with no wait needed.
    touches().down({320, 568});
    EXPECT_EQ(screen->getChildren().size(), 1u);
    touches().up({320, 568});
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(screen->getChildren().empty());
}

TEST_F(PopupTest, AScreenPutsItsBackOnEitherEdgeAndSetsButtonsByTag) {
    EXPECT_EQ(screen->setBackLayer("window.png")->getBoundingBox(), Rect(120, 0, 400, 300));
    // From the upper edge: 1136 - 300 - 10 = 826, where 1136 is twice the centre's 568 and 10 is
    // the last argument.
    EXPECT_EQ(screen->setBackLayer("window.png", 2, 0, true, false, 10)->getBoundingBox(), Rect(120, 826, 400, 300));
    screen->setTouchEnabled(false);
    // Even after setTouchEnabled(false) the screen is expected to get this tap.
    tap({320, 568});
    EXPECT_EQ(screen->taps, 1);

    Button* button = screen->addChild(QJUI::createButtonLocal({600, 1000}, "button.png", "", ""), 0, 4);
    // No child has tag 9, so the call must pass without touching the button with tag 4.
    QJBaseLayer::setButtonEnabled(screen, 9, false);
    EXPECT_TRUE(button->isEnabled());
    QJBaseLayer::setButtonEnabled(screen, 4, false);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(button->isBright());

    constexpr Color kGrey{128, 128, 128};
    QJUI::buttonSetEnable(button, true);
    // Unlike setButtonEnabled(), this shows the disabled state by the tint alone and leaves the
    // button bright. Enabling brings back white, whatever colour is passed.
    QJUI::buttonSetEnableManual(button, false, kGrey);
    EXPECT_TRUE(button->isBright());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->getColor(), kGrey);
    QJUI::buttonSetEnableManual(button, true, kGrey);
    EXPECT_EQ(button->getColor(), color::kWhite);
}

TEST_F(PopupTest, OnlyAModalPopupKeepsTouchesFromTheScreen) {
    // The first tap goes through to the screen and counts; the modal popup opened next stops the
    // second, so the count stays at 1.
    open(ShowType::Normal, ModalType::PassThrough);
    tap({10, 10});
    open(ShowType::Normal);
    tap({10, 10});
    EXPECT_EQ(screen->taps, 1);
}

TEST_F(PopupTest, AClosingPopupTakesNoSecondPress) {
    Popup* popup = open(ShowType::Normal);
    int purchases = 0;
    popup->setCloseButton({200, 150}, "button.png", "")->onClick([&] {
        ++purchases;
        popup->startClosePopup();
    });
    // No time passes between the taps, so the second one comes while the popup is closing. It must
    // neither run the handler nor the close listener again.
    tap({320, 568});
    tap({320, 568});
    wait(0.3);
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(PopupTest, AMessageClosesWhenTheNextTouchEnds) {
    MessagePop* message = screen->addChild(MessagePop::create());
    message->init("ありがとう");
    message->startShowPopup();
    // The end of this drag must leave the message open; the tap after it closes it. Neither may
    // reach the screen.
    drag({10, 10}, {20, 20}, 0.5);
    EXPECT_EQ(screen->getChildren().size(), 1u);
    tap({10, 10});
    EXPECT_TRUE(screen->getChildren().empty());
    EXPECT_EQ(screen->taps, 0);
}

TEST_F(PopupTest, AQuestionLaysOutItsButtonsBelowItsTextAndReportsThePressedOne) {
    ASSERT_TRUE(spriteFrameCache().addSpriteFramesWithFile("tex_ui_pop.plist"));
    using enum QJMsgbox::Type;
    // `buttons` lists title and position in the order of the tags, and `last` is the number
    // reported for the final one. Buttons stacked 91 apart raise the text's base: 92 for one row,
    // 92 + 2 * 91 = 274 for three.
    const struct {
        QJMsgbox::Type type;
        std::vector<std::string> labels;
        std::string buttons;
        int last;
        float textBase;
    } cases[] = {{YesNoJapanese, {}, "いいえ 135,46 はい 405,46 ", 2, 92},
                 {ThreeStacked, {"a", "b", "c"}, "a 270,46 b 270,137 c 270,228 ", 3, 274},
                 {Ok, {}, "OK 270,46 ", 1, 92}};
    for (const auto& expected : cases) {
        QJMsgbox* box = screen->addChild(QJMsgbox::create());
        box->init(expected.type, "", "よろしいですか？", 0, expected.labels);
        int answer = 0;
        box->addTouchEventListener([&](QJMsgbox*, int number) { answer = number; });
        box->startShowPopup();
        wait(0.5);

        const Node* window = box->getPopup();
        std::string buttons;
        Vec2 last;
        // Tag 3 belongs to the node whose height is used below, not to a button, so with three
        // buttons the loop has to end there.
        for (int tag = 0; const auto* button = window->getChildByTag<Button>(tag); ++tag) {
            last = button->getPosition();
            buttons += format("{} {},{} ", button->getTitleText(), last.x, last.y);
        }
        EXPECT_EQ(buttons, expected.buttons);
        EXPECT_FLOAT_EQ(window->getContentSize().height,
                        expected.textBase + 110 + window->getChildByTag(3)->getContentSize().height);
        // The button's position is relative to the window, while a tap needs a place on the
        // screen.
        tap(window->convertToWorldSpace(last));
        // Answers count from 1 and tags from 0, so the button with tag 1 reports 2.
        EXPECT_EQ(answer, expected.last);
        EXPECT_TRUE(screen->getChildren().empty());
    }
}

}  // namespace
}  // namespace zivrel::test
