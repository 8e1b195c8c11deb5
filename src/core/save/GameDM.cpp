#include "core/save/GameDM.h"

#include "core/BuildSettings.h"
#include "core/InitScene.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveReading.h"
#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "engine/ui/MessageBox.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr char kMainFile[] = "ZOL_data_main";
constexpr char kGameFile[] = "ZOL_data_game";
constexpr float ODD_NUSI_SHOW = 0.1f;
constexpr int kBitsPerSet = 31;
// Broken by hand at its clauses: the wrapping alone would end a line inside a word.
constexpr char kSaveFailedText[] =
    "データを保存できませんでした。\n端末の空き容量を確保してから、\nもう一度お試しください。";

int bitMask(int bit) {
    return bit >= 0 && bit < kBitsPerSet ? 1 << bit : 0;
}

}  // namespace

bool GameDM::init() {
    const bool mainRead = loadMainData();
    const bool mayHoldPoints = loadGameData();
    if (mainRead) logDebug("DBバージョン:[{}]", getDBVersion());

    if (!mainRead || getDBVersion() < kDataVersion || DEBUG_DB_FORCE_INIT) {
        // Progress starts again, but what the player may have paid for stays: whenever the main file was damaged, or
        // the game file holds an id other than none.
        const bool hasWallet = files_[kMainFile].damaged || mayHoldPoints;
        if (hasWallet && !DEBUG_DB_FORCE_INIT) {
            setInitDataAllButWallet();
        } else {
            setInitDataAll();
        }
    }
    if (DEBUG_DB_SET_PARAM) setDebug();
    checkDiskAtLaunch();
    return true;
}

// A disk that is full or read-only from the start is told at once, not only at the first change that fails to save.
void GameDM::checkDiskAtLaunch() {
    if (!due_.empty() || hasRoomToSave(writablePath(kGameFile), formatPropertyList(gameData_).size())) return;
    logError("the folder for saves takes no file now");
    diskRefused_ = true;
    tellSaveFailed();
}

SaveReading GameDM::load(SaveMap map) {
    SaveReading reading = readSave(map, writablePath(fileOf(map)));
    files_[fileOf(map)] = {
        .sound = std::move(reading.soundBytes), .damaged = reading.fileDamaged, .copyDamaged = reading.copyDamaged};
    return reading;
}

bool GameDM::save(const ValueMap& entries, const std::string& name) {
    const std::string path = writablePath(name);
    FileState& state = files_[name];
    if (state.damaged && !state.keptAside) state.keptAside = setFileAside(path).has_value();

    // Only what this run read as sound or wrote itself takes the place of the last good copy.
    std::optional<std::string_view> replaced = state.sound;
    if (replaced && state.copyDamaged) {
        state.copyDamaged = !setFileAside(copyPathOf(path));
        if (state.copyDamaged) {
            logError("the damaged copy of {} can't be kept under another name, so it stays", path);
            replaced.reset();
        }
    }
    if (!state.damaged || state.keptAside) {
        if (auto written = SaveFile::write(path, entries, replaced)) {
            state = {.sound = std::move(*written), .copyDamaged = state.copyDamaged};
            logDebug("Data Save:[Success]:{}", path);
            return true;
        }
    }
    logError("Data Save:[Faild!!]:{}", path);
    return false;
}

bool GameDM::saveWithDue(SaveMap map) {
    due_.insert(map);
    // The present's timer is on disk before the points that it paid, or a restart would find it ripe and pay again.
    KeyValueStore& timers = keyValueStore();
    const bool timersSaved = timers.isSaved() || timers.flush();
    const SaveMap other = map == SaveMap::Main ? SaveMap::Game : SaveMap::Main;
    for (const SaveMap each : {map, other}) {
        if (each == SaveMap::Game && !timersSaved) continue;
        if (due_.contains(each) && save(each == SaveMap::Main ? mainData_ : gameData_, fileOf(each))) due_.erase(each);
    }
    // A save of unchanged bytes writes nothing, so after a refusal at launch only a write of the file's size tells.
    if (diskRefused_ && due_.empty()) {
        diskRefused_ = !hasRoomToSave(writablePath(kGameFile), formatPropertyList(gameData_).size());
    }
    if (due_.empty() && timersSaved && !diskRefused_) {
        failureTold_ = false;
    } else {
        tellSaveFailed();
    }
    return !due_.contains(map);
}

void GameDM::tellSaveFailed() {
    if (!std::exchange(failureTold_, true)) showMessageBox(kSaveFailedText, "");
}

const char* GameDM::fileOf(SaveMap map) {
    return map == SaveMap::Main ? kMainFile : kGameFile;
}

bool GameDM::loadMainData() {
    SaveReading reading = load(SaveMap::Main);
    mainData_ = std::move(reading.entries);
    return reading.heldEntries;
}

