/*
 * Runs a screen with two lists, costumes and skills, that take turns sliding in from below.
 * Requests reach it as custom events, which initCustomEvent routes to the handlers here. tabType_
 * decides which tab's touches count, isScrollChanging_ holds off a second tab change until the
 * incoming list has arrived, and isSkillDragging_ marks a touch that belongs to the drag layer.
 * init(int) must run before the scene calls and any tab change, because it creates the lists.
 */
#include "equip_shop/EquipLayer.h"

#include "core/Game.h"
#include "equip_shop/common/Pieces.h"
#include "equip_shop/equip/EquipChara.h"
#include "equip_shop/equip/EquipScrollview.h"
#include "equip_shop/equip/EquipSkillDragLayer.h"
#include "equip_shop/equip/EquipSkillIconImage.h"
#include "equip_shop/equip/EquipStatusPanel.h"
#include "equip_shop/equip/EquipeSkillInfoPop.h"
#include "fishing/FishingCleanPop.h"
#include "menu/TutorialPop.h"
#include "toolkit/ParticleController.h"

namespace zivrel {
namespace {

// Slots 1 to 3 take tags 12, 13 and 14. A fourth would share 15 with the slot back, and
// updateSkillIcon could then remove that layer.
enum Tag {
    kTagChara = 1,
    kTagCostumeTab = 2,
    kTagStatus = 4,
    kTagTitle = 5,
    kTagCostumeList = 10,
    kTagSkillList = 11,
    kTagFirstSmallSlot = 12,
    kTagSlotBack = 15,
    kTagSlotGuide = 16,
    kTagDragLayer = 17,
    kTagCleaningPop = 18,
    kTagSkillInfoPop = 19,
};
// The slot back at 50 covers the character and the small slots but stays under the list, the guide
// and the drag layer, so those remain bright on the skill tab.
enum Depth {
    kZPodium = 2,
    kZChara = 30,
    kZStatus = 40,
    kZSlotBack = 50,
    kZChangeEffect = 105,
    kZList = 110,
    kZSlotGuide = 120,
    kZDragLayer = 130,
    kZPopup = 200,
};

// Places, with x counted from the middle of the screen.
constexpr Vec2 kStatusPlace{-130, 767};
constexpr Vec2 kFirstSmallSlotPlace{-242, 578};
constexpr Vec2 kChangeEffectPlace{160, 675};
constexpr Vec2 kSlotGuidePlace{0, 550};
constexpr float kSmallSlotPitch = 134;
constexpr Color kEmptySlotColor{205, 205, 205};

constexpr Vec2 kListAway{0, -600};
// Shorter than the way in, so the old list is hidden before the new one arrives and unlocks the
// tabs. A later hide() could catch a list that had just been called back.
constexpr float kListOutSeconds = 0.2f;
constexpr float kListInSeconds = 0.4f;
constexpr float kListInEase = 3;

// Must stay below kListInSeconds. The tabs unlock at 0.4 s, and by then the layer shown at 0.3 s
// is up and a quick change back can hide it; with a longer delay it would appear over the costume
// tab.
constexpr float kSlotBackDelay = 0.3f;
constexpr int kSlotBackOpacity = 220;

constexpr float kCostumeSwapDelay = 0.5f;
constexpr float kCostumeLockSeconds = 2;

Node* createSmallSlot(int slot) {
    // Slot 2 lands at -242 + 134 = -108 from the middle, slot 3 at -242 + 268 = 26.
    const Vec2 position = fromBottomCenter(kFirstSmallSlotPlace + Vec2{kSmallSlotPitch * (slot - 1), 0});
    const int skill = gdm()->getEquipSkill(slot);
    logDebug("ローカルスキルアイコン更新[{}]", skill);
    // An id of 0 or less means an empty slot, which gets a frame with its caption instead of an
    // icon.
    if (skill > 0) {
        auto* icon = EquipSkillIconImage::create();
        icon->init(skill, position, true, true);
        return icon;
    }
    Sprite* empty = QJUI::createSprite("flame_skill_set02.png", position, anchor::kCenter);
    empty->addChild(createText(slotCaption(slot), {60, 50}, 35, kEmptySlotColor));
    return empty;
}

void playTabVoice(int tab) {
    tab == kSkillTab ? gam()->voiceMenuSkill() : gam()->voiceMenuCostume();
}

}  // namespace

bool EquipLayer::init() {
    if (!QJBaseLayer::init()) return false;
    setTouchEnabled(true);
    return true;
}

// Any value other than kSkillTab opens the costumes. Even for the skill tab the costume list is in
// place at first; setReplaceSceneDidFinish makes the change.
void EquipLayer::init(int tab) {
    tabType_ = tab == kSkillTab ? kSkillTab : kCostumeTab;
    initCustomEvent();
    initBackLayer();
    initTitle("title_equip.png", kTagTitle);
    initMenu(QJUI::createButtonEquipCostume, QJUI::createButtonEquipSkill, kTagCostumeTab);
    initChara();
    initStatus();
    initSkillIcon();
    initScrollView();
}

void EquipLayer::initCustomEvent() {
    listen(CUSTOM_EVENT_EQUIP_COSTUME_SET, [this](const Value& id) { setCostume(id.asInt()); });
    listen(CUSTOM_EVENT_EQUIP_SKILL_DRAG,
           [this](const Value& drag) { skillIconDrag(drag[0].asInt(), drag[1].asInt()); });
    listen(CUSTOM_EVENT_EQUIP_UPDATE_SKILL_SCROLL, [this] { updateScrollIconSkillEnabled(); });
    listen(CUSTOM_EVENT_EQUIP_UPDATE_CLEANING_SCROLL, [this] { updateScrollIconCostumeCleaning(); });
    listen(CUSTOM_EVENT_EQUIP_CLEANING_POP_SHOW, [this](const Value& id) { showCleaningPop(id.asInt()); });
    listen(CUSTOM_EVENT_EQUIP_SKILL_INFO_SHOW, [this](const Value& id) { showSkillInfoPopCE(id); });
}

void EquipLayer::initBackLayer() {
    TabScreen::initBackLayer();
    addChild(QJUI::createSprite("bg_equip02.png", fromBottomCenter({}), anchor::kBottom), kZPodium);
}

void EquipLayer::initChara() {
    chara_ = addChild(EquipChara::create(), kZChara, kTagChara);
}

void EquipLayer::initStatus() {
    status_ = addChild(EquipStatusPanel::create(), kZStatus, kTagStatus);
    status_->setPosition(fromBottomCenter(kStatusPlace));
    status_->setStatus(gdm()->getEquipCostume());
}

void EquipLayer::initSkillIcon() {
    for (int slot = 1; slot <= MAX_SKILL_SLOT; ++slot) {
        addChild(createSmallSlot(slot), kZStatus, kTagFirstSmallSlot + slot - 1);
    }
}

void EquipLayer::initScrollView() {
    costumeList_ = addChild(EquipScrollview::create(), kZList, kTagCostumeList);
    costumeList_->init(kCostumeTab);

    skillList_ = addChild(EquipScrollview::create(), kZList, kTagSkillList);
    skillList_->init(kSkillTab);
    skillList_->setPosition(kListAway);
    skillList_->setVisible(false);
}

void EquipLayer::setReplaceScenePreStart() {
    hideScrollView(tabType_);
}

void EquipLayer::setReplaceSceneDidFinish() {
    playTabVoice(tabType_);
    // Opening on the skills goes through the same slide as a change of tab, which also creates the
    // drag layer.
    if (tabType_ == kSkillTab) {
        setMenuTabReplace(false);
        changeScrollView(kSkillTab, kCostumeTab);
    }
    setMainMenuEnabled(true);
    checkShowTutorial(tutorial::kCostumes);
}

// Tabs.

void EquipLayer::changeTab(bool left) {
    tabType_ = left ? kCostumeTab : kSkillTab;
    playTabVoice(tabType_);
    changeScrollView(tabType_, left ? kSkillTab : kCostumeTab);
}

void EquipLayer::changeScrollView(int showTab, int hideTab) {
    if (isScrollChanging_) return;
    // Cleared only when the incoming list's move ends, so a call that gets past the check above
    // has to reach showScrollView.
    isScrollChanging_ = true;
    hideScrollView(hideTab);
    showScrollView(showTab);
    if (showTab == kCostumeTab) return hideSkillSlots();

    showSkillDragLayer();
    runAction(sequence(delay(kSlotBackDelay), [this] {
        showSkillSlotBack();
        showSkillSlotGuide();
    }));
}

void EquipLayer::showScrollView(int tab) {
    listOf(tab)->setVisible(true);
    listOf(tab)->runAction(
        sequence(easeOut(moveTo(kListInSeconds, {}), kListInEase), [this] { isScrollChanging_ = false; }));
}

void EquipLayer::hideScrollView(int tab) {
    listOf(tab)->runAction(sequence(moveTo(kListOutSeconds, kListAway), hide()));
}

EquipScrollview* EquipLayer::listOf(int tab) const {
    return tab == kSkillTab ? skillList_ : costumeList_;
}

// Costumes.

void EquipLayer::setCostume(int costume) {
    wearCostume(costume);
    // Another tap during the change would start a second set of timers, so the icons stay off for
    // 2 s, well past the swap at 0.5 s.
    costumeList_->setIconEnabled(false);
    changeCosEffect();
    gam()->seEquipCostume();

    runAction(sequence(delay(kCostumeSwapDelay), [this, costume] {
        status_->setStatus(costume);
        chara_->changeCostume(costume);
    }));
    runAction(sequence(delay(kCostumeLockSeconds), [this] { costumeList_->setIconEnabled(true); }));
}

void EquipLayer::changeCosEffect() {
    ParticleController::changeCostume(this, fromBottomCenter(kChangeEffectPlace), kZChangeEffect);
}

void EquipLayer::updateScrollIconCostumeCleaning() {
    costumeList_->updateCostumeCleaning();
    status_->updateStress();
}

void EquipLayer::showCleaningPop(int costume) {
    auto* popup = FishingCleanPop::create();
    popup->init(costume, false);
    openPopup(this, popup, kZPopup, kTagCleaningPop);
}

// Skills.

void EquipLayer::showSkillDragLayer() {
    if (!dragLayer_) dragLayer_ = addChild(EquipSkillDragLayer::create(), kZDragLayer, kTagDragLayer);
    dragLayer_->show();
}

void EquipLayer::showSkillSlotBack() {
    if (!slotBack_) {
        slotBack_ = addChild(QJUI::createColorLayerFull(color::kBlack), kZSlotBack, kTagSlotBack);
        slotBack_->setOpacity(kSlotBackOpacity);
    }
    slotBack_->setVisible(true);
}

void EquipLayer::showSkillSlotGuide() {
    if (!slotGuide_) {
        slotGuide_ = QJUI::createSprite("icon_guide_skill.png", fromBottomCenter(kSlotGuidePlace), anchor::kCenter);
        addChild(slotGuide_, kZSlotGuide, kTagSlotGuide);
    }
    slotGuide_->setVisible(true);
}

void EquipLayer::hideSkillSlots() {
    if (slotBack_) slotBack_->setVisible(false);
    if (slotGuide_) slotGuide_->setVisible(false);
    if (dragLayer_) dragLayer_->hide();
}

void EquipLayer::updateScrollIconSkillEnabled() {
    skillList_->updateSkillEnabled();
    updateSkillIcon();
}

// The icons are rebuilt rather than changed, since a slot can turn from a plain frame into an icon
// or back. The old ones go first because the new ones reuse their tags.
void EquipLayer::updateSkillIcon() {
    for (int i = 0; i < MAX_SKILL_SLOT; ++i) removeChildByTag(kTagFirstSmallSlot + i);
    initSkillIcon();
}

void EquipLayer::showSkillInfoPop(int skill) {
    auto* popup = EquipeSkillInfoPop::create();
    popup->init(skill);
    openPopup(this, popup, kZPopup, kTagSkillInfoPop);
}

// Dragging.

bool EquipLayer::onTouchBegan(const Touch& touch) {
    // A second finger is refused during a drag.
    if (isSkillDragging_ || tabType_ != kSkillTab) return false;
    // The touch is claimed even when no slot was hit: the list may still turn it into a drag
    // through skillIconDrag, and the moves and the end must then arrive here.
    isSkillDragging_ = dragLayer_ && dragLayer_->checkTapSlot(touch.location);
    return true;
}

void EquipLayer::skillIconDrag(int skill, int cell) {
    // The list can still be touched on its way out, but this screen would never hear the end of that touch.
    if (tabType_ != kSkillTab) return;
    logDebug("アイコンドラッグ skill=[{}] index=[{}]", skill, cell);
    dragLayer_->showScrollDragIcon(skill, cell, skillList_->getMarginW() + skillList_->getScrollPosW());
    isSkillDragging_ = true;
}

void EquipLayer::onTouchMoved(const Touch& touch) {
    if (isSkillDragging_) dragLayer_->scrollDragIconTouchMove(touch.location);
}

void EquipLayer::onTouchEnded(const Touch&) {
    // The flag is cleared before the drag layer is told, so code run from there already finds no
    // drag under way. A touch that never became a drag ends without effect.
    if (std::exchange(isSkillDragging_, false)) dragLayer_->scrollDragIconTouchEnd();
}

}  // namespace zivrel
