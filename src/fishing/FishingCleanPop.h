#pragma once

#include <vector>

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// Offers to clean a worn-out costume, for points or for watching a video. When the points do not suffice its main
/// button asks the screen for the point packs instead. The opener adds it and calls `startShowPopup`.
class FishingCleanPop : public Creatable<FishingCleanPop, QJBasePopup> {
public:
    bool init() override;

    /// From the fishing scene it also offers a change of clothes, and its events are that scene's, not the menu's.
    void init(int costumeId, bool fromFishing);

private:
    void initPopup();
    void initMenu();
    void initTitle();
    void initMoney();
    void initCustomEvent();
    Button* addButton(Button* button, int tag, void (FishingCleanPop::*press)());
    Label* addAmountRow(const std::string& caption, int amount, float y, Color color, int captionTag, int amountTag);

    void setMenuEnabled(bool enabled);

    /// Over the equipment screen the status bar lies above this popup, and leaving by it would drop a cleaning.
    void setMainMenuEnabled(bool enabled) const;
    void updateMenu();
    void updateMoney();
    void updatepurchase();

    void pressMain();
    void pressMovie();
    void pressChangeClothes();
    void setMovieEnabled(bool enabled);
    void movieEnabledCallback(bool ready);
    void movieCompleteCallback(bool watched);
    void cleaning(bool paid);
    void endCleaning(bool paid);

    int costumeId_ = 0;
    bool enoughPoints_ = false;
    bool fromFishing_ = false;
    int cleaningCost_ = 0;
    bool movieEnabled_ = true;
    std::vector<Button*> buttons_;
    Button* mainButton_ = nullptr;
    Label* moneyLabel_ = nullptr;
};

}  // namespace zivrel
