#pragma once

namespace zivrel {

/// The tabs of the equipment screen and of the shop, as the menu frame passes them.
inline constexpr int kCostumeTab = 1;
inline constexpr int kSkillTab = 2;

/// Puts the costume on, saves, and has the status bar show its stress.
void wearCostume(int costume);

/// Asks the menu frame to slide to the shop, or from there to the equipment screen.
void slideToShop(int tab);
void slideToEquipment(int tab);

}  // namespace zivrel
