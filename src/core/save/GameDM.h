#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/save/SaveKeys.h"
#include "toolkit/Prelude.h"
#include "toolkit/QJUtil.h"

namespace zivrel {

struct SaveReading;

/// Everything the player keeps between runs, in two files: the main file holds her progress, the game file her
/// points, equipment and settings. Setters change memory only; whoever changes something saves it.
/// Each key has `init` (back to its default), `set`, and `get` or `is`; a bit set is also reached whole, as `...Bit`.
class GameDM : public Creatable<GameDM, Node> {
public:
    /// Loads both files. It always succeeds: what is missing, too old or damaged gives way to the defaults.
    bool init() override;

    /// Each save also tries again whatever is due, and gives whether its own file is on disk now. The rules of
    /// saving, what is due and who is told, are written out beside `saveWithDue`.
    bool saveMainData();
    bool saveGameData();
    void saveMainDataForce() { saveMainData(); }
    void saveGameDataForce() { saveGameData(); }
    void saveDataAll();

    /// Tries again whatever is due. It runs by itself every few seconds of play as well.
    void saveDue();

    /// Runs `look` once, at the next of those retries, after what is due has been tried: for one who waits for the disk
    /// to take the game file. A later call replaces it.
    void awaitRoom(std::function<void()> look) { roomAwaited_ = std::move(look); }

    /// Whether any of the three files is due.
    bool isAnySaveDue() const;

    /// Whether the game file, grown by up to `growth` bytes, would reach the disk now: what is due is tried again
    /// first, then nothing may be due, and a write of that many bytes of its text beside the file has to succeed.
    bool hasSaveRoom(std::size_t growth);

    /// The same for a purchase: when there is no room, the player is told, once, that nothing was bought.
    bool checkSaveRoom(std::size_t growth);

    void setInitMainData();
    void setInitGameData();

    /// Every key back to its default, and both files written.
    void setInitDataAll();
    void dataAllReset() { setInitDataAll(); }

    /// Bits 0 to 30; any other is never set and never changes.
    static bool checkBitFlag(int value, int bit);
    static int setBitFlag(int value, int bit, bool on);

    // The main file.

    void setDBVersion(int version) { setNumber({Key::DBVersion}, version); }
    int getDBVersion() const { return number({Key::DBVersion}); }

    /// Written by the reset, read by nothing.
    void initInitPlay() { reset(Key::InitPlay); }
    void setInitPlay(bool on) { setNumber({Key::InitPlay}, on); }
    bool isInitPlay() const { return number({Key::InitPlay}) > 0; }

    /// The map shown on the main map, which is also the map being played.
    void initMapNow() { reset(Key::MapNow); }
    void setMapNow(int map) { setNumber({Key::MapNow}, map); }
    int getMapNow() const { return number({Key::MapNow}); }

    /// The highest unlocked map.
    void initUnlockMap() { reset(Key::UnlockMap); }
    void setUnlockMap(int map) { setNumber({Key::UnlockMap}, map); }
    int getUnlockMap() const { return number({Key::UnlockMap}); }

    /// The map that carries a NEW mark; 0 for none.
    void initUnlockMapNew() { reset(Key::UnlockMapNew); }
    void setUnlockMapNew(int map) { setNumber({Key::UnlockMapNew}, map); }
    int getUnlockMapNew() const { return number({Key::UnlockMapNew}); }

    /// The map whose unlock animation is still to play; 0 for none.
    void initUnlockMapEvent() { reset(Key::UnlockMapEvent); }
    void setUnlockMapEvent(int map) { setNumber({Key::UnlockMapEvent}, map); }
    int getUnlockMapEvent() const { return number({Key::UnlockMapEvent}); }

    void initUnlockStage() { reset(Key::UnlockStage); }
    void setUnlockStageBit(int map, int bits) { setNumber({Key::UnlockStage, map}, bits); }
    int getUnlockStageBit(int map) const { return number({Key::UnlockStage, map}); }
    void setUnlockStage(int map, int stage, bool on) { setMember({Key::UnlockStage, map}, stage, on); }
    bool isUnlockStage(int map, int stage) const { return isMember({Key::UnlockStage, map}, stage); }

