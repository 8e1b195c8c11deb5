/*
 * Keeps one table with a rule for each save key and derives everything else from it. `entriesOf`
 * expands a rule into its entries, and `SaveEntry` builds their names and defaults; writing
 * defaults, looking up names and repairing a loaded map all walk the same rules. The wallet keys
 * also pass through `isWrittenForm`, which asks for an exact spelling where the other numbers need
 * only lie in range. `repairEntries` settles each entry by itself first and then the two balances
 * together.
 */
#include "core/save/SaveKeys.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <map>
#include <set>

#include "core/Limits.h"
#include "core/Numbers.h"
#include "core/points/PointRecord.h"

namespace zivrel {
namespace {

using enum SaveKey;
using enum SaveMap;

/// Truth values and bit sets are numbers too. A balance is written as the plain decimal of what is read, held at the
/// nearer end of its range; an id and the queue have a form of their own (`isWrittenForm`).
enum class Kind { Number, Balance, Id, List };

// Both ends belong to the range. Left as it is, it takes every int, which suits bit sets, where
// any pattern of bits passes.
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
// Stored as a decimal like any number: 0b11 is written as "3".
constexpr int kFirstTwo = 0b11;

struct KeyRule {
    SaveKey key;
    SaveMap map;
    // Part of the entry's name on disk. With another word, the entry in an existing save becomes
    // an unknown one, and repair adds the new name with its default.
    const char* word;
    // 0 gives a single entry without an index, n gives entries 1 to n, and `kEachStage` gives
    // entries with two indexes.
    int indexes = 0;
    int fallback = 0;
    // Not consulted for an id or a list, which are judged by form and by type.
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
    {UserId,           Game, "UserId",            0,              0,            {}, Kind::Id},
    {SendMoneyData,    Game, "SendMoneyData",     0,              0,            {}, Kind::List},
    {ShowNusiFlag,     Game, "ShowEnemyNusiFlag"},
};
// clang-format on

constexpr const KeyRule& ruleOf(SaveKey key) {
    // The key's own value is the place in the table, so a new key needs its row at the same place.
    return kRules[static_cast<int>(key)];
}

// Compares addresses: looking up a row's key must lead back to that very row. Two rows swapped by
// mistake stop the build here.
static_assert(std::ranges::all_of(kRules, [](const KeyRule& rule) { return &ruleOf(rule.key) == &rule; }),
              "the rules are in the order of the keys");

std::vector<SaveEntry> entriesOf(SaveKey key) {
    const int indexes = ruleOf(key).indexes;
    if (indexes == 0) return {{key}};

    std::vector<SaveEntry> entries;
    if (indexes == kEachStage) {
        for (int map = 1; map <= MAX_MAP; ++map) {
            // Maps and stages count from 1 but the array from 0, hence `map - 1`.
            for (int stage = 1; stage <= MAX_STAGES[map - 1]; ++stage) entries.push_back({key, map, stage});
        }
    } else {
        for (int index = 1; index <= indexes; ++index) entries.push_back({key, index});
    }
    return entries;
}

// Empty text is refused, so `isWrittenForm` has a first character to look at once this holds.
bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

bool isSound(const Value& value, const KeyRule& rule) {
    if (rule.kind == Kind::List) return value.type() == Value::Type::Vector;
    if (rule.kind == Kind::Id) return isWrittenForm(rule.key, value);

    const auto number = leadingInteger(value.asString());
    return number && rule.sound.contains(*number);
}

/// The records of a queue in form; those out of form are logged.
ValueVector recordsInForm(const ValueVector& queue) {
    // The kept records stay in their order, as the queue is sent from its front.
    ValueVector kept;
    for (const Value& record : queue) {
        if (isWrittenRecord(record)) {
            kept.push_back(record);
        } else {
            logError("point record [{}] is out of form and is dropped", record.asString());
        }
    }
    return kept;
}

}  // namespace

bool isWrittenRecord(const Value& record) {
    if (record.type() != Value::Type::String) return false;
    const auto parsed = PointRecord::parse(record.asString());
    // Parsing alone may accept more than one spelling. Writing the parsed record out again and
    // comparing lets through just the one that the game writes.
    return parsed && parsed->line() == record.asString();
}

bool isWrittenForm(SaveKey key, const Value& value) {
    const std::string text = value.asString();
    switch (key) {
        case MoneyLocal:
        case MoneyPurchase: {
            int number = 0;
            const auto read = std::from_chars(text.data(), text.data() + text.size(), number);
            // The comparison with the number written out again catches what the parse lets by:
            // "007" reads as 7 and "12x" as 12, yet neither equals "7" or "12". Empty text and a
            // number too large for an int already fail by the error code.
            return read.ec == std::errc() && kPoints.contains(number) && std::to_string(number) == text;
        }
        case UserId:
            // "0" and "42" pass; "042" and empty text don't.
            return text == kNoUserId || (isDigits(text) && text.front() != '0');
        case SendMoneyData:
            // An empty list is in form: it has no record that could fail.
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

SaveMap SaveEntry::map() const {
    return ruleOf(key).map;
}

std::string SaveEntry::name() const {
    std::string name = ruleOf(key).word;
    // Nothing parts the indexes: map 1 with stage 12 ends in "112", as map 11 with stage 2 would.
    // Names are sure to differ while map numbers have one digit.
    if (index) name += std::to_string(*index);
    if (secondIndex) name += std::to_string(*secondIndex);
    return name;
}

Value SaveEntry::defaultValue() const {
    if (ruleOf(key).kind == Kind::List) return ValueVector();

    // She starts with her one skill in the first slot.
    if (key == EquipSkill && index == 1) return "1";
    // Numbers are kept as text, so a default has the same type as a value that repair writes.
    return std::to_string(ruleOf(key).fallback);
}

void writeDefaults(SaveKey key, ValueMap& entries) {
    // Overwrites what stands there, unlike `repairEntries`, which keeps sound values.
    for (const SaveEntry& entry : entriesOf(key)) entries[entry.name()] = entry.defaultValue();
}

void writeDefaults(SaveMap map, ValueMap& entries) {
    for (const KeyRule& rule : kRules) {
        if (rule.map == map) writeDefaults(rule.key, entries);
    }
}

bool isEntryOf(SaveMap map, std::string_view name) {
    // Built once, at the first call. `std::less<>` lets the set be searched by a string view
    // without making a string of it.
    static const auto names = [] {
        std::map<SaveMap, std::set<std::string, std::less<>>> names;
        for (const KeyRule& rule : kRules) {
            for (const SaveEntry& entry : entriesOf(rule.key)) names[rule.map].insert(entry.name());
        }
        return names;
    }();
    // `at` throws for a map that has no rule in the table, so a new `SaveMap` needs at least one
    // row.
    return names.at(map).contains(name);
}

void repairEntries(SaveMap map, ValueMap& entries) {
    for (const KeyRule& rule : kRules) {
        if (rule.map != map) continue;
        for (const SaveEntry& entry : entriesOf(rule.key)) {
            // The brackets add an entry that is missing, so the steps below also fill gaps.
            Value& value = entries[entry.name()];
            const auto number = leadingInteger(value.asString());
            // A balance that still begins with a number is never reset to its default: -5 becomes
            // "0", and anything above `MAX_MONEY` becomes `MAX_MONEY`. One without a number goes
            // on to the default below.
            if (rule.kind == Kind::Balance && number) {
                const std::string plain = std::to_string(std::clamp(*number, rule.sound.min, rule.sound.max));
                if (value.asString() == plain) continue;
                if (rule.sound.contains(*number)) {
                    logError("save entry {} is out of form and is written as {}", entry.name(), plain);
                } else {
                    logError("save entry {} is out of range and is held at its limit", entry.name());
                }
                value = plain;
                continue;
            }
            if (rule.kind == Kind::List && value.type() == Value::Type::Vector) {
                // Only the records out of form go; the list itself stays, even if that leaves it
                // empty.
                if (!isWrittenForm(rule.key, value)) value = recordsInForm(value.asVector());
                continue;
            }
            // A sound value keeps the text it has; it isn't written anew as a balance is.
            if (isSound(value, rule)) continue;
            // An entry that was merely missing gets its default without a log line.
            if (!value.isNull()) logError("save entry {} is damaged and goes back to its default", entry.name());
            value = entry.defaultValue();
        }
    }
    // The main map has no balances, and the brackets below would add them to it.
    if (map != Game) return;

    // The cap bounds the sum. The paid points were bought, so they keep their place under it first.
    Value& free = entries[SaveEntry{MoneyLocal}.name()];
    // The loop has already held the paid balance within 0 to `MAX_MONEY`, so the room lies there
    // too. With 100 points of room, a free balance of 250 becomes "100"; when the paid points fill
    // the cap, it becomes "0".
    const int room = MAX_MONEY - leadingInteger(entries[SaveEntry{MoneyPurchase}.name()].asString()).value_or(0);
    if (leadingInteger(free.asString()).value_or(0) > room) {
        logError("save entry {} passes the cap together with the paid points and is held below it",
                 SaveEntry{MoneyLocal}.name());
        free = std::to_string(room);
    }
}

}  // namespace zivrel
