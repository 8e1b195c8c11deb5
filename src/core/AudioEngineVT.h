#pragma once

#include <functional>
#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The one place where the game makes sound: one background track at a time, and effects and voices that play
/// whatever the music setting. Sounds are known by the id that playing them gives; a negative id is no sound.
class AudioEngineVT : public Creatable<AudioEngineVT, Node> {
public:
    using FinishCallback = std::function<void(int id, const std::string& file)>;

    ~AudioEngineVT() override;
    bool init() override;

    void playBgm(const std::string& file, bool loop);
    void stopBgm();
    void pauseBgm();
    void resumeBgm();
    void preloadBgm(const std::string& file);
    void fadeOutBgm(float seconds);

    int playSe(const std::string& file, bool loop = false, float volume = 1);
    void stopSe(int id);
    void setFinishCallback(int id, FinishCallback callback);

    /// Turns the sound down in ten steps, the first at once, and stops it with the last. One fade runs at a time: an
    /// unfinished one is cut short.
    void fadeOut(int id, float seconds);

    // Background tracks. Each starts from its beginning and loops; with music switched off it does nothing.

    void bgmMain() { playTrack("bgm_main001.mp3"); }
    void bgmShop() { playTrack("bgm_shop.mp3"); }
    void bgmFishing() { playTrack("bgm_fishing001.mp3"); }
    void bgmBattle() { playTrack("bgm_battle.mp3"); }
    void bgmEnding() { playTrack("bgm_ending.mp3"); }
    void bgmStart() { playTrack("bgm_start.mp3"); }
    void bgmSkill() { playTrack("bgm_skill01.mp3"); }

    // Effects.

    void seButton() { playSe("se_btn.mp3"); }
    void seHit() { voiceBattleHit(); }
    void seCast() { playSe("se_fall.mp3"); }
    void seReCast() { playSe("se_pyuun.mp3"); }
    void seLand() { playSe("se_land.mp3"); }
    void sePinchMob() { playSe("se_pinch_mob.mp3"); }
    void seCleaning() { playSe("se_cleaning.mp3"); }
    void seSkill() { playSe("se_skill01.mp3"); }
    void seBattleHit() { playSe("se_battlehit.mp3"); }
    void seBattleMiss() { playSe("se_battlemiss.mp3"); }
    void seSkillBitWidthUp() { playSe("se_bitwide.mp3"); }
    void seSkillSpeedDown() { playSe("se_speeddown.mp3"); }
    void seSkillPointUp() { playSe("se_purchase.mp3"); }
    void seSkillFukaiDown() { playSe("se_battlelife_remove.mp3"); }
    void sePurchase() { playSe("se_purchase.mp3"); }
    void seCount() { playSe("se_count.mp3"); }
    void seEquipCostume() { playSe("se_equip01.mp3"); }

    // Voices.

    void voiceMenuSkill() { playSe("voice_menu_skill.mp3"); }
    void voiceMenuMap() { playSe("voice_menu_map.mp3"); }
    void voiceMenuShop() { playSe("voice_menu_shop.mp3"); }
    void voiceMenuConfig() { playSe("voice_menu_config.mp3"); }
    void voiceMenuConfigHowto() { playSe("voice_menu_config_howto.mp3"); }
    void voiceMenuConfigPoint() { playSe("voice_menu_config_point.mp3"); }
    void voiceEnding01() { playSe("voice_ending01.mp3"); }
    void voiceEnding02() { playSe("voice_ending02.mp3"); }
    void voiceStart01() { playSe("voice_start01.mp3"); }
    void voiceStart02() { playSe("voice_start02.mp3"); }
    void voiceTutorialCast() { playSe("voice_tutorial_cast.mp3"); }
    void voiceTutorialMob() { playSe("voice_tutorial_mob.mp3"); }
    void voiceTutorialBattle() { playSe("voice_tutorial_battle.mp3"); }
    void voiceTutorialBattleFailed() { playSe("voice_tutorial_battle_faild.mp3"); }

    // Voices with several recordings, one of which is drawn at random.

    void voiceMenuCostume() { playVariant("voice_menu_costume", 2); }
    void voiceMenuList() { playVariant("voice_menu_list", 2); }
    void voicefishing() { playVariant("voice_fishing", 2); }
    void voicefishingLast() { playVariant("voice_fishing_last", 3); }
    void voiceBattleSucces() { playVariant("voice_battle_success", 3); }
    void voiceBattleSuccesLast() { playVariant("voice_battle_success_last", 2); }
    void voiceBattleFailed() { playVariant("voice_battle_failed", 4); }
    void voiceBattleFailedLast() { playVariant("voice_battle_failed_last", 2); }
    void voiceBattleHit() { playVariant("voice_battle_hit", 2); }
    void voiceBattleSkill() { playVariant("voice_battle_skill", 4); }

private:
    static constexpr int kNoSound = -1;

    struct Fade {
        int id = kNoSound;
        int stepsLeft = 0;
        float stepVolume = 0;
    };

    void playTrack(const std::string& file);
    void playVariant(const std::string& family, int recordings);
    void fadeOutUnit();
    void endFade();

    int bgmId_ = kNoSound;
    Fade fade_;
};

}  // namespace zivrel