    void initUnlockStageNew() { reset(Key::UnlockStageNew); }
    void setUnlockStageNewBit(int map, int bits) { setNumber({Key::UnlockStageNew, map}, bits); }
    int getUnlockStageNewBit(int map) const { return number({Key::UnlockStageNew, map}); }
    void setUnlockStageNew(int map, int stage, bool on) { setMember({Key::UnlockStageNew, map}, stage, on); }
    bool isUnlockStageNew(int map, int stage) const { return isMember({Key::UnlockStageNew, map}, stage); }

    /// The stage whose unlock animation is still to play; 0 for none.
    void initUnlockStageEvent() { reset(Key::UnlockStageEvent); }
    void setUnlockStageEvent(int stage) { setNumber({Key::UnlockStageEvent}, stage); }
    int getUnlockStageEvent() const { return number({Key::UnlockStageEvent}); }

    /// Stars 1 to 3 are the stage's men, star 4 its boss man.
    void initGetStageStar() { reset(Key::GetStageStar); }
    void setGetStageStarBit(int map, int stage, int bits) { setNumber({Key::GetStageStar, map, stage}, bits); }
    int getGetStageStarBit(int map, int stage) const { return number({Key::GetStageStar, map, stage}); }
    void setGetStageStar(int map, int stage, int star, bool on) {
        setMember({Key::GetStageStar, map, stage}, star, on);
    }
    bool isGetStageStar(int map, int stage, int star) const { return isMember({Key::GetStageStar, map, stage}, star); }

    /// Stars that are won and not yet shown on the map.
    void initGetStageStarNew() { reset(Key::GetStageStarNew); }
    void setGetStageStarNewBit(int map, int stage, int bits) { setNumber({Key::GetStageStarNew, map, stage}, bits); }
    int getGetStageStarNewBit(int map, int stage) const { return number({Key::GetStageStarNew, map, stage}); }
    void setGetStageStarNew(int map, int stage, int star, bool on) {
        setMember({Key::GetStageStarNew, map, stage}, star, on);
    }
    bool isGetStageStarNew(int map, int stage, int star) const {
        return isMember({Key::GetStageStarNew, map, stage}, star);
    }

    /// How often the man was won.
    void initMensGetCount() { reset(Key::MensGetCount); }
    void setMensGetCount(int id, int count) { setNumber({Key::MensGetCount, id}, count); }
    int getMensGetCount(int id) const { return number({Key::MensGetCount, id}); }

    void initMensNusiGetCount() { reset(Key::MensNusiGetCount); }
    void setMensNusiGetCount(int id, int count) { setNumber({Key::MensNusiGetCount, id}, count); }
    int getMensNusiGetCount(int id) const { return number({Key::MensNusiGetCount, id}); }

    /// NEW marks in the collection. The raw set holds men 1 to 31; the rest have a key of their own.
    void initGetMensNew();
    void setGetMensNewBit(int bits) { setNumber({Key::GetMensNew}, bits); }
    int getGetMensNewBit() const { return number({Key::GetMensNew}); }
    void setGetMensNew(int id, bool on);
    bool isGetMensNew(int id) const;

    void initGetMensNusiNew() { reset(Key::GetMensNusiNew); }
    void setGetMensNusiNewBit(int bits) { setNumber({Key::GetMensNusiNew}, bits); }
    int getGetMensNusiNewBit() const { return number({Key::GetMensNusiNew}); }
    void setGetMensNusiNew(int id, bool on) { setMember({Key::GetMensNusiNew}, id, on); }
    bool isGetMensNusiNew(int id) const { return isMember({Key::GetMensNusiNew}, id); }

    /// Costumes that the shop offers.
    void initUnlockCostume() { reset(Key::UnlockCostume); }
    void setUnlockCostumeBit(int bits) { setNumber({Key::UnlockCostume}, bits); }
    int getUnlockCostumeBit() const { return number({Key::UnlockCostume}); }
    void setUnlockCostume(int id, bool on) { setMember({Key::UnlockCostume}, id, on); }
    bool isUnlockCostume(int id) const { return isMember({Key::UnlockCostume}, id); }

    void initUnlockCostumeNew() { reset(Key::UnlockCostumeNew); }
    void setUnlockCostumeNewBit(int bits) { setNumber({Key::UnlockCostumeNew}, bits); }
    int getUnlockCostumeNewBit() const { return number({Key::UnlockCostumeNew}); }
    void setUnlockCostumeNew(int id, bool on) { setMember({Key::UnlockCostumeNew}, id, on); }
    bool isUnlockCostumeNew(int id) const { return isMember({Key::UnlockCostumeNew}, id); }

