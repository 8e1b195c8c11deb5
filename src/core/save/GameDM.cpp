#include "core/save/GameDM.h"

#include "core/BuildSettings.h"
#include "core/InitScene.h"
#include "core/save/SaveFile.h"
#include "engine/io/Files.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJUtil.h"

namespace zivrel {
namespace {

constexpr char kMainFile[] = "ZOL_data_main";
constexpr char kGameFile[] = "ZOL_data_game";
constexpr float ODD_NUSI_SHOW = 0.1f;
constexpr int kBitsPerSet = 31;

int bitMask(int bit) {
    return bit >= 0 && bit < kBitsPerSet ? 1 << bit : 0;
}

}  // namespace

bool GameDM::init() {
    const bool loaded = loadMainData();
    loadGameData();
    if (loaded) logDebug("DBバージョン:[{}]", getDBVersion());

    if (unreadable_.contains(kMainFile) && !DEBUG_DB_FORCE_INIT) {
        setInitDataAllButWallet();
    } else if (!loaded || getDBVersion() < kDataVersion || DEBUG_DB_FORCE_INIT) {
        setInitDataAll();
    }
    if (DEBUG_DB_SET_PARAM) setDebug();
    return true;
}

ValueMap GameDM::load(const std::string& name) {
    const std::string path = writablePath(name);
    if (auto entries = SaveFile::read(path)) return std::move(*entries);
    logError("save file is unreadable: {}", path);
    unreadable_.insert(name);
    return {};
}

void GameDM::save(const ValueMap& entries, const std::string& name) {
    const std::string path = writablePath(name);
    if (unreadable_.contains(name) && setFileAside(path)) unreadable_.erase(name);
    if (!unreadable_.contains(name) && SaveFile::write(path, entries)) {
        logDebug("Data Save:[Success]:{}", path);
    } else {
        logError("Data Save:[Faild!!]:{}", path);
    }
}

bool GameDM::loadMainData() {
    mainData_ = load(kMainFile);
    const bool loaded = !mainData_.empty();
    repairEntries(SaveMap::Main, mainData_);
    return loaded;
}

void GameDM::loadGameData() {
    gameData_ = load(kGameFile);
    repairEntries(SaveMap::Game, gameData_);
}

void GameDM::saveMainData() {
    save(mainData_, kMainFile);
}

void GameDM::saveGameData() {
    save(gameData_, kGameFile);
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

// Progress that can't be read is lost, but what the player has paid for need not go with it.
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
