/*
 * Lists the developer's cheats from a table, one button each, between the simulator button at the
 * top and the back button at the bottom. A press runs the cheat's function and then opens the map.
 * Functions that change points, catches, unlocks, goods or stress end with a save call; the two
 * flag rows at the end of the table make none.
 */
#include "battle/debug/DebugLayer.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum { kZButton = 10 };

constexpr float kSimulatorY = 1000;
constexpr float kRowStep = 70;
constexpr float kBackY = 200;

void toMap() {
    gts()->toMainMenuScene(SceneType::MainMap);
}

void resetSaveData() {
    gdm()->dataAllReset();
    // The login check follows the reset, so that it works on the reset data.
    InitScene::sharedInstance()->checkLoginDay();
}

void addPoints() {
    getMoM()->addMoneyLocal(10'000);
    getMoM()->saveMoneyDB();
}

// Points are kept as two amounts, local and purchased, and both have to go to 0.
void clearPoints() {
    gdm()->setMoneyLocal(0);
    gdm()->setMoneyPurchase(0);
    getMoM()->saveMoneyDB();
}

void catchAllMen() {
    for (int id = 1; id <= MAX_MENS; ++id) gdm()->setMensGetCount(id, 1);
    for (int id = 1; id <= MAX_MENS_NUSI; ++id) gdm()->setMensNusiGetCount(id, 1);
    gdm()->saveMainData();
}

// Opens maps and stages outright, without the New and Event marks that a won battle sets. Maps
// count from 1, the MAX_STAGES entries from 0.
void unlockAllStages() {
    gdm()->setUnlockMap(MAX_MAP);
    for (int map = 1; map <= MAX_MAP; ++map) {
        for (int stage = 1; stage <= MAX_STAGES[map - 1]; ++stage) gdm()->setUnlockStage(map, stage, true);
    }
    gdm()->saveMainData();
}

void ownAllGoods() {
    for (int id = 1; id <= MAX_COSTUME; ++id) gdm()->setGetCostume(id, true);
    for (int id = 1; id <= MAX_SKILL; ++id) gdm()->setGetSkill(id, true);
    gdm()->saveMainData();
}

void unlockAllGoods() {
    for (int id = 1; id <= MAX_COSTUME; ++id) gdm()->setUnlockCostume(id, true);
    for (int id = 1; id <= MAX_SKILL; ++id) gdm()->setUnlockSkill(id, true);
    gdm()->saveMainData();
}

void wearOutCostume() {
    gdm()->setCostumeStress(gdm()->getEquipCostume(), wornCostumeInfo().stressMax);
    gdm()->saveGameData();
}

struct Cheat {
    const char* title;
    void (*apply)();
};

// The buttons appear in this order from the top. Ten rows end at y = 300; an eleventh would stand
// at 230, just 30 above the back button.
constexpr Cheat kCheats[] = {
    {"データ初期化（リセット）", resetSaveData},
    {"ポイントを1万増やす", addPoints},
    {"ポイントをゼロにする", clearPoints},
    {"男全ゲット", catchAllMen},
    {"ステージ全開放", unlockAllStages},
    {"衣装・スキル全取得", ownAllGoods},
    {"衣装・スキル全アンロック", unlockAllGoods},
    {"今着ている衣装のストレスMAX", wearOutCostume},
    {"デバッグボタン非表示(再起動で復活)", [] { gdm()->setDebugButtonHide(true); }},
    {"バトルデバッグ表示(再起動で消えます)", [] { gdm()->setDebugBattleParamShow(true); }},
};

}  // namespace

bool DebugLayer::init() {
    if (!QJBaseLayer::init()) return false;
    setBackLayerColor(color::kWhite);
    initMenu();
    return true;
}

void DebugLayer::initMenu() {
    addButton("バトルシミュレータ", kSimulatorY, [] { gts()->toBattleSimuScene(); });
    addButton("戻る", kBackY, toMap);

    float y = kSimulatorY;
    for (const Cheat& cheat : kCheats) {
        y -= kRowStep;
        addButton(cheat.title, y, [apply = cheat.apply] {
            apply();
            toMap();
        });
    }
}

void DebugLayer::addButton(const std::string& title, float y, std::function<void()> action) {
    addChild(QJUI::createButtonDebugLong(fromBottomCenter({0, y}), title), kZButton)->onClick(std::move(action));
}

}  // namespace zivrel
