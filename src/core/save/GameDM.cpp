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

/// What is due is tried again this often, in seconds of play, and whoever awaits room looks again.
constexpr float kRetrySeconds = 5;

// Broken by hand at their clauses: the wrapping alone would end a line inside a word.
constexpr char kSaveFailedText[] =
    "データを保存できませんでした。\n端末の空き容量を確保してから、\nもう一度お試しください。";
constexpr char kPurchaseRefusedText[] =
    "データを保存できないため、\n購入を中止しました。\n端末の空き容量を確保してから、\nもう一度お試しください。";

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
    // It is in no scene, but its clock runs for as long as it lives.
    enterStage();
    schedule(&GameDM::retryOnPace, kRetrySeconds);
    return true;
}

SaveReading GameDM::load(SaveMap map) {
    SaveReading reading = readSave(map, writablePath(fileOf(map)));
    files_[fileOf(map)] = {
        .sound = std::move(reading.soundBytes), .damaged = reading.fileDamaged, .copyDamaged = reading.copyDamaged};
    return reading;
}

// How the saves reach the disk, all in one place.
//
// Three files hold what the player keeps. Memory is the truth, and each file a copy as of its last save:
//   - the present's timers, "settings.plist", which the timer writes itself through the engine's store;
//   - the main file, her progress;
//   - the game file, her points, equipment and settings.
//
// Due. A file is due from a save of it that failed until one succeeds; the timers are due from a change until it is
// flushed. Every save first tries the timers, then its own file, then the other one. The game file holds the points
// that the present's last wait paid, so it waits while the timers are due: a restart must never find the present
// ripe with its points paid.
//
// Proof. A save of the bytes that a file holds already writes nothing, and so proves nothing. Where a change must
// not be lost, nothing may be due and a real write of the game file has to succeed first:
//   - before a pack is sold: `hasSaveRoom` writes the game file's own bytes beside it, with as many more of the same
//     text as a booking may add (`kBookingGrowth` of the purchase chain: the balances' longer digits and a record);
//   - before a point record is sent, since its removal from the queue must reach the disk once the service has
//     counted it: a record made by a movement goes straight after that movement's own save, which is the proof, and
//     one taken from the queue after `hasSaveRoom` with no growth.
// A launch on a disk that takes no such write leaves the game file due, and to be written even unchanged, until a
// write of it succeeds.
//
// Retry. While anything is due, no pack is sold and no record is sent. What is due is tried again at every save, when
// the game comes back to the foreground, and every few seconds of play (`kRetrySeconds`), so that a player who frees
// space keeps it all. A record that waits for room looks again on that same beat (`awaitRoom`). Nothing runs in the
// background: what is due when the game is killed there is lost.
//
// Telling. The first failure shows the full-disk message, and it shows again only after everything has reached the
// disk. The timers fail without a word when the timer flushes them; that failure is told at the next save or retry.
// A refused purchase shows its own message instead, which says that nothing was bought.

bool GameDM::saveWithDue(SaveMap map) {
    stateOf(map).due = true;
    saveDue(map, Tell::Player);
    return !stateOf(map).due;
}

void GameDM::saveDue() {
    saveDue(SaveMap::Game, Tell::Player);
}

void GameDM::saveDue(SaveMap first, Tell tell) {
    KeyValueStore& timers = keyValueStore();
    const bool timersSaved = timers.isSaved() || timers.flush();
    for (const SaveMap map : {first, first == SaveMap::Main ? SaveMap::Game : SaveMap::Main}) {
        FileState& state = stateOf(map);
        if (!state.due || (map == SaveMap::Game && !timersSaved)) continue;
        if (save(map)) state.due = state.writeUnchanged = false;
    }
    if (!isAnySaveDue()) {
        failureTold_ = false;
    } else if (tell == Tell::Player) {
        tellSaveFailed();
    }
}

void GameDM::retryOnPace() {
    if (isAnySaveDue()) saveDue();
    if (const auto look = std::exchange(roomAwaited_, {})) look();
}

// A disk that is full or read-only from the start is told at once, not only at the first change that fails to save.
void GameDM::checkDiskAtLaunch() {
    if (isAnySaveDue() || hasRoomToSave(writablePath(kGameFile), bytesOfGameFile(0))) return;
    logError("the folder for saves takes no file now");
    FileState& game = stateOf(SaveMap::Game);
    game.due = game.writeUnchanged = true;
    tellSaveFailed();
}

bool GameDM::hasSaveRoom(std::size_t growth) {
    return hasSaveRoom(growth, Tell::Player);
}

bool GameDM::checkSaveRoom(std::size_t growth) {
    // The refusal is the one message: a retry that fails on the way says nothing of its own.
    if (hasSaveRoom(growth, Tell::Nobody)) return true;
    failureTold_ = true;
    showMessageBox(kPurchaseRefusedText, "");
    return false;
}

bool GameDM::hasSaveRoom(std::size_t growth, Tell tell) {
    if (isAnySaveDue()) saveDue(SaveMap::Game, tell);
    if (isAnySaveDue()) return false;
    const std::string bytes = bytesOfGameFile(growth);
    if (hasRoomToSave(writablePath(kGameFile), bytes)) return true;
    logError("the disk can't take {} bytes of {} now", bytes.size(), kGameFile);
    return false;
}

std::string GameDM::bytesOfGameFile(std::size_t growth) const {
    std::string bytes = formatPropertyList(gameData_);
    // The growth is more of the same text: a compressing file system would store zeros in almost nothing.
    const std::string own = bytes;
    while (growth > 0) {
        const std::size_t piece = std::min(growth, own.size());
        bytes.append(own, 0, piece);
        growth -= piece;
    }
    return bytes;
}

bool GameDM::isAnySaveDue() const {
    return stateOf(SaveMap::Main).due || stateOf(SaveMap::Game).due || !keyValueStore().isSaved();
}

void GameDM::tellSaveFailed() {
    if (!std::exchange(failureTold_, true)) showMessageBox(kSaveFailedText, "");
}

bool GameDM::save(SaveMap map) {
    return save(map == SaveMap::Main ? mainData_ : gameData_, fileOf(map));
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
        const Unchanged unchanged = state.writeUnchanged ? Unchanged::Write : Unchanged::Skip;
        if (auto written = SaveFile::write(path, entries, replaced, unchanged)) {
            state.sound = std::move(*written);
            state.damaged = state.keptAside = false;
            logDebug("Data Save:[Success]:{}", path);
            return true;
        }
    }
    logError("Data Save:[Faild!!]:{}", path);
    return false;
}

GameDM::FileState& GameDM::stateOf(SaveMap map) {
    return files_[fileOf(map)];
}

const GameDM::FileState& GameDM::stateOf(SaveMap map) const {
    static const FileState kNeverSaved;
    const auto found = files_.find(fileOf(map));
    return found != files_.end() ? found->second : kNeverSaved;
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
