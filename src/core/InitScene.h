#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "toolkit/Prelude.h"

namespace zivrel {

class AudioEngineVT;
class GameDM;
class InAppPurchaseForCustom;
class MoneyManager;
class QJRandom;
class TitleLayer;
class TransScenes;

/// The root of the game: it shows the title picture, makes and owns the long-lived managers, and then stays at the
/// bottom of the scene stack for the whole run. Each manager is null until the loading step that makes it.
class InitScene : public Creatable<InitScene, Scene> {
public:
    /// The root scene of the running engine, made on first use. It is the director that keeps it.
    static InitScene* sharedInstance();

    ~InitScene() override;
    bool init() override;

    GameDM* gdm() const;
    TransScenes* gts() const;
    AudioEngineVT* gam() const;
    QJRandom* grd() const;
    InAppPurchaseForCustom* getIAP() const;
    MoneyManager* getMoM() const;

    /// Whether the loading sequence has finished.
    bool getStandup() const { return standup_; }

    /// Counts a login day when the local date is later than the last one counted.
    void checkLoginDay();

    void startProcTimer();

    /// Logs the processor time since the timer was started.
    void showProcTime(bool restart, const std::string& label);

protected:
    void onEnterTransitionDidFinish() override;

private:
    void splashInit();
    void loading();
    void finishLoading();
    int InitLoadTexture();
    void loadTexture(int index);
    void initAdPre();
    void loadDB();
    void initAudio();
    void initTransScenes();
    void initRandom();
    void initIAP();
    void initAd();
    void initMoneyManeger();
    void createUserID();
    void checkStandUp();
    void cmpStandup();
    void showProgressPer(int percent);
    void showStart();
    TitleLayer* titleLayer() const;

    Ref<GameDM> saveData_;
    Ref<TransScenes> sceneSwitcher_;
    Ref<AudioEngineVT> sound_;
    Ref<QJRandom> random_;
    Ref<InAppPurchaseForCustom> purchases_;
    Ref<MoneyManager> points_;
    bool standup_ = false;
    std::clock_t procTimer_ = 0;
    int loadingStep_ = 0;
    float percentPerStep_ = 0;
    std::vector<std::string> sheets_;
};

// The managers of the shared root scene: save data, scene switcher, sound, random source, store and points.
// All are there for every screen from the title menu on; before that they may be null.

GameDM* gdm();
TransScenes* gts();
AudioEngineVT* gam();
QJRandom* grd();
InAppPurchaseForCustom* getIAP();
MoneyManager* getMoM();

}  // namespace zivrel
