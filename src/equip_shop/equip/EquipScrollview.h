#pragma once

#include <vector>

#include "engine/ui/ScrollView.h"
#include "equip_shop/common/Wardrobe.h"
#include "toolkit/Prelude.h"

namespace zivrel {

class EquipCell;
class EquipCostumeIcon;
class EquipSkillIcon;

/// One shelf of the equipment screen: the owned costumes or skills in a row, and after them a cell that leads to the
/// shop. It is built once, from the save data of that moment.
class EquipScrollview : public Creatable<EquipScrollview, Layer> {
public:
    static constexpr float kCostumePitch = 242;
    static constexpr float kSkillPitch = 165;

    using Layer::init;

    /// `kCostumeTab` or `kSkillTab`.
    void init(int type);

    void setIconEnabled(bool enabled);
    void updateSkillEnabled();
    void updateCostumeCleaning();

    /// 0 at the left end of the row, negative further right.
    float getScrollPosW() const { return view_->getInnerContainerPosition().x; }

    /// The gap on either side of a row that is too short to fill the screen.
    float getMarginW() const { return (visibleSize().width - view_->getContentSize().width) / 2; }

    /// The owned ids, ascending.
    static std::vector<int> getEnableCostumes();
    static std::vector<int> getEnableSkills();

private:
    Node* initFlame();
    void initScroll(Node* frame);
    void scrollToCostume(const std::vector<int>& costumes, int costume);
    EquipCell* createCostumeIcon(int costume, int place, Vec2 position);
    EquipCell* createSkillIcon(int skill, int place, Vec2 position);
    EquipCell* createToShopIcon(Vec2 position) const;
    bool isCostumeList() const { return scrollType_ == kCostumeTab; }

    int scrollType_ = kCostumeTab;
    ScrollView* view_ = nullptr;
    std::vector<EquipCell*> cells_;
    std::vector<EquipCostumeIcon*> costumeCells_;
    std::vector<EquipSkillIcon*> skillCells_;
};

}  // namespace zivrel
