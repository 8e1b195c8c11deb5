#pragma once

#include <optional>
#include <string>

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

/// Gives its default to every entry of a loaded map that is missing, of the wrong kind or out of range. Balances
/// beyond their range are held at its ends, the paid one first and then the free one, so that both together stay
/// within the cap.
void repairEntries(SaveMap map, ValueMap& entries);

/// What the player has paid for, in the game map: the two balances, her id at the points service and the records not
/// yet sent to it. The game writes each in one form only, so that most damage that still parses shows.
inline constexpr SaveKey kWalletKeys[] = {SaveKey::MoneyLocal, SaveKey::MoneyPurchase, SaveKey::UserId,
                                          SaveKey::SendMoneyData};

/// Whether a wallet entry stands in the form that the game writes it in.
bool isWrittenForm(SaveKey key, const Value& value);

/// Whether every wallet entry is there, in form.
bool holdsWalletInForm(const ValueMap& entries);

/// Takes each wallet entry of a loaded game map that is missing or out of form from the map's last good copy, where
/// the copy holds it in form: what is in form in the file always wins over the copy, which is one save behind.
void restoreWallet(ValueMap& entries, const ValueMap& copy);

}  // namespace zivrel
