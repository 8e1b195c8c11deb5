#include "menu/MenuTest.h"

namespace zivrel::test {
namespace {

using SettingsTest = MenuTest;

TEST_F(SettingsTest, TheMusicSwitchActsAtOnceAndIsRemembered) {
    startWith();
    press("btn_map_config.png");
    press("btn_pop_toggle_on.png");
    EXPECT_EQ(music(), "");
    press("btn_menu_list.png");
    EXPECT_EQ(music(), "");

    startAtMap();
    press("btn_map_config.png");
    EXPECT_EQ(music(), "");
    press("btn_pop_toggle_on.png");
    EXPECT_EQ(music(), "bgm_main001.mp3");
}

TEST_F(SettingsTest, TheLegalNoticeAndTheBreakdownLeaveTheSettingsOpen) {
    startWith();
    press("btn_map_config.png");
    pressText("特定商取引法・資金決済法");
    EXPECT_THAT(hostCalls("launchUrl"), ElementsAre(ElementsAre(Value(URL_TOKUSHOKESSAIHO))));
    pressText("ポイント詳細");
    tap(ofClass("MoneyDetailPop"));
    EXPECT_FALSE(shows(ofClass("MoneyDetailPop")));

    closePopup();
    EXPECT_FALSE(shows(ofClass("ConfigPop")));
    EXPECT_FALSE(shows(guidePhoto()));
}

}  // namespace
}  // namespace zivrel::test
