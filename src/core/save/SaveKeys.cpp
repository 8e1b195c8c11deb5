#include "core/save/SaveKeys.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "core/Limits.h"
#include "core/Numbers.h"
#include "core/points/PointRecord.h"

namespace zivrel {
namespace {

using enum SaveKey;
using enum SaveMap;

/// Truth values and bit sets are numbers too. A balance outside its range is held at the nearer end.
enum class Kind { Number, Balance, Digits, List };

struct Range {
    int min = INT_MIN;
    int max = INT_MAX;

    bool contains(int number) const { return number >= min && number <= max; }
};

/// In place of a count of indexes: one entry for each stage of each map.
constexpr int kEachStage = -1;
constexpr Range kNotNegative{0, INT_MAX};
constexpr Range kPoints{0, MAX_MONEY};
constexpr int kFirst = 0b1;
constexpr int kFirstTwo = 0b11;

/// A record out of form differs from the one that it was in at most this many characters, as a few flipped bits leave
/// it.
constexpr std::size_t kDamagedCharacters = 3;

struct KeyRule {
    SaveKey key;
    SaveMap map;
    const char* word;
    int indexes = 0;
    int fallback = 0;
    Range sound;
    Kind kind = Kind::Number;
};

// clang-format off
constexpr KeyRule kRules[] = {
    // key             map   word                 indexes         default       sound values
    {DBVersion,        Main, "DBVersion",         0,              kDataVersion},
    {InitPlay,         Main, "InitializePlay"},
    {MapNow,           Main, "MapNow",            0,              1,            {1, MAX_MAP}},
    {UnlockMap,        Main, "UnlockMap",         0,              1,            {1, MAX_MAP}},
    {UnlockMapNew,     Main, "UnlockMapNew",      0,              0,            {0, MAX_MAP}},
    {UnlockMapEvent,   Main, "UnlockMapEvent",    0,              0,            {0, MAX_MAP}},
    {UnlockStage,      Main, "UnlockStage",       MAX_MAP,        kFirst},
    {UnlockStageNew,   Main, "UnlockStageNew",    MAX_MAP},
    {UnlockStageEvent, Main, "UnlockStageEvent",  0,              0,            {0, std::ranges::max(MAX_STAGES)}},
    {GetStageStar,     Main, "GetStageStar",      kEachStage},
    {GetStageStarNew,  Main, "GetStageStarNew",   kEachStage},
    {MensGetCount,     Main, "MensGetCount",      MAX_MENS,       0,            kNotNegative},
    {MensNusiGetCount, Main, "MensNusiGetCount",  MAX_MENS_NUSI,  0,            kNotNegative},
    {GetMensNew,       Main, "GetMensNew"},
    {GetMensNew2,      Main, "GetMensNew2"},
    {GetMensNusiNew,   Main, "GetMensNusiNew"},
    {UnlockCostume,    Main, "UnlockCostume",     0,              kFirstTwo},
    {UnlockCostumeNew, Main, "UnlockCostumeNew"},
    {GetCostume,       Main, "GetCostume",        0,              kFirst},
    {GetCostumeNew,    Main, "GetCostumeNew"},
    {UnlockSkill,      Main, "UnlockSkill",       0,              kFirstTwo},
    {UnlockSkillNew,   Main, "UnlockSkillNew"},
    {GetSkill,         Main, "GetSkill",          0,              kFirst},
    {GetSkillNew,      Main, "GetSkillNew"},

    {MoneyLocal,       Game, "MoneyLocal",        0,              0,            kPoints, Kind::Balance},
    {MoneyPurchase,    Game, "MoneyPurchase",     0,              0,            kPoints, Kind::Balance},
    {CostumeStress,    Game, "CostumeStress",     MAX_COSTUME,    0,            kNotNegative},
    {EquipCostume,     Game, "EquipCostume",      0,              1,            {1, MAX_COSTUME}},
    {EquipSkill,       Game, "EquipSkill",        MAX_SKILL_SLOT, 0,            {0, MAX_SKILL}},
    {BgmOn,            Game, "BgmOn",             0,              1},
    {MissionClear,     Game, "MissionClear"},
    {LoginDayLast,     Game, "LoginDayLast"},
    {LoginDayCount,    Game, "LoginDayCount",     0,              0,            kNotNegative},
    {TutorialShow,     Game, "TutorialShow"},
    {TutorialGuide,    Game, "TutorialGuide"},
    {MovieAdTime,      Game, "MovieAdTime",       0,              0,            kNotNegative},
    {UserId,           Game, "UserId",            0,              0,            {}, Kind::Digits},
    {SendMoneyData,    Game, "SendMoneyData",     0,              0,            {}, Kind::List},
    {ShowNusiFlag,     Game, "ShowEnemyNusiFlag"},
};
// clang-format on

constexpr const KeyRule& ruleOf(SaveKey key) {
    return kRules[static_cast<int>(key)];
}

static_assert(std::ranges::all_of(kRules, [](const KeyRule& rule) { return &ruleOf(rule.key) == &rule; }),
              "the rules are in the order of the keys");

std::vector<SaveEntry> entriesOf(SaveKey key) {
    const int indexes = ruleOf(key).indexes;
    if (indexes == 0) return {{key}};

    std::vector<SaveEntry> entries;
    if (indexes == kEachStage) {
        for (int map = 1; map <= MAX_MAP; ++map) {
            for (int stage = 1; stage <= MAX_STAGES[map - 1]; ++stage) entries.push_back({key, map, stage});
        }
    } else {
        for (int index = 1; index <= indexes; ++index) entries.push_back({key, index});
    }
    return entries;
}

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isSound(const Value& value, const KeyRule& rule) {
    if (rule.kind == Kind::List) return value.type() == Value::Type::Vector;

    const std::string text = value.asString();
    if (rule.kind == Kind::Digits) return isDigits(text);

    const auto number = leadingInteger(text);
    return number && rule.sound.contains(*number);
}

bool isWrittenRecord(const Value& record) {
    if (record.type() != Value::Type::String) return false;
    const auto parsed = PointRecord::parse(record.asString());
    return parsed && parsed->line() == record.asString();
}

/// How many characters differ place by place, each beyond the shorter text counting as one.
std::size_t differences(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t count = std::max(a.size(), b.size()) - shorter;
    for (std::size_t place = 0; place < shorter; ++place) count += a[place] != b[place];
    return count;
}

/// The file's queue, with each record out of form put back as the copy's record that it was. Of the copy's records,
/// those that the queue lacks are candidates: each is one that damage changed, or one that left the queue with the
/// service's OK since the copy was kept and must not be sent twice. So a damaged record takes the candidates nearest
/// to it, all of them when they are equally near, and none when it is far from every one; it stays itself, to be
/// dropped as any record out of form. A queue that is missing or no list at all is the copy's.
ValueVector restoreQueue(const Value& queue, const Value& copy) {
    ValueVector copied;
    std::ranges::copy_if(copy.asVector(), std::back_inserter(copied), isWrittenRecord);
    if (queue.type() != Value::Type::Vector) return copied;

    ValueVector candidates;
    std::ranges::copy_if(copied, std::back_inserter(candidates), [&](const Value& record) {
        return std::ranges::find(queue.asVector(), record) == queue.asVector().end();
    });
    ValueVector restored;
    for (const Value& record : queue.asVector()) {
        const std::string damaged = record.asString();
        std::size_t nearest = kDamagedCharacters + 1;
        if (!isWrittenRecord(record)) {
            for (const Value& candidate : candidates) {
                nearest = std::min(nearest, differences(damaged, candidate.asString()));
            }
        }
        if (nearest > kDamagedCharacters) {
            restored.push_back(record);
            continue;
        }
        logError("point record [{}] is damaged and is put back from the last good copy", damaged);
        const auto isOrigin = [&](const Value& candidate) {
            return differences(damaged, candidate.asString()) == nearest;
        };
        std::ranges::copy_if(candidates, std::back_inserter(restored), isOrigin);
        std::erase_if(candidates, isOrigin);
    }
    return restored;
}

}  // namespace

bool isWrittenForm(SaveKey key, const Value& value) {
    const std::string text = value.asString();
    switch (key) {
        case MoneyLocal:
        case MoneyPurchase: {
            int number = 0;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
            return read.ec == std::errc() && kPoints.contains(number) && std::to_string(number) == text;
        }
        case UserId:
            return text == kNoUserId || (isDigits(text) && text.front() != '0');
        case SendMoneyData:
            return value.type() == Value::Type::Vector && std::ranges::all_of(value.asVector(), isWrittenRecord);
        default:
            return true;
    }
}

bool holdsWalletInForm(const ValueMap& entries) {
    return std::ranges::all_of(kWalletKeys, [&](SaveKey key) {
        const auto found = entries.find(SaveEntry{key}.name());
        return found != entries.end() && isWrittenForm(key, found->second);
    });
}

void restoreWallet(ValueMap& entries, const ValueMap& copy) {
    for (const SaveKey key : kWalletKeys) {
        const std::string name = SaveEntry{key}.name();
        Value& held = entries[name];
        if (isWrittenForm(key, held)) continue;
        const auto copied = copy.find(name);
        if (copied == copy.end()) continue;
        if (key == SendMoneyData) {
            Value restored = restoreQueue(held, copied->second);
            if (held.type() != Value::Type::Vector) {
                logError("save entry {} is damaged and is read from the last good copy", name);
            }
            held = std::move(restored);
        } else if (isWrittenForm(key, copied->second) && !(key == UserId && copied->second.asString() == kNoUserId)) {
            // "No id" is no id to take: a new one is made instead.
            logError("save entry {} is damaged and is read from the last good copy", name);
            held = copied->second;
        }
    }
}

SaveMap SaveEntry::map() const {
    return ruleOf(key).map;
}

std::string SaveEntry::name() const {
    std::string name = ruleOf(key).word;
    if (index) name += std::to_string(*index);
    if (secondIndex) name += std::to_string(*secondIndex);
    return name;
}

Value SaveEntry::defaultValue() const {
    if (ruleOf(key).kind == Kind::List) return ValueVector();

    // She starts with her one skill in the first slot.
    if (key == EquipSkill && index == 1) return "1";
    return std::to_string(ruleOf(key).fallback);
}

void writeDefaults(SaveKey key, ValueMap& entries) {
    for (const SaveEntry& entry : entriesOf(key)) entries[entry.name()] = entry.defaultValue();
}

void writeDefaults(SaveMap map, ValueMap& entries) {
    for (const KeyRule& rule : kRules) {
        if (rule.map == map) writeDefaults(rule.key, entries);
    }
}

void repairEntries(SaveMap map, ValueMap& entries) {
    for (const KeyRule& rule : kRules) {
        if (rule.map != map) continue;
        for (const SaveEntry& entry : entriesOf(rule.key)) {
            Value& value = entries[entry.name()];
            if (isSound(value, rule)) continue;
            const auto number = leadingInteger(value.asString());
            if (rule.kind == Kind::Balance && number) {
                logError("save entry {} is out of range and is held at its limit", entry.name());
                value = std::to_string(std::clamp(*number, rule.sound.min, rule.sound.max));
                continue;
            }
            if (!value.isNull()) logError("save entry {} is damaged and goes back to its default", entry.name());
            value = entry.defaultValue();
        }
    }
    if (map != Game) return;

    // The cap bounds the sum. The paid points were bought, so they keep their place under it first.
    Value& free = entries[SaveEntry{MoneyLocal}.name()];
    const int room = MAX_MONEY - leadingInteger(entries[SaveEntry{MoneyPurchase}.name()].asString()).value_or(0);
    if (leadingInteger(free.asString()).value_or(0) > room) {
        logError("save entry {} passes the cap together with the paid points and is held below it",
                 SaveEntry{MoneyLocal}.name());
        free = std::to_string(room);
    }
}

}  // namespace zivrel
