/*
 * Builds one row of cells from the owned costumes or skills and closes it with the shop cell. The
 * frame is made first, since it holds the scroll view and sets the row's height. All cells go into
 * cells_ for common enabling, and costume and skill cells also into a typed list for their own
 * updates. The costume row opens near the worn costume, the skill row at its right end.
 */
#include "equip_shop/equip/EquipScrollview.h"

#include <algorithm>

#include "core/Game.h"
#include "equip_shop/equip/EquipCostumeIcon.h"
#include "equip_shop/equip/EquipCustomScrollview.h"
#include "equip_shop/equip/EquipSkillIcon.h"
#include "equip_shop/equip/EquipToShopIcon.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagView = 5, kTagFirstCell = 10, kTagFrame = 30 };
enum Depth { kZView = 1, kZCell = 1, kZFrame = 10 };

constexpr float kFrameY = 375;

/// Where the cell of the costume being worn begins when the list opens, as far as the row's ends allow: most of its
/// neighbour shows before it.
constexpr float kWornCellLeft = EquipScrollview::kCostumePitch - 40;

// Ids run from 1 to count inclusive, and counting up is what keeps the result ascending. The
// member pointer lets costumes and skills share the loop.
std::vector<int> ownedIds(int count, bool (GameDM::*isOwned)(int) const) {
    std::vector<int> ids;
    for (int id = 1; id <= count; ++id) {
        if ((gdm()->*isOwned)(id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

std::vector<int> EquipScrollview::getEnableCostumes() {
    return ownedIds(MAX_COSTUME, &GameDM::isGetCostume);
}

std::vector<int> EquipScrollview::getEnableSkills() {
    return ownedIds(MAX_SKILL, &GameDM::isGetSkill);
}

void EquipScrollview::init(int type) {
    scrollType_ = type;
    initScroll(initFlame());
}

Node* EquipScrollview::initFlame() {
    const char* picture = isCostumeList() ? "flame_equip_scroll_costume.png" : "flame_equip_scroll_skill.png";
    return addChild(QJUI::createSprite(picture, fromBottomCenter({0, kFrameY})), kZFrame, kTagFrame);
}

void EquipScrollview::initScroll(Node* frame) {
    const std::vector<int> items = isCostumeList() ? getEnableCostumes() : getEnableSkills();
    const int itemCount = static_cast<int>(items.size());
    const float pitch = isCostumeList() ? kCostumePitch : kSkillPitch;
    // One pitch more than the items need, for the shop cell: three costumes give 4 * 242 = 968.
    // With nothing owned the row is still one cell wide.
    const Size row{pitch * (itemCount + 1), frame->getContentSize().height};

    view_ = frame->addChild(EquipCustomScrollview::create(), kZView, kTagView);
    view_->setDirection(ScrollView::Direction::Horizontal);
    view_->setAnchorPoint(anchor::kCenter);
    view_->setPosition(frame->getContentSize().center());
    // A row narrower than the screen makes the view shrink to it and, being anchored at its
    // centre, stay in the middle. getMarginW depends on this.
    view_->setContentSize({std::min(visibleSize().width, row.width), row.height});
    view_->setInnerContainerSize(row);

    // Runs one step past the items, and that last step makes the shop cell, so items[i] is not
    // read there. Centres lie half a pitch in: 121, 363 and 605 for the first three costume cells.
    for (int i = 0; i <= itemCount; ++i) {
        const Vec2 center{(i + 0.5f) * pitch, row.height / 2};
        EquipCell* cell = i == itemCount    ? createToShopIcon(center)
                          : isCostumeList() ? createCostumeIcon(items[i], i + 1, center)
                                            : createSkillIcon(items[i], i + 1, center);
        cells_.push_back(view_->getInnerContainer()->addChild(cell, kZCell, kTagFirstCell + i));
    }

    if (isCostumeList()) {
        scrollToCostume(items, gdm()->getEquipCostume());
    } else {
        // The right end is where the shop cell is.
        view_->jumpToPercentHorizontal(100);
    }
}

// Moves the row so that the costume's cell begins at 242 - 40 = 202. For the third costume of a
// long row, x is 202 - 2 * 242 = -282; its cell starts at 484 in the row and so at 202 in the
// view, and the one before it at -40.
void EquipScrollview::scrollToCostume(const std::vector<int>& costumes, int costume) {
    const auto found = std::ranges::find(costumes, costume);
    // If the costume is not in the row, the position is left alone.
    if (found == costumes.end()) return;
    // Within the row's ends, so that the list opens without a gap and a row that fits shows every cell whole.
    const float x = kWornCellLeft - (found - costumes.begin()) * kCostumePitch;
    view_->setInnerContainerPosition({x, 0});
}

EquipCell* EquipScrollview::createCostumeIcon(int costume, int place, Vec2 position) {
    // Kept under its own type as well, because updateCleaning is not part of EquipCell.
    auto* cell = costumeCells_.emplace_back(EquipCostumeIcon::create());
    cell->init(costume, place, position);
    return cell;
}

EquipCell* EquipScrollview::createSkillIcon(int skill, int place, Vec2 position) {
    auto* cell = skillCells_.emplace_back(EquipSkillIcon::create());
    cell->init(skill, place, position);
    return cell;
}

// Goes into neither typed list, so the skill and cleaning updates pass it by; only setIconEnabled
// reaches it.
EquipCell* EquipScrollview::createToShopIcon(Vec2 position) const {
    auto* cell = EquipToShopIcon::create();
    cell->init(isCostumeList(), position);
    return cell;
}

// A virtual call, so a costume cell can still refuse to be enabled while it is worn.
void EquipScrollview::setIconEnabled(bool enabled) {
    for (EquipCell* cell : cells_) cell->setIconEnabled(enabled);
}

void EquipScrollview::updateSkillEnabled() {
    for (EquipSkillIcon* cell : skillCells_) cell->updateEnabled();
}

void EquipScrollview::updateCostumeCleaning() {
    for (EquipCostumeIcon* cell : costumeCells_) cell->updateCleaning();
}

}  // namespace zivrel
