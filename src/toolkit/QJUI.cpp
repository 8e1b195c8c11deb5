/*
 * Builds sprites, labels and buttons from a position, picture names and style values, and hands
 * them back for the caller to add to a scene. The many button makers narrow down to createButton,
 * which fixes nothing but the type; the variants above it settle the picture source, the title or
 * the file name. The helpers at the top do the shared work of placing a node, loading button
 * pictures and setting up number labels, so a change there reaches all the makers that use them.
 */
#include "toolkit/QJUI.h"

#include "engine/io/Files.h"
#include "engine/text/BitmapLabel.h"
#include "toolkit/QJButtonOnScrollView.h"
#include "toolkit/QJToggleButton.h"

namespace zivrel {
namespace {

using Text = QJUI::Text;

constexpr Size kDigitCell{23, 51};
constexpr float kCloseButtonInset = 30;

// Returns the node in its own type, so that a caller can create, place and go on configuring it
// without a cast.
template <class T>
T* placed(T* node, Vec2 at, Vec2 anchor) {
    node->setPosition(at);
    node->setAnchorPoint(anchor);
    return node;
}

// Shared by plain buttons and scroll view buttons, which differ only in T. An empty name skips its
// load call, so T keeps whatever it has for that state after create().
template <class T>
T* buildButton(Vec2 at, PictureSource source, Text normal, Text pressed, Text disabled) {
    T* button = T::create();
    if (!normal.empty()) button->loadTextureNormal(normal, source);
    if (!pressed.empty()) button->loadTexturePressed(pressed, source);
    if (!disabled.empty()) button->loadTextureDisabled(disabled, source);
    button->setPosition(at);
    return button;
}

// The right anchor holds the last digit in place while the number gains digits at the front.
BitmapLabel* numberLabel(Text text, Vec2 at, float scale, BitmapFont font) {
    BitmapLabel* label = placed(BitmapLabel::create(text, std::move(font)), at, anchor::kRight);
    label->setScale(scale);
    return label;
}

// The sheets read this way share one cell size and start at the character '0'; a sheet cut
// differently needs its own cell size.
BitmapFont digitsOf(Text picture) {
    return BitmapFont::characterMap(picture, kDigitCell, U'0');
}

}  // namespace

Sprite* QJUI::createSprite(Text picture, Vec2 at, Vec2 anchor) {
    return placed(Sprite::create(picture), at, anchor);
}

ColorLayer* QJUI::createColorLayer(Size size, Color color, Vec2 at) {
    // Anchored at its lower left corner, so `at` is where that corner goes and a layer at (0, 0)
    // with the visible size covers the screen.
    ColorLayer* layer = placed(ColorLayer::create(color), at, anchor::kBottomLeft);
    layer->setContentSize(size);
    return layer;
}

Label* QJUI::createLabel(Text text, Vec2 at, float size, Text font, Color color, Vec2 anchor, Size box,
                         HAlign horizontal, VAlign vertical) {
    Label* label = placed(Label::create(text, TextStyle{font, size, box, horizontal, vertical}), at, anchor);
    label->setColor(color);
    return label;
}

// Unlike createLabel this can return null, so callers must test the result before using it.
Label* QJUI::createLabelTTFOutline(Text text, Vec2 at, float size, Text font, Color color, Color outline,
                                   int outlineWidth, Vec2 anchor, Size box, HAlign horizontal, VAlign vertical) {
    // Checked before the label is made, so nothing has to be undone on failure.
    if (!findAsset(font)) {
        logDebug("[ERROR!!] Font:[{}]が見つかりません", font);
        return nullptr;
    }
    // White is the neutral tint: the letters take their colour from setTextColor and the outline
    // from its own argument.
    Label* label = createLabel(text, at, size, font, color::kWhite, anchor, box, horizontal, vertical);
    label->setTextColor(color);
    label->enableOutline(outline, outlineWidth);
    return label;
}

BitmapLabel* QJUI::createLabelAtlasNumber01(Text text, Vec2 at, float scale) {
    return numberLabel(text, at, scale, BitmapFont::load("number01.fnt"));
}

BitmapLabel* QJUI::createLabelAtlasNumber02(Text text, Vec2 at, float scale) {
    return numberLabel(text, at, scale, digitsOf("slot_number.png"));
}

BitmapLabel* QJUI::createLabelAtlasNumber03(Text text, Vec2 at, float scale) {
    return numberLabel(text, at, scale, digitsOf("slot_number_B.png"));
}

BitmapLabel* QJUI::createLabelAtlasNumber04(Text text, Vec2 at, float scale) {
    return numberLabel(text, at, scale, digitsOf("win_number.png"));
}

BitmapLabel* QJUI::createLabelAtlasNumber05(Text text, Vec2 at, float scale) {
    return numberLabel(text, at, scale, digitsOf("lose_number.png"));
}

Button* QJUI::createButton(Vec2 at, PictureSource source, Text normal, Text pressed, Text disabled) {
    return buildButton<Button>(at, source, normal, pressed, disabled);
}

Button* QJUI::createButtonLocal(Vec2 at, Text normal, Text pressed, Text disabled) {
    return createButton(at, PictureSource::File, normal, pressed, disabled);
}

Button* QJUI::createButtonPlist(Vec2 at, Text normal, Text pressed, Text disabled) {
    return createButton(at, PictureSource::Frame, normal, pressed, disabled);
}

Button* QJUI::createButtonWithText(Vec2 at, PictureSource source, Text normal, Text pressed, Text disabled, Text title,
                                   Text font, float size, Color color) {
    Button* button = createButton(at, source, normal, pressed, disabled);
    button->setTitleText(title);
    button->setTitleFontName(font);
    button->setTitleColor(color);
    button->setTitleFontSize(size);
    return button;
}

Button* QJUI::createButtonLocalWithText(Vec2 at, Text normal, Text pressed, Text disabled, Text title, Text font,
                                        float size, Color color) {
    return createButtonWithText(at, PictureSource::File, normal, pressed, disabled, title, font, size, color);
}

Button* QJUI::createButtonPlistWithText(Vec2 at, Text normal, Text pressed, Text disabled, Text title, Text font,
                                        float size, Color color) {
    return createButtonWithText(at, PictureSource::Frame, normal, pressed, disabled, title, font, size, color);
}

QJButtonOnScrollView* QJUI::createButtonOnScrollView(Vec2 at, PictureSource source, Text normal, Text pressed,
                                                     Text disabled) {
    return buildButton<QJButtonOnScrollView>(at, source, normal, pressed, disabled);
}

// Only the normal picture is given, so disabling such a button brings up no picture of its own;
// buttonSetEnableManual can mark it with a tint instead.
Button* QJUI::titled(Vec2 at, Text picture, Text title, float size) {
    return createButtonPlistWithText(at, picture, "", "", title, ORG_FONT, size, color::kWhite);
}

Button* QJUI::createButtonMapStage(int map, int stage, Vec2 at) {
    // Both numbers are padded to at least two digits: map 1 and stage 12 give
    // "btn_map_stage0112.png".
    return createButtonPlist(at, format("btn_map_stage{:02}{:02}.png", map, stage));
}

Button* QJUI::createButtonBattleSkill(Vec2 at, int skillType) {
    // Padded to at least three digits: type 7 gives "icon_skill_type007.png".
    return createButtonPlist(at, format("icon_skill_type{:03}.png", skillType));
}

Button* QJUI::createButtonPopClose(const Node* window) {
    const Size size = window->getContentSize();
    // Measured in the window's own coordinates, so the button belongs among the window's children:
    // a window of 600 by 400 gives (570, 370).
    return createButtonPlist({size.width - kCloseButtonInset, size.height - kCloseButtonInset}, "btn_pop_close.png");
}

Button* QJUI::createButtonDebug(Vec2 at, Text title, float size, Text font, Color color) {
    return createButtonLocalWithText(at, "btn_debug001.png", "", "", title, font, size, color);
}

Button* QJUI::createButtonDebugLong(Vec2 at, Text title) {
    return createButtonLocalWithText(at, "btn_debug_long.png", "", "", title, "", kDebugLongTitleSize, color::kBlack);
}

QJToggleButton* QJUI::createToggleButtonGeneral(Vec2 at) {
    // The off picture goes in as the disabled one, because QJToggleButton shows its off state by
    // turning brightness off.
    return QJToggleButton::create(at, PictureSource::Frame, "btn_toggle_on.png", "", "btn_toggle_off.png");
}

QJToggleButton* QJUI::createToggleButtonPop(Vec2 at) {
    return QJToggleButton::create(at, PictureSource::Frame, "btn_pop_toggle_on.png", "", "btn_pop_toggle_off.png");
}

// Brightness is the look and enabling is the taking of touches; QJToggleButton changes only the
// first, which is why both are set here.
void QJUI::buttonSetEnable(Widget* button, bool enabled) {
    button->setBright(enabled);
    button->setEnabled(enabled);
}

void QJUI::buttonSetEnableManual(Widget* button, bool enabled, Color disabledTint) {
    button->setEnabled(enabled);
    // Enabling sets white rather than an earlier colour, so a tint that the button had before is
    // lost.
    button->setColor(enabled ? color::kWhite : disabledTint);
}

}  // namespace zivrel