    /// Costumes owned.
    void initGetCostume() { reset(Key::GetCostume); }
    void setGetCostumeBit(int bits) { setNumber({Key::GetCostume}, bits); }
    int getGetCostumeBit() const { return number({Key::GetCostume}); }
    void setGetCostume(int id, bool on) { setMember({Key::GetCostume}, id, on); }
    bool isGetCostume(int id) const { return isMember({Key::GetCostume}, id); }

    void initGetCostumeNew() { reset(Key::GetCostumeNew); }
    void setGetCostumeNewBit(int bits) { setNumber({Key::GetCostumeNew}, bits); }
    int getGetCostumeNewBit() const { return number({Key::GetCostumeNew}); }
    void setGetCostumeNew(int id, bool on) { setMember({Key::GetCostumeNew}, id, on); }
    bool isGetCostumeNew(int id) const { return isMember({Key::GetCostumeNew}, id); }

    /// Skills that the shop offers.
    void initUnlockSkill() { reset(Key::UnlockSkill); }
    void setUnlockSkillBit(int bits) { setNumber({Key::UnlockSkill}, bits); }
    int getUnlockSkillBit() const { return number({Key::UnlockSkill}); }
    void setUnlockSkill(int id, bool on) { setMember({Key::UnlockSkill}, id, on); }
    bool isUnlockSkill(int id) const { return isMember({Key::UnlockSkill}, id); }

    void initUnlockSkillNew() { reset(Key::UnlockSkillNew); }
    void setUnlockSkillNewBit(int bits) { setNumber({Key::UnlockSkillNew}, bits); }
    int getUnlockSkillNewBit() const { return number({Key::UnlockSkillNew}); }
    void setUnlockSkillNew(int id, bool on) { setMember({Key::UnlockSkillNew}, id, on); }
    bool isUnlockSkillNew(int id) const { return isMember({Key::UnlockSkillNew}, id); }

    /// Skills owned.
    void initGetSkill() { reset(Key::GetSkill); }
    void setGetSkillBit(int bits) { setNumber({Key::GetSkill}, bits); }
    int getGetSkillBit() const { return number({Key::GetSkill}); }
    void setGetSkill(int id, bool on) { setMember({Key::GetSkill}, id, on); }
    bool isGetSkill(int id) const { return isMember({Key::GetSkill}, id); }

    void initGetSkillNew() { reset(Key::GetSkillNew); }
    void setGetSkillNewBit(int bits) { setNumber({Key::GetSkillNew}, bits); }
    int getGetSkillNewBit() const { return number({Key::GetSkillNew}); }
    void setGetSkillNew(int id, bool on) { setMember({Key::GetSkillNew}, id, on); }
    bool isGetSkillNew(int id) const { return isMember({Key::GetSkillNew}, id); }

    // The game file.

    /// Free points. Screens go through `MoneyManager`.
    void initMoneyLocal() { reset(Key::MoneyLocal); }
    void setMoneyLocal(int points) { setNumber({Key::MoneyLocal}, points); }
    int getMoneyLocal() const { return number({Key::MoneyLocal}); }

    /// Paid points.
    void initMoneyPurchase() { reset(Key::MoneyPurchase); }
    void setMoneyPurchase(int points) { setNumber({Key::MoneyPurchase}, points); }
    int getMoneyPurchase() const { return number({Key::MoneyPurchase}); }

    void initCostumeStress() { reset(Key::CostumeStress); }
    void setCostumeStress(int costume, int stress) { setNumber({Key::CostumeStress, costume}, stress); }
    int getCostumeStress(int costume) const { return number({Key::CostumeStress, costume}); }

    void initEquipCostume() { reset(Key::EquipCostume); }
    void setEquipCostume(int costume) { setNumber({Key::EquipCostume}, costume); }
    int getEquipCostume() const { return number({Key::EquipCostume}); }

    /// 0 is an empty slot.
    void initEquipSkill() { reset(Key::EquipSkill); }
    void setEquipSkill(int slot, int skill) { setNumber({Key::EquipSkill, slot}, skill); }
    int getEquipSkill(int slot) const { return number({Key::EquipSkill, slot}); }

