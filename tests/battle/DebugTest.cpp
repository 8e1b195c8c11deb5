/*
 * Works the debug menu and the battle simulator through their buttons and checks the game's data
 * afterwards. Tests start on the debug screen; go() presses a button and expects a certain screen,
 * while cheat() also returns to the menu, so cheats can be chained. Simulated battles are played
 * with the helpers of BattleTest and must lead back to the simulator without booking a catch or
 * points. The order of cheats matters, since each works on the data that the ones before it left.
 */
#include "battle/BattleTest.h"
#include "engine/ui/EditBox.h"

namespace zivrel::test {
namespace {

using namespace testing;

class Debug : public BattleTest {
protected:
    static inline const Query kBox = ofClass("EditBox");

    void SetUp() override {
        startAt([] {
            skipTutorials(*gdm());
            gts()->toDebugScene();
        });
    }

    // Settles before looking, so the new screen is in place. A failed assertion leaves this helper
    // only; the calling test goes on.
    void go(const std::string& button, const std::string& screen) {
        tap(withText(button));
        settle();
        ASSERT_TRUE(shows(ofClass(screen)));
    }

    /// Presses a button of the debug menu that ends on the map, and comes back.
    void cheat(const std::string& button) {
        go(button, "MainMapLayer");
        gts()->toDebugScene();
        settle();
    }

