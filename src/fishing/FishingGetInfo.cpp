/*
 * Builds a panel with one icon for each man of a stage, choosing the lit or dark picture from the
 * saved stars once, when it is created.
 */
#include "fishing/FishingGetInfo.h"

#include "core/Game.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

constexpr int kFrameZ = 1;
constexpr int kFrameTag = 10;
constexpr Vec2 kFramePos{-180, 1000};

constexpr float kFirstIconX = 51;
constexpr float kIconSpacing = 70;

}  // namespace

void FishingGetInfo::init(int map, int stage) {
    initFlame();
    initChara(map, stage);
}

void FishingGetInfo::initFlame() {
    frame_ = addChild(QJUI::createSprite("flame_get_info.png", fromBottomCenter(kFramePos)), kFrameZ, kFrameTag);
}

void FishingGetInfo::initChara(int map, int stage) {
    const STAGE_INFO info = ParamLoader::getStageInfo(map, stage);
    for (int slot = 0; slot < MAX_STAGE_MENS; ++slot) {
        // An id of 0 marks an empty slot. Skipping it leaves a gap, as each icon's x follows from
        // its slot: 51, 121, 191.
        if (info.menIds[slot] == 0) continue;
        // Stars are numbered from 1, slots from 0.
        const bool caught = hasStar(map, stage, slot + 1);
        const std::string picture = format("fishing_get_chara{:02}_{}.png", info.menIds[slot], caught ? "on" : "off");
        frame_->addChild(QJUI::createSprite(picture, {kFirstIconX + kIconSpacing * slot, 0}, anchor::kBottom));
    }
}

}  // namespace zivrel
