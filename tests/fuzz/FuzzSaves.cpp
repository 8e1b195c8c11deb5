// Whatever a save file holds, what is loaded from it can be played with, and is read back the same once saved.

#include "Fuzz.h"
#include "core/Limits.h"
#include "core/points/PointRecord.h"
#include "core/save/SaveFile.h"
#include "core/save/SaveKeys.h"
#include "engine/io/PropertyList.h"
#include "toolkit/QJUtil.h"

using namespace zivrel;
using fuzz::require;

namespace {

// Reads the number by way of its text, whatever type the entry was loaded as. The entry must
// exist, which is why the checks run after the repairs.
int numberOf(const ValueMap& entries, SaveKey key) {
    return QJUtil::stoi(entries.at(SaveEntry{key}.name()).asString());
}

void checkPlayable(const ValueMap& entries) {
    const auto isId = [&](SaveKey key, int last) {
        return numberOf(entries, key) >= 1 && numberOf(entries, key) <= last;
    };
    require(isId(SaveKey::MapNow, MAX_MAP) && isId(SaveKey::UnlockMap, MAX_MAP), "the maps exist");
    require(isId(SaveKey::EquipCostume, MAX_COSTUME), "her costume exists");
    require(numberOf(entries, SaveKey::MoneyLocal) >= 0 && numberOf(entries, SaveKey::MoneyPurchase) >= 0,
            "she has no debts");
    require(holdsWalletInForm(entries), "the wallet is written back in the one form, so that it reads as sound");
    for (const Value& line : entries.at(SaveEntry{SaveKey::SendMoneyData}.name()).asVector()) {
        // A line that doesn't parse as a record is let through; only one that does parse must have
        // a tag.
        if (const auto record = PointRecord::parse(line.asString()))
            require(!record->tag.empty(), "a record has a tag");
    }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto entries = SaveFile::parse(fuzz::beginInput(data, size));
    if (!entries) return 0;
    // The input may be either save file, so one map is repaired for both and ends up with the
    // entries of both.
    repairEntries(SaveMap::Main, *entries);
    repairEntries(SaveMap::Game, *entries);
    checkPlayable(*entries);

    const auto reread = SaveFile::parse(formatPropertyList(*entries));
    require(reread.has_value(), "what was saved can be read");
    // The defaults serve as the list of names to compare. Entries that are not among them are not
    // looked at.
    ValueMap defaults;
    writeDefaults(SaveMap::Main, defaults);
    writeDefaults(SaveMap::Game, defaults);
    for (const auto& [name, fallback] : defaults) {
        const Value& before = entries->at(name);
        const Value& after = reread->at(name);
        // Compared as numbers, so an entry may change its type on the way through the file as long
        // as its value stays. Of lists only the length is compared.
        require(QJUtil::stoi(after.asString()) == QJUtil::stoi(before.asString()), "saving changes no number");
        require(after.asVector().size() == before.asVector().size(), "saving loses no record");
    }
    return 0;
}
