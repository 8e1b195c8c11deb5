#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Prelude.h"

// The vocabulary of the save files: which keys there are, and each one's file, indexes, default and sound values.

namespace zivrel {

/// Saves of an earlier version are reset.
inline constexpr int kDataVersion = 19;
inline constexpr char kNoUserId[] = "0";

enum class SaveMap { Main, Game };

enum class SaveKey {
    DBVersion,
    InitPlay,
    MapNow,
    UnlockMap,
    UnlockMapNew,
    UnlockMapEvent,
    UnlockStage,
    UnlockStageNew,
    UnlockStageEvent,
    GetStageStar,
    GetStageStarNew,
    MensGetCount,
    MensNusiGetCount,
    GetMensNew,
    GetMensNew2,
    GetMensNusiNew,
    UnlockCostume,
    UnlockCostumeNew,
    GetCostume,
    GetCostumeNew,
    UnlockSkill,
    UnlockSkillNew,
    GetSkill,
    GetSkillNew,

    MoneyLocal,
    MoneyPurchase,
    CostumeStress,
    EquipCostume,
    EquipSkill,
    BgmOn,
    MissionClear,
    LoginDayLast,
    LoginDayCount,
    TutorialShow,
    TutorialGuide,
    MovieAdTime,
    UserId,
    SendMoneyData,
    ShowNusiFlag,
};

/// One entry of a save map: a key with as many indexes as it takes.
struct SaveEntry {
    SaveKey key;
    std::optional<int> index{};
    std::optional<int> secondIndex{};

    SaveMap map() const;

    /// The key's word with the indexes appended, such as "GetStageStar24".
    std::string name() const;
    Value defaultValue() const;
};

/// Writes the default of every entry of the key.
void writeDefaults(SaveKey key, ValueMap& entries);

/// Writes the default of every entry of the map. Entries of unknown keys stay.
void writeDefaults(SaveMap map, ValueMap& entries);

/// Whether the name is that of one of the map's entries.
bool isEntryOf(SaveMap map, std::string_view name);

/// What the player has paid for, in the game map: the two balances, her id at the points service and the records not
/// yet sent to it. The game writes each in one form only, so that most damage that still parses shows.
inline constexpr SaveKey kWalletKeys[] = {SaveKey::MoneyLocal, SaveKey::MoneyPurchase, SaveKey::UserId,
                                          SaveKey::SendMoneyData};

/// Whether a wallet entry stands in the form that the game writes it in:
/// - a balance as the plain decimal of 0 to `MAX_MONEY`, no sign, blank or leading zero;
/// - the id as "0" for none, or else digits without a leading zero;
/// - the queue as a list of records that each read back exactly as the game writes them.
bool isWrittenForm(SaveKey key, const Value& value);

/// Whether one queued point record is in the form that the game writes it in: four fields and nothing more.
bool isWrittenRecord(const Value& record);

/// Whether every wallet entry is there, in form.
bool holdsWalletInForm(const ValueMap& entries);

/// Gives its default to every entry of a loaded map that is missing, of the wrong kind or out of range, and writes each
/// wallet entry in its one form, so that what the game saves is never found damaged at the next start:
/// - a balance becomes the plain decimal of what is read, held at the ends of its range: the paid one first, and then
///   the free one to what the paid one leaves under the cap;
/// - an id out of form becomes none, so that start-up makes a new one;
/// - a record out of form is dropped, since damage may have changed what it would report.
void repairEntries(SaveMap map, ValueMap& entries);

}  // namespace zivrel
