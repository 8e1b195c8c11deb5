#pragma once

#include <functional>
#include <string>

// What the desktop shows in place of the phone's store sheet and rewarded video. Each reports exactly once.

namespace zivrel {

void showPurchaseDialog(int points, const std::string& price, const std::function<void(bool bought)>& done);
void showVideoCard(const std::function<void(bool watched)>& done);

}  // namespace zivrel