    void initBgmOn() { reset(Key::BgmOn); }
    void setBgmOn(bool on) { setNumber({Key::BgmOn}, on); }
    bool isBgmOn() const { return number({Key::BgmOn}) > 0; }

    /// Missions whose reward was collected.
    void initMissionClear() { reset(Key::MissionClear); }
    void setMissionClearBit(int bits) { setNumber({Key::MissionClear}, bits); }
    int getMissionClearBit() const { return number({Key::MissionClear}); }
    void setMissionClear(int id, bool on) { setMember({Key::MissionClear}, id, on); }
    bool isMissionClear(int id) const { return isMember({Key::MissionClear}, id); }

    /// As yyyymmdd.
    void initLoginDayLast() { reset(Key::LoginDayLast); }
    void setLoginDayLast(int date) { setNumber({Key::LoginDayLast}, date); }
    int getLoginDayLast() const { return number({Key::LoginDayLast}); }

    void initLoginDayCount() { reset(Key::LoginDayCount); }
    void setLoginDayCount(int days) { setNumber({Key::LoginDayCount}, days); }
    int getLoginDayCount() const { return number({Key::LoginDayCount}); }

    void initTutorialShow() { reset(Key::TutorialShow); }
    void setTutorialShowBit(int bits) { setNumber({Key::TutorialShow}, bits); }
    int getTutorialShowBit() const { return number({Key::TutorialShow}); }
    void setTutorialShow(int id, bool on) { setMember({Key::TutorialShow}, id, on); }
    bool isTutorialShow(int id) const { return isMember({Key::TutorialShow}, id); }

    /// Guide 1 points at the missions, guide 2 at the shop.
    void initTutorialGuide() { reset(Key::TutorialGuide); }
    void setTutorialGuideBit(int bits) { setNumber({Key::TutorialGuide}, bits); }
    int getTutorialGuideBit() const { return number({Key::TutorialGuide}); }
    void setTutorialGuide(int guide, bool on) { setMember({Key::TutorialGuide}, guide, on); }
    bool isTutorialGuide(int guide) const { return isMember({Key::TutorialGuide}, guide); }

    /// When the last rewarded video began, in epoch seconds; 0 for never.
    void initMovieAdTime() { reset(Key::MovieAdTime); }
    void setMovieAdTime(long long seconds) { store({Key::MovieAdTime}, std::to_string(seconds)); }
    long long getMovieAdTime() const { return QJUtil::stoll(stored({Key::MovieAdTime}).asString()); }

    /// Whether a boss man takes part in the next fishing.
    void initShowNusiFlag() { reset(Key::ShowNusiFlag); }
    void setShowNusiFlag(bool on) { setNumber({Key::ShowNusiFlag}, on); }
    bool isShowNusiFlag() const { return number({Key::ShowNusiFlag}) > 0; }

    /// Draws that flag afresh.
    void setShowNusiFlagRandom();

    /// The player's id at the points service; `kNoUserId` until one is made.
    void initUserId() { reset(Key::UserId); }
    void setUserId(const std::string& id) { store({Key::UserId}, id); }
    std::string getUserId() const { return stored({Key::UserId}).asString(); }

    /// The point records that the service has not yet accepted, oldest first.
    void initSendMoneyData() { reset(Key::SendMoneyData); }
    void setSendMoneyDataAll(ValueVector records) { store({Key::SendMoneyData}, std::move(records)); }
    ValueVector getSendMoneyDataAll() const { return stored({Key::SendMoneyData}).asVector(); }
    int getSendMoneyDataCount() const;
    void addSendMoneyData(const std::string& record);

    /// Takes the oldest record out of the queue; empty when there is none.
    std::string getSendMoneyDataBegin();

    // For this run only: what the map hands to the fishing scene, and that to the battle.

    void setBattleStage(int value) { battleStage_ = value; }
    int getBattleStage() const { return battleStage_; }
    void setBattleEnemy(int value) { battleEnemy_ = value; }
    int getBattleEnemy() const { return battleEnemy_; }
    void setBattleEnemyNusi(bool on) { battleEnemyNusi_ = on; }
    bool isBattleEnemyNusi() const { return battleEnemyNusi_; }

    // For this run only: the developer screens' values. A charm of -1 means that the simulator has set none yet.

