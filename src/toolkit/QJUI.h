#pragma once

#include <string>

#include "engine/scene/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace engine {
class BitmapLabel;
}

namespace zivrel {

class QJButtonOnScrollView;
class QJToggleButton;

/// The game's font.
inline constexpr const char* ORG_FONT = "hiraginoW8.ttc";

/// A point of the screen, counted from the middle of its bottom edge: the same spot of a layout at any width.
inline Vec2 fromBottomCenter(Vec2 offset) {
    return {visibleSize().width / 2 + offset.x, offset.y};
}

/// Makes the sprites, labels and buttons of every screen. What it makes has no parent yet; buttons come without handler
/// or sound. An empty picture name leaves that state of a button without a picture of its own.
class QJUI {
public:
    using Text = const std::string&;

    QJUI() = delete;

    // Pictures and colours.

    /// A frame of a loaded sheet, or else the image file of that name.
    static Sprite* createSprite(Text picture, Vec2 at, Vec2 anchor = anchor::kCenter);
    static ColorLayer* createColorLayer(Size size, Color color, Vec2 at);
    static ColorLayer* createColorLayerFull(Color color) { return createColorLayer(visibleSize(), color, {}); }

    // Text. An empty box means that the label takes the size of its text.

    /// The colour is the label's tint. A font file that is missing falls back to the bundled font.
    static Label* createLabel(Text text, Vec2 at, float size, Text font, Color color, Vec2 anchor = anchor::kCenter,
                              Size box = {}, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// Null, and logged, when the font file is missing.
    static Label* createLabelTTFOutline(Text text, Vec2 at, float size, Text font, Color color, Color outline,
                                        int outlineWidth, Vec2 anchor = anchor::kCenter, Size box = {},
                                        HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Center);

    /// Numbers in picture glyphs that grow to the left of their position.
    static BitmapLabel* createLabelAtlasNumber01(Text text, Vec2 at, float scale);
    static BitmapLabel* createLabelAtlasNumber02(Text text, Vec2 at, float scale);
    static BitmapLabel* createLabelAtlasNumber03(Text text, Vec2 at, float scale);
    static BitmapLabel* createLabelAtlasNumber04(Text text, Vec2 at, float scale);
    static BitmapLabel* createLabelAtlasNumber05(Text text, Vec2 at, float scale);

    // Buttons of any picture. "Local" ones use image files, "Plist" ones the frames of loaded sheets.

    static Button* createButton(Vec2 at, PictureSource source, Text normal, Text pressed = "", Text disabled = "");
    static Button* createButtonLocal(Vec2 at, Text normal, Text pressed = "", Text disabled = "");
    static Button* createButtonPlist(Vec2 at, Text normal, Text pressed = "", Text disabled = "");
    static Button* createButtonWithText(Vec2 at, PictureSource source, Text normal, Text pressed, Text disabled,
                                        Text title, Text font, float size, Color color);
    static Button* createButtonLocalWithText(Vec2 at, Text normal, Text pressed, Text disabled, Text title, Text font,
                                             float size, Color color);
    static Button* createButtonPlistWithText(Vec2 at, Text normal, Text pressed, Text disabled, Text title, Text font,
                                             float size, Color color);
    static QJButtonOnScrollView* createButtonOnScrollView(Vec2 at, PictureSource source, Text normal, Text pressed = "",
                                                          Text disabled = "");
    static Button* createButtonClosePopup(Vec2 at, Text normal, Text pressed) { return tab(at, normal, pressed); }

    // The game's text buttons: a white title in `ORG_FONT`.

    static Button* createButtonBattlePop01(Vec2 at, Text title) {
        return titled(at, "btn_battle_pop01.png", title, kBattleTitleSize);
    }
    static Button* createButtonBattlePop02(Vec2 at, Text title) {
        return titled(at, "btn_battle_pop02.png", title, kBattleTitleSize);
    }
    static Button* createButtonPop01(Vec2 at, Text title) { return titled(at, "btn_pop01.png", title); }
    static Button* createButtonPop02(Vec2 at, Text title) { return titled(at, "btn_pop02.png", title); }
    static Button* createButtonPop03(Vec2 at, Text title) { return titled(at, "btn_pop03.png", title); }
    static Button* createButtonPopSmall01(Vec2 at, Text title) { return titled(at, "btn_pop_s01.png", title); }
    static Button* createButtonPopSmall02(Vec2 at, Text title) { return titled(at, "btn_pop_s02.png", title); }
    static Button* createButtonPopSmall03(Vec2 at, Text title) { return titled(at, "btn_pop_s03.png", title); }

    // The game's picture buttons.

    static Button* createButtonBack01(Vec2 at) { return createButtonPlist(at, "btn_back01.png"); }
    static Button* createButtonMenuMap(Vec2 at) { return tab(at, "btn_menu_map.png", "btn_menu_map_off.png"); }
    static Button* createButtonMenuEquip(Vec2 at) { return tab(at, "btn_menu_equip.png", "btn_menu_equip_off.png"); }
    static Button* createButtonMenuShop(Vec2 at) { return tab(at, "btn_menu_shop01.png", "btn_menu_shop_off.png"); }
    static Button* createButtonMenuList(Vec2 at) { return tab(at, "btn_menu_list.png", "btn_menu_list_off.png"); }
    static Button* createButtonMenuPlus(Vec2 at) { return createButtonPlist(at, "btn_menu_plus.png"); }
    static Button* createButtonFishingBack(Vec2 at) { return createButtonPlist(at, "btn_back01.png"); }
    static Button* createButtonFishingReCast(Vec2 at) { return createButtonPlist(at, "btn_cast_reset.png"); }
    static Button* createButtonFishingPopCleaning(Vec2 at) { return createButtonPlist(at, "btn_pop_cleaning.png"); }
    static Button* createButtonIapPopPurchase(Vec2 at) { return createButtonPlist(at, "btn_pop_purchase.png"); }
    static Button* createButtonMapConfig(Vec2 at) { return createButtonPlist(at, "btn_map_config.png"); }
    static Button* createButtonMapMail(Vec2 at) { return createButtonPlist(at, "btn_map_mail.png"); }
    static Button* createButtonMapMovie(Vec2 at) { return createButtonPlist(at, "btn_map_movie.png"); }
    static Button* createButtonArrowPrev(Vec2 at) { return createButtonPlist(at, "btn_arrow_left.png"); }
    static Button* createButtonArrowNext(Vec2 at) {
        return createButtonPlist(at, "btn_arrow_right.png", "", "btn_arrow_right_off.png");
    }
    static Button* createButtonEquipCostume(Vec2 at) {
        return tab(at, "btn_equip_costume.png", "btn_equip_costume_off.png");
    }
    static Button* createButtonEquipSkill(Vec2 at) { return tab(at, "btn_equip_skill.png", "btn_equip_skill_off.png"); }
    static Button* createButtonEquipCleaning(Vec2 at) {
        return createButtonPlist(at, "flame_equip_costume_cleaning.png");
    }
    static Button* createButtonShopCostume(Vec2 at) {
        return tab(at, "btn_shop_costume.png", "btn_shop_costume_off.png");
    }
    static Button* createButtonShopSkill(Vec2 at) { return tab(at, "btn_shop_skill.png", "btn_shop_skill_off.png"); }
    static Button* createButtonListNormal(Vec2 at) { return tab(at, "btn_normal_mens.png", "btn_normal_mens_off.png"); }
    static Button* createButtonListNusi(Vec2 at) { return tab(at, "btn_nusi_mens.png", "btn_nusi_mens_off.png"); }
    static Button* createButtonMissionTab01On(Vec2 at) { return flat(at, "btn_mission_tab01_on.png"); }
    static Button* createButtonMissionTab01Off(Vec2 at) { return flat(at, "btn_mission_tab01_off.png"); }
    static Button* createButtonMissionTab02On(Vec2 at) { return flat(at, "btn_mission_tab02_on.png"); }
    static Button* createButtonMissionTab02Off(Vec2 at) { return flat(at, "btn_mission_tab02_off.png"); }
    static Button* createButtonTitleTwitter(Vec2 at) { return createButtonPlist(at, "btn_title_twitter.png"); }
    static Button* createButtonTitleLine(Vec2 at) { return createButtonPlist(at, "btn_title_line.png"); }
    static Button* createButtonLinkKestrovan(Vec2 at) { return createButtonPlist(at, "btn_title_link_kestrovan.png"); }
    static Button* createButtonLinkZol(Vec2 at) { return createButtonPlist(at, "btn_title_link_zol.png"); }
    static Button* createButtonMissionGet(Vec2 at) { return createButtonPlist(at, "btn_mission_get.png"); }
    static Button* createButtonTutorialNext(Vec2 at) { return createButtonPlist(at, "btn_pop_tutorial01.png"); }
    static Button* createButtonTutorialClose(Vec2 at) { return createButtonPlist(at, "btn_pop_tutorial02.png"); }
    static Button* createButtonListTwitter(Vec2 at) { return createButtonPlist(at, "btn_list_twitter.png"); }
    static Button* createButtonListLine(Vec2 at) { return createButtonPlist(at, "btn_list_line.png"); }
    static Button* createButtonMapStage(int map, int stage, Vec2 at);
    static Button* createButtonBattleSkill(Vec2 at, int skillType);

    /// Placed for the top right corner of the window; the caller adds it.
    static Button* createButtonPopClose(const Node* window);

    // The buttons of the developer screens.

    static Button* createButtonDebug(Vec2 at, Text title, float size, Text font, Color color);
    static Button* createButtonTransDebug(Vec2 at) {
        return createButtonDebug(at, "デバッグ", kDebugTitleSize, "", color::kBlack);
    }
    static Button* createButtonCloseDebug(Vec2 at) {
        return createButtonDebug(at, "閉じる", kDebugTitleSize, "", color::kBlack);
    }
    static Button* createButtonDebugLong(Vec2 at, Text title);

    // Switches.

    static QJToggleButton* createToggleButtonGeneral(Vec2 at);
    static QJToggleButton* createToggleButtonPop(Vec2 at);

    // Enabling.

    /// Sets the look together with the state.
    static void buttonSetEnable(Widget* button, bool enabled);

    /// Tints a disabled button with the given colour.
    static void buttonSetEnableManual(Widget* button, bool enabled, Color disabledTint);

private:
    static constexpr float kTitleSize = 22;
    static constexpr float kBattleTitleSize = 26;
    static constexpr float kDebugTitleSize = 20;
    static constexpr float kDebugLongTitleSize = 25;

    static Button* titled(Vec2 at, Text picture, Text title, float size = kTitleSize);

    /// Shows its second picture both while pressed and while disabled.
    static Button* tab(Vec2 at, Text normal, Text other) { return createButtonPlist(at, normal, other, other); }

    /// Does not grow when pressed.
    static Button* flat(Vec2 at, Text picture) { return createButtonPlist(at, picture, picture); }
};

}  // namespace zivrel