    /// Charm, defence, hits, arrow speed and man.
    static void fillIn(const std::vector<std::string>& values) {
        const auto boxes = findAll(kBox);
        // Values go into the boxes in the order they are found. A shorter list leaves the
        // remaining boxes alone, and a longer one throws from at().
        for (std::size_t i = 0; i < values.size(); ++i) dynamic_cast<EditBox&>(*boxes.at(i).node).setText(values[i]);
    }
};

TEST_F(Debug, TheSimulatorRefusesValuesOutOfRange) {
    go("バトルシミュレータ", "BattleSimu");
    EXPECT_THAT(texts(kBox), ElementsAre("4000", "4000", "3", "300", "1"));

    // Each row spoils one value and keeps the others valid: no charm, an empty defence, 2 and 11
    // hits around the allowed 3 to 10, a speed that is not a number, and men 0 and 41.
    const std::vector<std::vector<std::string>> refused = {
        {"0", "1", "3", "1", "1"}, {"1", "", "3", "1", "1"},  {"1", "1", "2", "1", "1"},  {"1", "1", "11", "1", "1"},
        {"1", "1", "3", "x", "1"}, {"1", "1", "3", "1", "0"}, {"1", "1", "3", "1", "41"},
    };
    for (const auto& values : refused) {
        fillIn(values);
        forgetEvents();
        // Staying on the simulator's own screen is the sign of refusal.
        go("バトル開始", "BattleSimu");
        EXPECT_THAT(messages(), ElementsAre("入力値どっか不正")) << PrintToString(values);
    }
    // The defaults are still there, so none of the refused input reached the game's data.
    EXPECT_EQ(gdm()->getDebugBattleCharm(), 4000);
    EXPECT_FALSE(gdm()->isDebugBattleSimuOn());
    go("もどる", "DebugLayer");
}

TEST_F(Debug, ASimulatedBattleIsAgainstANormalManAndBooksNothing) {
    // Set beforehand to show that the simulator does not take over a boss left from an earlier
    // battle.
    gdm()->setBattleEnemyNusi(true);
    go("バトルシミュレータ", "BattleSimu");
    fillIn({"50", "100", "10", "120", "40"});
    go("バトル開始", "BattleLayer");
    waitForArrow();
    EXPECT_EQ(count(kBit), 10);
    // Ten bits have to be narrow to fit on the bar.
    EXPECT_NEAR(find(kBit).box.width, 14, 0.01);
    EXPECT_NEAR(arrowSpeed(), 120, 0.1);
    EXPECT_TRUE(shows(withPicture("chara_enemy_body040??.png")));

    win();
    EXPECT_TRUE(shows(withText(ParamLoader::getEnemyInfo(40).name)));
    EXPECT_FALSE(hasCaughtAnyone());
    EXPECT_EQ(getMoM()->getMoney(), 0);
    go("マップに戻る", "BattleSimu");
    // The boxes must come back with the values last played, not with the defaults.
    EXPECT_THAT(texts(kBox), ElementsAre("50", "100", "10", "120", "40"));
}

TEST_F(Debug, EveryWayOutOfASimulatedBattleEndsTheSimulation) {
    go("バトルシミュレータ", "BattleSimu");
    // Pairs each button with the play that brings it up: the back button is there during the
    // battle, one button follows a win and two follow a loss.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"もどる", [] {}},
        {"もっと釣る", [&] { win(); }},
        {"もう一度釣る", [&] { lose(); }},
        {"SHOPで服を購入", [&] { lose(); }},
    };
    for (const auto& [button, play] : ways) {
        SCOPED_TRACE(button);
        forgetEvents();
        go("バトル開始", "BattleLayer");
        play();
        go(button, "BattleSimu");
        EXPECT_FALSE(gdm()->isDebugBattleSimuOn());
        EXPECT_EQ(music(), "");
    }
}

TEST_F(Debug, TheMenuFillsTheSaveDataAndResetsIt) {
    cheat("ポイントを1万増やす");
    EXPECT_EQ(saved("MoneyLocal").asInt(), 10'000);
    // Adds purchased points to the earned ones, so the cheat that sets points to zero has to clear
    // both kinds.
    gdm()->setMoneyPurchase(5);
    cheat("ポイントをゼロにする");
    EXPECT_EQ(getMoM()->getMoney(), 0);

    cheat("男全ゲット");
    EXPECT_EQ(totalCatches(false), MAX_MENS);
    EXPECT_EQ(totalCatches(true), MAX_MENS_NUSI);

    cheat("ステージ全開放");
    EXPECT_EQ(gdm()->getUnlockMap(), MAX_MAP);
    EXPECT_TRUE(gdm()->isUnlockStage(5, 4));

    cheat("衣装・スキル全アンロック");
    // Unlocking and owning are separate: after this cheat the last costume and skill can be had
    // but are not yet owned. The check must come before the cheat that grants them.
    EXPECT_TRUE(gdm()->isUnlockCostume(MAX_COSTUME) && gdm()->isUnlockSkill(MAX_SKILL));
    EXPECT_FALSE(gdm()->isGetCostume(MAX_COSTUME) || gdm()->isGetSkill(MAX_SKILL));
    cheat("衣装・スキル全取得");
    EXPECT_TRUE(gdm()->isGetCostume(MAX_COSTUME) && gdm()->isGetSkill(MAX_SKILL));

    cheat("今着ている衣装のストレスMAX");
    EXPECT_TRUE(isWornOut(1));
    cheat("デバッグボタン非表示(再起動で復活)");
    EXPECT_TRUE(gdm()->isDebugButtonHide());
    cheat("戻る");

    // Comes last, when there are catches, a worn-out costume and skills to wipe.
    cheat("データ初期化（リセット）");
    EXPECT_FALSE(hasCaughtAnyone() || isWornOut(1) || gdm()->isGetSkill(MAX_SKILL));
    // The reset data already counts one day of login, so the expected value is 1 and not 0.
    EXPECT_EQ(saved("LoginDayCount").asInt(), 1);
}

TEST_F(Debug, TheMenuSwitchesOnTheBattlesReadOut) {
    cheat("バトルデバッグ表示(再起動で消えます)");
    gts()->toBattleScene();
    settle();
    // A build without DEBUG_BATTLE_PARAM must show no read-out even with the switch on.
    EXPECT_EQ(count(withText("女子力:[100]")), DEBUG_BATTLE_PARAM ? 1 : 0);
}

class WideDebug : public Debug {
protected:
    // Set in the constructor because googletest runs it before SetUp, which starts the game with
    // these options.
    WideDebug() { options.width = 852; }
};

TEST_F(WideDebug, TheReadOutOfASimulatedBattleLeavesItsBackButtonClear) {
    if (!DEBUG_BATTLE_PARAM) GTEST_SKIP() << "the read-out is not built in";
    cheat("バトルデバッグ表示(再起動で消えます)");
    go("バトルシミュレータ", "BattleSimu");
    go("バトル開始", "BattleLayer");
    waitForArrow();

    const Rect back = find(withText("もどる")).box;
    // The lines of the read-out are recognized by the ":[" before their value, as in "女子力:[100]".
    const Query lines = withTextContaining(":[");
    // Without this, finding no lines would leave the loop empty and the test would pass.
    ASSERT_EQ(count(lines), 5);
    for (const NodeView& line : findAll(lines)) {
        SCOPED_TRACE(*line.text);
        EXPECT_FALSE(line.box.intersects(back));
        // A line must also end within the screen, not just keep off the button.
        EXPECT_LE(line.box.right(), visibleSize().width);
    }
}

}  // namespace
}  // namespace zivrel::test
