#pragma once

#include <string>
#include <vector>

#include "battle/BattleResultPopup.h"
#include "engine/text/Label.h"

namespace zivrel {

/// Opens when the man is won and his points have been paid. It reveals his line and the points one after the other,
/// then offers a video that pays them once more, sharing, and the ways on. After the last man it offers nothing and
/// goes on to the ending. The man himself is the battle's sprite, lifted above the window.
class BattleGetPopup : public Creatable<BattleGetPopup, BattleResultPopup> {
public:
    bool init() override;

    /// `points` is the amount before the points-up skill's `rate`.
    void init(int manId, bool starNew, int points, float rate, bool nusi, bool last);

protected:
    void endShowPopup() override;

private:
    void initPopup();
    void initMenu();
    void initTitle(const std::string& name);
    void initGetMoney(int points, float rate);
    void initFukidashi(const std::string& speech);
    void initPointUp(int points, float rate);
    Label* addOutlinedLabel(const std::string& text, Vec2 at, float size, Color color, int tag);

    void showFukidashi();
    void startGetMoneyAction();
    void showPointUp();
    void transEndingDelay();

    /// Acts only while no earlier choice is under way.
    std::function<void()> exclusive(std::function<void()> action);
    void requestMovie();
    void movieEnabledCallback(bool ready);
    void movieCompleteCallback(bool watched);
    void setMoneyDouble();

    bool last_ = false;
    bool nusi_ = false;
    bool buttonsEnabled_ = true;
    int shownPoints_ = 0;
    int manId_ = 0;

    Label* pointsLabel_ = nullptr;
    Button* movieButton_ = nullptr;
    std::vector<Node*> speech_;
    std::vector<Node*> bonusLines_;
};

}  // namespace zivrel