    void setDebugBattleSimuOn(bool on) { debugBattleSimuOn_ = on; }
    bool isDebugBattleSimuOn() const { return debugBattleSimuOn_; }
    void setDebugBattleCharm(int value) { debugBattleCharm_ = value; }
    int getDebugBattleCharm() const { return debugBattleCharm_; }
    void setDebugBattleDefense(int value) { debugBattleDefense_ = value; }
    int getDebugBattleDefense() const { return debugBattleDefense_; }
    void setDebugBattleEnemy(int value) { debugBattleEnemy_ = value; }
    int getDebugBattleEnemy() const { return debugBattleEnemy_; }
    void setDebugBattleHitCount(int value) { debugBattleHitCount_ = value; }
    int getDebugBattleHitCount() const { return debugBattleHitCount_; }
    void setDebugBattleArrowSpeed(int value) { debugBattleArrowSpeed_ = value; }
    int getDebugBattleArrowSpeed() const { return debugBattleArrowSpeed_; }
    void setDebugButtonHide(bool on) { debugButtonHide_ = on; }
    bool isDebugButtonHide() const { return debugButtonHide_; }
    void setDebugBattleParamShow(bool on) { debugBattleParamShow_ = on; }
    bool isDebugBattleParamShow() const { return debugBattleParamShow_; }

    /// Marks the first two tutorials as shown.
    void setDebug();

private:
    using Key = SaveKey;

    /// What this run knows of a file at its name.
    struct FileState {
        /// The bytes that this run read there as sound, or wrote there, last. Only those become the copy.
        std::optional<std::string> sound;

        /// Found damaged and not yet replaced by a save, and whether it is kept under another name already.
        bool damaged = false;
        bool keptAside = false;

        /// The copy is damaged, and is kept under another name before a save replaces it.
        bool copyDamaged = false;

        /// Memory holds what the file doesn't: its last save failed, or the disk refused it at launch.
        bool due = false;

        /// Its next save writes it even when it holds those bytes already, as only a write proves the disk.
        bool writeUnchanged = false;
    };

    enum class Tell { Player, Nobody };

    /// Reads the map's file and its last good copy by the rules of `readSave`, and keeps what it learned of them.
    SaveReading load(SaveMap map);

    /// The single writer. Keeps a damaged file, and a damaged copy, under another name first. A failure is logged.
    bool save(const ValueMap& entries, const std::string& name);
    bool save(SaveMap map);

    /// Marks the map's file due and saves whatever is due, that file first.
    bool saveWithDue(SaveMap map);
    void saveDue(SaveMap first, Tell tell);
    void retryOnPace();
    void checkDiskAtLaunch();
    bool hasSaveRoom(std::size_t growth, Tell tell);

    /// The game file's bytes as a save would write them now, and `growth` more of the same text.
    std::string bytesOfGameFile(std::size_t growth) const;

    static const char* fileOf(SaveMap map);
    FileState& stateOf(SaveMap map);
    const FileState& stateOf(SaveMap map) const;

    /// Shows the full-disk message, once until every file has reached the disk again.
    void tellSaveFailed();

    /// Whether the file, or its copy, held any entry.
    bool loadMainData();

    /// Whether what it read may hold points: any entry, and an id other than none as it stood before any repair.
    bool loadGameData();

    /// The reset, which keeps the balances, the user id and the queue.
    void setInitDataAllButWallet();

    void reset(Key key);
    Value stored(SaveEntry entry) const;
    void store(SaveEntry entry, Value value);
    int number(SaveEntry entry) const;
    void setNumber(SaveEntry entry, int value);
    bool isMember(SaveEntry set, int id) const;
    void setMember(SaveEntry set, int id, bool on);

    ValueMap mainData_;
    ValueMap gameData_;

    std::map<std::string, FileState> files_;

    /// The player has been told that saving failed, and not everything has reached the disk since.
    bool failureTold_ = false;

    /// Runs at the next retry.
    std::function<void()> roomAwaited_;

    int battleStage_ = 1;
    int battleEnemy_ = 1;
    bool battleEnemyNusi_ = false;
    bool debugBattleSimuOn_ = false;
    int debugBattleCharm_ = -1;
    int debugBattleDefense_ = 0;
    int debugBattleEnemy_ = 0;
    int debugBattleHitCount_ = 0;
    int debugBattleArrowSpeed_ = 0;
    bool debugButtonHide_ = false;
    bool debugBattleParamShow_ = false;
};

}  // namespace zivrel