bool GameDM::loadGameData() {
    SaveReading reading = load(SaveMap::Game);
    gameData_ = std::move(reading.entries);
    return reading.mayHoldPoints;
}

bool GameDM::saveMainData() {
    return saveWithDue(SaveMap::Main);
}

bool GameDM::saveGameData() {
    return saveWithDue(SaveMap::Game);
}

bool GameDM::isGameDataSaved() const {
    return !due_.contains(SaveMap::Game);
}

bool GameDM::isAnySaveDue() const {
    return !due_.empty() || diskRefused_ || !keyValueStore().isSaved();
}

bool GameDM::checkSaveRoom(std::size_t growth) {
    // A save of unchanged bytes writes nothing, so only a write of the whole size proves that the disk takes it.
    if (isAnySaveDue()) saveGameData();
    const std::size_t size = formatPropertyList(gameData_).size() + growth;
    if (!isAnySaveDue() && hasRoomToSave(writablePath(kGameFile), size)) return true;
    logError("the disk can't take {} bytes of {} now", size, kGameFile);
    showMessageBox(kSaveFailedText, "");
    return false;
}

void GameDM::saveDataAll() {
    saveMainDataForce();
    saveGameDataForce();
}

void GameDM::setInitMainData() {
    writeDefaults(SaveMap::Main, mainData_);
}

void GameDM::setInitGameData() {
    writeDefaults(SaveMap::Game, gameData_);
}

void GameDM::setInitDataAll() {
    setInitMainData();
    setInitGameData();
    saveDataAll();
}

void GameDM::setInitDataAllButWallet() {
    ValueMap wallet;
    for (const Key key : {Key::MoneyLocal, Key::MoneyPurchase, Key::UserId, Key::SendMoneyData}) {
        wallet[SaveEntry{key}.name()] = stored({key});
    }
    setInitMainData();
    setInitGameData();
    for (const auto& [name, value] : wallet) gameData_[name] = value;

    // The main file last: until it is replaced, a start after a kill comes here again.
    saveGameData();
    saveMainData();
}

bool GameDM::checkBitFlag(int value, int bit) {
    return (value & bitMask(bit)) != 0;
}

int GameDM::setBitFlag(int value, int bit, bool on) {
    return on ? value | bitMask(bit) : value & ~bitMask(bit);
}

void GameDM::initGetMensNew() {
    reset(Key::GetMensNew);
    reset(Key::GetMensNew2);
}

void GameDM::setGetMensNew(int id, bool on) {
    if (id <= kBitsPerSet) {
        setMember({Key::GetMensNew}, id, on);
    } else {
        setMember({Key::GetMensNew2}, id - kBitsPerSet, on);
    }
}

bool GameDM::isGetMensNew(int id) const {
    return id <= kBitsPerSet ? isMember({Key::GetMensNew}, id) : isMember({Key::GetMensNew2}, id - kBitsPerSet);
}

void GameDM::setShowNusiFlagRandom() {
    const bool shows = grd()->randomBernoulliAtOnce(ODD_NUSI_SHOW);
    logDebug("ヌシの抽選結果=[{}]", shows ? "出現あり" : "出現なし");
    setShowNusiFlag(shows);
}

int GameDM::getSendMoneyDataCount() const {
    return static_cast<int>(getSendMoneyDataAll().size());
}

void GameDM::addSendMoneyData(const std::string& record) {
    ValueVector records = getSendMoneyDataAll();
    records.emplace_back(record);
    setSendMoneyDataAll(std::move(records));
}

std::string GameDM::getSendMoneyDataBegin() {
    const ValueVector records = getSendMoneyDataAll();
    if (records.empty()) return {};
    setSendMoneyDataAll(ValueVector(records.begin() + 1, records.end()));
    return records.front().asString();
}

void GameDM::setDebug() {
    setTutorialShow(1, true);
    setTutorialShow(2, true);
}

void GameDM::reset(Key key) {
    writeDefaults(key, SaveEntry{key}.map() == SaveMap::Main ? mainData_ : gameData_);
}

Value GameDM::stored(SaveEntry entry) const {
    const ValueMap& entries = entry.map() == SaveMap::Main ? mainData_ : gameData_;
    const auto found = entries.find(entry.name());
    return found != entries.end() ? found->second : entry.defaultValue();
}

void GameDM::store(SaveEntry entry, Value value) {
    (entry.map() == SaveMap::Main ? mainData_ : gameData_)[entry.name()] = std::move(value);
}

int GameDM::number(SaveEntry entry) const {
    return QJUtil::stoi(stored(entry).asString());
}

void GameDM::setNumber(SaveEntry entry, int value) {
    store(entry, std::to_string(value));
}

bool GameDM::isMember(SaveEntry set, int id) const {
    return checkBitFlag(number(set), id - 1);
}

void GameDM::setMember(SaveEntry set, int id, bool on) {
    setNumber(set, setBitFlag(number(set), id - 1, on));
}

}  // namespace zivrel
