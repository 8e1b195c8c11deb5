/*
 * Shows one edit box per row of kParameters, and moves numbers between the boxes and gdm() through
 * the getter and setter stored in each row. On opening, defaults are set if needed and then copied
 * into the boxes, so setParamInitialize must run before initContents. The start button reads the
 * boxes back through setParam and opens the battle if that accepts them.
 */
#include "battle/debug/BattleSimu.h"

#include <array>
#include <limits>

#include "core/Game.h"
#include "engine/ui/MessageBox.h"
#include "toolkit/QJUI.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

enum { kTagFirstBox = 10 };
enum { kZControl = 10, kZLabel = 20 };

constexpr float kTopRowY = 1100;
constexpr float kRowStep = 60;
constexpr float kLabelX = -230;
constexpr float kLabelDrop = 10;
constexpr float kBoxX = 150;
constexpr float kButtonsY = 150;

constexpr int kUnbounded = std::numeric_limits<int>::max();
constexpr char kLogRule[] = "------------------";

// One number of the screen. The member pointers let the same loops read, check and store each of
// them; min and max are themselves allowed values.
struct Parameter {
    const char* label;
    const char* noteAbove;
    const char* logName;
    int initial;
    int min;
    int max;
    int (GameDM::*get)() const;
    void (GameDM::*set)(int);
};

constexpr std::array<Parameter, 5> kParameters{{
    {"女子力（攻撃力）", nullptr, "女子力", 4000, 1, kUnbounded, &GameDM::getDebugBattleCharm,
     &GameDM::setDebugBattleCharm},
    {"男 守備力", nullptr, "防御", 4000, 1, kUnbounded, &GameDM::getDebugBattleDefense, &GameDM::setDebugBattleDefense},
    {"当たりの数", "--当たりの数は1〜10の間で指定--", "当たりの数", 3, 3, 10, &GameDM::getDebugBattleHitCount,
     &GameDM::setDebugBattleHitCount},
    {"矢印スピード", "--矢印スピード（300=約2秒で端から端まで移動）--", "矢印スピード", 300, 1, kUnbounded,
     &GameDM::getDebugBattleArrowSpeed, &GameDM::setDebugBattleArrowSpeed},
    {"男種類（1〜40）", nullptr, "男種類", 1, 1, MAX_MENS - 1, &GameDM::getDebugBattleEnemy,
     &GameDM::setDebugBattleEnemy},
}};

}  // namespace

bool BattleSimu::init() {
    if (!QJBaseLayer::init()) return false;
    setBackLayerColor(color::kWhite);
    initMenu();
    setParamInitialize();
    initContents();
    return true;
}

void BattleSimu::initMenu() {
    addChild(QJUI::createButtonDebugLong(fromBottomCenter({-50, kButtonsY}), "バトル開始"), kZControl)->onClick([this] {
        if (setParam()) gts()->toBattleScene();
    });
    addChild(QJUI::createButtonDebug(fromBottomCenter({240, kButtonsY}), "もどる", 20, "", color::kBlack), kZControl)
        ->onClick([] { gts()->toDebugScene(); });
}

void BattleSimu::setParamInitialize() {
    // A charm below 0 means that nothing has been set yet. setParam accepts no charm under 1, so
    // numbers it has stored are kept when this screen opens again.
    if (gdm()->getDebugBattleCharm() >= 0) return;
    for (const Parameter& parameter : kParameters) (gdm()->*parameter.set)(parameter.initial);
}

void BattleSimu::initContents() {
    // The lines go down by 60: the first two boxes stand at 1100 and 1040, the third row's note at
    // 980 and its box at 920.
    float y = kTopRowY;
    int tag = kTagFirstBox;
    for (const Parameter& parameter : kParameters) {
        if (parameter.noteAbove) {
            setLabel(parameter.noteAbove, fromBottomCenter({kLabelX, y - kLabelDrop}));
            y -= kRowStep;
        }
        setEditBox(fromBottomCenter({kBoxX, y}), tag++, std::to_string((gdm()->*parameter.get)()));
        setLabel(parameter.label, fromBottomCenter({kLabelX, y - kLabelDrop}));
        y -= kRowStep;
    }
}

void BattleSimu::setLabel(const std::string& text, Vec2 position) {
    addChild(QJUI::createLabel(text, position, 22, ORG_FONT, color::kBlack, anchor::kLeft), kZLabel);
}

void BattleSimu::setEditBox(Vec2 position, int tag, const std::string& text) {
    auto* box = EditBox::create(Size{200, 50}, NineSliceSprite::create("btn_debug001.png"));
    box->setPosition(position);
    box->setFontSize(30);
    box->setFontColor(color::kBlack);
    box->setText(text);
    boxes_.push_back(addChild(box, kZControl, tag));
}

bool BattleSimu::setParam() {
    // The numbers are collected first and stored after the whole table has passed, so one bad
    // entry leaves the stored settings as they were. Box and table row share an index, which holds
    // because initContents adds the boxes in table order.
    std::array<int, kParameters.size()> values{};
    bool accepted = true;
    logDebug(kLogRule);
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = QJUtil::stoi(boxes_[i]->getText());
        logDebug("{}:[{}]", kParameters[i].logName, values[i]);
        // There is no early exit, so the log shows every number. A hit count of 11 fails against
        // its max of 10.
        accepted &= kParameters[i].min <= values[i] && values[i] <= kParameters[i].max;
    }
    logDebug(kLogRule);

    if (!accepted) {
        showMessageBox("入力値どっか不正", "");
        return false;
    }
    for (std::size_t i = 0; i < values.size(); ++i) (gdm()->*kParameters[i].set)(values[i]);
    // From here battleCharm() returns the typed charm, until leaveBattle clears the flag again.
    gdm()->setDebugBattleSimuOn(true);
    return true;
}

}  // namespace zivrel
