#pragma once

#include <array>

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// The tutorials' ids, as `GameDM::isTutorialShow` and the tutorial events take them.
namespace tutorial {
enum : int { kGame = 1, kCasting, kBattle, kMenus, kCostumes, kShop };
}

/// Pages of each tutorial, at index id - 1.
inline constexpr std::array MAX_TUTORIAL_PAGE{5, 4, 3, 5, 3, 3};

/// A tutorial: full-screen picture pages that are turned one by one and can be closed only on the last. Reaching that
/// page marks the tutorial as seen, unless it is a replay. The opener adds it and calls `startShowPopup`.
class TutorialPop : public Creatable<TutorialPop, QJBasePopup> {
public:
    bool init() override;
    void init(int id, bool replay);

protected:
    void endShowPopup() override;

private:
    void initPop();
    void createAllPage();
    void initMenu();
    Vec2 getButtonPos() const;
    void setMenuVisible(bool visible);
    void showNextPage();
    void endPageTurn();
    void playPageVoice() const;
    std::string pagePicture(int page) const;
    int pageCount() const { return MAX_TUTORIAL_PAGE.at(id_ - 1); }

    int page_ = 1;
    int id_ = tutorial::kGame;
    bool replay_ = false;
    Button* nextButton_ = nullptr;
    Button* closeButton_ = nullptr;
};

}  // namespace zivrel
