#pragma once

#include <vector>

#include "toolkit/QJBaseLayer.h"

namespace engine {
class Button;
class Label;
class Widget;
}  // namespace engine

namespace zivrel {

class IconNew;
class MapLayer;
class MapTimeGetMoney;
class QJPageView;

/// The main map: one page for each unlocked map, and the buttons for settings, missions, the video and the present.
///
/// It is built with every menu locked, the status bar's too. On arrival it plays what the last battles left pending,
/// first the new stars and then an unlock, saves, and gives the menus back.
class MainMapLayer : public Creatable<MainMapLayer, QJBaseLayer> {
public:
    bool init() override;

    void setReplaceScenePreStart() {}
    void setReplaceSceneDidFinish();

private:
    void initCustomEvent();
    void initBackLayer();
    void initPageView();
    void initMenu();
    void initMapAnime();
    void initTimeGetMoney();
    static void checkUploadMoneyData();
    void showConfigPop();
    void showPickupMoneyPop();

    // Pages.
    MapLayer* currentPage() const { return pages_.at(mapNow_ - 1); }
    void scrollToMap(int map);
    void pageviewCallBackEnd();
    void updateArrowVisible();
    void chechShowMapNew();
    void showMapNew();
    void removeMapNew();

    // Locking.
    void setAllMenuEnabled(bool enabled);
    void setAllMenuEnabledEvent(const Value& enabled) { setAllMenuEnabled(enabled.asBool()); }
    static void setMainMenuEnabled(bool enabled);
    void setMenuEnabled(bool enabled);
    void setPageViewEnabled(bool enabled);
    void setStageInfoEnabled(bool enabled);
    void setTimeGetMoneyEnabled(bool enabled);

    // What follows a won battle.
    void checkUnlockEvent();
    int checkStarNew() const;
    void endStarNewEvent();
    void startUnlockStageEvent(int stage);
    void endStageNewEvent() { endChain(); }
    void startUnlockMapEvent();
    void updateDBUnlockMapEvent();
    void endChain();
    static bool checkShowTutorial();

    // Missions.
    void checkTurorialGuide();
    void showTurorialGuideMission();
    void saveTurorialGuideMission();
    void hideTurorialGuideMission();
    void showMissionDetailPop();
    void updateMissionBadge();

    // The video.
    void checkMovieButtonVisible();
    void setMovieButtonVisible(bool visible);
    void requestMovie();
    void movieEnabledCallback(bool ready);
    void movieCompleteCallback(bool watched);
    void showEndMoviePop(int reward);

    int mapNow_ = 1;
    bool nextArrowEnabled_ = false;
    bool menuEnabled_ = false;

    QJPageView* pageView_ = nullptr;
    std::vector<MapLayer*> pages_;
    Button* prevArrow_ = nullptr;
    Button* nextArrow_ = nullptr;
    Button* configButton_ = nullptr;
    Button* missionButton_ = nullptr;
    Button* movieButton_ = nullptr;

    // Each is null while it is not needed.
    Label* movieCaption_ = nullptr;
    Sprite* badge_ = nullptr;
    Label* badgeNumber_ = nullptr;
    Widget* guideTarget_ = nullptr;
    IconNew* mapNewMark_ = nullptr;
    MapTimeGetMoney* present_ = nullptr;
};

}  // namespace zivrel
