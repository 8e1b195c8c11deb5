#pragma once

// The named events through which screens talk to each other. An event has no payload unless one is noted.

namespace zivrel {

// The status bar of the menu screens.
inline constexpr char CUSTOM_EVENT_MAINMENU_ENABLED[] = "ce_MainMenuEnabled";  // bool
inline constexpr char CUSTOM_EVENT_MAINMENU_UPDATE_MONEY[] = "ce_MainMenuUpdateMoney";
inline constexpr char CUSTOM_EVENT_MAINMENU_UPDATE_CHARM[] = "ce_MainMenuUpdateCharm";
inline constexpr char CUSTOM_EVENT_MAINMENU_UPDATE_STRESS[] = "ce_MainMenuUpdateStress";
inline constexpr char CUSTOM_EVENT_MAINMENU_SHOW_PURCHASE_POP[] = "ce_MainMenuShowPurchasePop";
inline constexpr char CUSTOM_EVENT_MAINMENU_REPLACE_SLIDE[] =
    "ce_MainMenuReplaceSlide";  // [scene type, from right, tab]

// The status bar over the fishing scene.
inline constexpr char CUSTOM_EVENT_MAINMENU_F_ENABLED[] = "ce_MainMenuFishingEnabled";  // bool
inline constexpr char CUSTOM_EVENT_MAINMENU_F_UPDATE_MONEY[] = "ce_MainMenuFishingUpdateMoney";
inline constexpr char CUSTOM_EVENT_MAINMENU_F_UPDATE_CHARM[] = "ce_MainMenuFishingUpdateCharm";
inline constexpr char CUSTOM_EVENT_MAINMENU_F_UPDATE_STRESS[] = "ce_MainMenuFishingUpdateStress";
inline constexpr char CUSTOM_EVENT_MAINMENU_F_SHOW_PURCHASE_POP[] = "ce_MainMenuFishingShowPurchasePop";

// The menu frame's guide photos and tutorials.
inline constexpr char CUSTOM_EVENT_TOBIRAK01_SHOW[] = "ce_Tobirak01Show";
inline constexpr char CUSTOM_EVENT_TOBIRAK01_HIDE[] = "ce_Tobirak01Hide";
inline constexpr char CUSTOM_EVENT_TOBIRAK02_SHOW[] = "ce_Tobirak02Show";
inline constexpr char CUSTOM_EVENT_TOBIRAK02_HIDE[] = "ce_Tobirak02Hide";
inline constexpr char CUSTOM_EVENT_CHECK_TUTORIAL[] = "ce_CheckTutorial";           // tutorial id
inline constexpr char CUSTOM_EVENT_CHECK_TUTORIAL_FREE[] = "ce_CheckTutorialFree";  // tutorial id

// The main map.
inline constexpr char CUSTOM_EVENT_MAP_MENU_ENABLED[] = "ce_MapMenuEnabled";  // bool
inline constexpr char CUSTOM_EVENT_MAP_STAR_NEW_EVENT_END[] = "ce_MapStarNewEventEnd";
inline constexpr char CUSTOM_EVENT_MAP_STAGE_NEW_EVENT_END[] = "ce_MapStageNewEventEnd";
inline constexpr char CUSTOM_EVENT_MISSION_BADGE_UPDATE[] = "ce_MissionBadgeUpdate";
inline constexpr char CUSTOM_EVENT_PICKUP_MONEYPOP_SHOW[] = "ce_PickupMoneyPopShow";
inline constexpr char CUSTOM_EVENT_PICKUP_MONEY_RESET[] = "ce_PickupMoneyReset";

// Fishing and battle.
inline constexpr char CUSTOM_EVENT_FISHING_CAST[] = "ce_FishingCast";
inline constexpr char CUSTOM_EVENT_FISHING_TAP_ON[] = "ce_FishingTapOn";
inline constexpr char CUSTOM_EVENT_FISHING_HIT[] = "ce_FishingHit";  // [man id, 1 for a boss man, tile x, tile y]
inline constexpr char CUSTOM_EVENT_BATTLE_GET_ENEMY[] = "ce_BattleGetEnemy";

// Equipment.
inline constexpr char CUSTOM_EVENT_EQUIP_COSTUME_SET[] = "ce_EquipCostumeSet";             // costume id
inline constexpr char CUSTOM_EVENT_EQUIP_CLEANING_POP_SHOW[] = "ce_EquipCleaningPopShow";  // costume id
inline constexpr char CUSTOM_EVENT_EQUIP_SKILL_DRAG[] = "ce_EquipSkillDrag";               // [skill id, cell from 1]
inline constexpr char CUSTOM_EVENT_EQUIP_SKILL_INFO_SHOW[] = "ce_EquipSkillInfoShow";      // skill id
inline constexpr char CUSTOM_EVENT_EQUIP_UPDATE_SKILL_SCROLL[] = "ce_EquipUpdateSkillScroll";
inline constexpr char CUSTOM_EVENT_EQUIP_UPDATE_CLEANING_SCROLL[] = "ce_EquipUpdateCleaningScroll";

// The shop. The first six carry the id of the costume or skill.
inline constexpr char CUSTOM_EVENT_SHOP_COSTUMEPOP_SHOW[] = "ce_ShopCostumePopShow";
inline constexpr char CUSTOM_EVENT_SHOP_SKILLPOP_SHOW[] = "ce_ShopSkillPopShow";
inline constexpr char CUSTOM_EVENT_SHOP_COSTUME_PURCHASED[] = "ce_ShopCostumePurChased";
inline constexpr char CUSTOM_EVENT_SHOP_SKILL_PURCHASED[] = "ce_ShopSkillPurChased";
inline constexpr char CUSTOM_EVENT_SHOP_COSMONEYPOP_SHOW[] = "ce_ShopCostumeMoneyPopShow";
inline constexpr char CUSTOM_EVENT_SHOP_SKILLMONEYPOP_SHOW[] = "ce_ShopSkillMoneyPopShow";
inline constexpr char CUSTOM_EVENT_PURCHASE_END_UPDATE[] = "ce_PurchaseEndUpdate";

// The collection.
inline constexpr char CUSTOM_EVENT_LISTPOP_SHOW[] = "ce_ListPopShow";           // man id
inline constexpr char CUSTOM_EVENT_LISTPOP_SHOW_NUSI[] = "ce_ListPopShowNusi";  // boss man id

// Rewarded videos, a pair for each button. Both carry a bool: a video is ready; it was watched to the end.
inline constexpr char CUSTOM_EVENT_MOVIE_AD_ENABLED_MAIN[] = "ce_MovieEnabledMain";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_COMPLETE_MAIN[] = "ce_MovieCompleteMain";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_ENABLED_PICKUP[] = "ce_MovieEnabledPickup";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_COMPLETE_PICKUP[] = "ce_MovieCompletePickup";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_ENABLED_SHOP[] = "ce_MovieEnabledShop";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_COMPLETE_SHOP[] = "ce_MovieCompleteShop";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_ENABLED_CLEANING[] = "ce_MovieEnabledCleaning";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_COMPLETE_CLEANING[] = "ce_MovieCompleteCleaning";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_ENABLED_BATTLE[] = "ce_MovieEnabledBattle";
inline constexpr char CUSTOM_EVENT_MOVIE_AD_COMPLETE_BATTLE[] = "ce_MovieCompleteBattle";

}  // namespace zivrel
