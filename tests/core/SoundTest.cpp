/*
 * Plays the game's tracks, effects and voices and checks what was heard: music() names the current
 * track and is empty when there is none, while sounds() lists what started since the last
 * forgetEvents(). That call has to come before a step whose list is compared whole, as earlier
 * sounds would still be in it. Fades are followed through the volume, with wait() moving time on.
 */
#include <set>

#include "core/Game.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "toolkit/QJMsgbox.h"

namespace zivrel::test {
namespace {

using namespace testing;
using SoundTest = GameTest;

TEST_F(SoundTest, ATrackReplacesTheLastUnlessMusicIsOff) {
    start();
    gam()->bgmMain();
    gam()->bgmShop();
    EXPECT_EQ(music(), "bgm_shop.mp3");

    forgetEvents();
    gdm()->setBgmOn(false);
    gam()->bgmBattle();
    gam()->seButton();
    EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3"));
    EXPECT_EQ(music(), "bgm_shop.mp3");

    gam()->stopBgm();
    gam()->resumeBgm();
    EXPECT_EQ(music(), "");
}

TEST_F(SoundTest, AFadeTakesTenStepsAndSparesTheNextTrack) {
    startAtTitle();
    const int id = gam()->playSe("bgm_main001.mp3", true, 0.5f);
    // The first step falls at once and the others follow every 0.1 s, so 0.5 drops to 0.45 without
    // a wait, to 0.05 with the ninth step at 0.8 s and to 0 with the tenth at 0.9 s.
    gam()->fadeOut(id, 1);
    EXPECT_NEAR(audioEngine().getVolume(id), 0.45, 1e-4);
    wait(0.85);
    EXPECT_NEAR(audioEngine().getVolume(id), 0.05, 1e-4);
    wait(0.1);
    EXPECT_EQ(audioEngine().getVolume(id), 0);

    gam()->fadeOutBgm(1);
    wait(0.5);
    gam()->bgmShop();
    wait(1);
    EXPECT_EQ(music(), "bgm_shop.mp3");
    gam()->fadeOutBgm(1);
    wait(1);
    EXPECT_EQ(music(), "");
}

TEST_F(SoundTest, VoicesDrawEveryShippedRecordingAndNoOther) {
    using VT = AudioEngineVT;
    start();
    for (const auto voice : {&VT::voiceMenuCostume, &VT::voiceMenuList, &VT::voicefishing, &VT::voicefishingLast,
                             &VT::voiceBattleSucces, &VT::voiceBattleSuccesLast, &VT::voiceBattleFailed,
                             &VT::voiceBattleFailedLast, &VT::seHit, &VT::voiceBattleSkill}) {
        forgetEvents();
        for (int draw = 0; draw < 60; ++draw) (gam()->*voice)();
        const auto played = sounds();
        // std::size counts the closing null as well, so six characters go, the two-digit number
        // included: "voice_start02.mp3" would leave "voice_start".
        const std::string family = played.at(0).substr(0, played[0].size() - std::size("1.mp3"));

        std::set<std::string> shipped;
        // Stops at the first number without a file, so a family has to be numbered from 01 without
        // gaps.
        while (findAsset(format("{}{:02}.mp3", family, shipped.size() + 1))) {
            shipped.insert(format("{}{:02}.mp3", family, shipped.size() + 1));
        }
        EXPECT_EQ(std::set(played.begin(), played.end()), shipped);
    }
}

TEST_F(SoundTest, PopupsOfTheToolkitAreHeard) {
    startAtTitle();
    const auto open = [] {
        auto* box = director().getRunningScene()->addChild(QJMsgbox::create());
        box->init(QJMsgbox::Type::Ok, "", "message");
        box->showPopup();
        return box;
    };
    forgetEvents();
    open();
    tap(withText("OK"));
    QJMsgbox* box = open();
    box->setCloseSoundName("se_land.mp3");
    box->startClosePopup();
    EXPECT_THAT(sounds(), ElementsAre("se_btn.mp3", "se_land.mp3"));
}

}  // namespace
}  // namespace zivrel::test
