#pragma once

#include "equip_shop/common/TabScreen.h"
#include "equip_shop/common/Wardrobe.h"

namespace zivrel {

class EquipChara;
class EquipScrollview;
class EquipSkillDragLayer;
class EquipStatusPanel;

/// The equipment screen. On the costume tab a touch puts on a costume or has it cleaned; on the skill tab skills are
/// dragged into the three slots.
class EquipLayer : public Creatable<EquipLayer, TabScreen> {
public:
    bool init() override;

    /// Tab 1 is the costumes. Tab 2, the skills, opens once the screen has arrived.
    void init(int tab);

    void setReplaceScenePreStart();
    void setReplaceSceneDidFinish();

protected:
    // A touch on the skill list passes through it and arrives here too, which is how a drag leaves the list.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void initCustomEvent();
    void initBackLayer();
    void initChara();
    void initStatus();
    void initSkillIcon();
    void initScrollView();

    bool isChangingTab() const override { return isScrollChanging_; }
    void changeTab(bool left) override;
    void changeScrollView(int showTab, int hideTab);
    void showScrollView(int tab);
    void hideScrollView(int tab);
    EquipScrollview* listOf(int tab) const;

    void setCostume(int costume);
    void changeCosEffect();
    void updateScrollIconCostumeCleaning();
    void showCleaningPop(int costume);

    void showSkillDragLayer();
    void showSkillSlotBack();
    void showSkillSlotGuide();
    void hideSkillSlots();
    void skillIconDrag(int skill, int cell);
    void updateScrollIconSkillEnabled();
    void updateSkillIcon();
    void showSkillInfoPopCE(const Value& skill) { showSkillInfoPop(skill.asInt()); }
    void showSkillInfoPop(int skill);

    int tabType_ = kCostumeTab;
    bool isScrollChanging_ = false;
    bool isSkillDragging_ = false;

    EquipChara* chara_ = nullptr;
    EquipStatusPanel* status_ = nullptr;
    EquipScrollview* costumeList_ = nullptr;
    EquipScrollview* skillList_ = nullptr;

    // Made when the skill tab first opens.
    Node* slotBack_ = nullptr;
    Node* slotGuide_ = nullptr;
    EquipSkillDragLayer* dragLayer_ = nullptr;
};

}  // namespace zivrel
