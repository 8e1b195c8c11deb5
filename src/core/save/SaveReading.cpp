#include "core/save/SaveReading.h"

#include <algorithm>

#include "core/save/SaveFile.h"
#include "engine/io/Files.h"

namespace zivrel {
namespace {

using enum SaveKey;
using State = SaveFile::State;

/// A record out of form differs from the one that it was in at most this many characters, as a few flipped bits leave
/// it.
constexpr std::size_t kDamagedCharacters = 3;

/// How many characters differ place by place, each beyond the shorter text counting as one.
std::size_t differences(std::string_view a, std::string_view b) {
    const std::size_t shorter = std::min(a.size(), b.size());
    std::size_t count = std::max(a.size(), b.size()) - shorter;
    for (std::size_t place = 0; place < shorter; ++place) count += a[place] != b[place];
    return count;
}

std::optional<std::string> versionOf(const ValueMap& entries) {
    const auto found = entries.find(SaveEntry{DBVersion}.name());
    return found != entries.end() ? std::optional(found->second.asString()) : std::nullopt;
}

/// Whether the value may stand for the wallet entry once its key is found again: in form, or for the queue any list,
/// whose records are then judged one by one.
bool mayStandFor(SaveKey key, const Value& value) {
    return key == SendMoneyData ? value.type() == Value::Type::Vector : isWrittenForm(key, value);
}

/// The one unknown key of the game map that is one character from the entry's name and holds a value that may stand
/// for it; nothing when there is none, or more than one.
std::optional<std::string> flippedKeyOf(const ValueMap& entries, SaveKey key) {
    const std::string name = SaveEntry{key}.name();
    std::optional<std::string> found;
    for (const auto& [other, value] : entries) {
        if (isEntryOf(SaveMap::Game, other) || differences(other, name) != 1 || !mayStandFor(key, value)) continue;
        if (found) return std::nullopt;
        found = other;
    }
    return found;
}

/// The file's queue, with each record out of form put back as the copy's record that it was. Of the copy's records,
/// those that the queue lacks are candidates: each is one that damage changed, or one that left the queue with the
/// service's OK since the copy was kept and must not be sent twice. So a damaged record takes the one candidate nearest
/// to it, and none when it is far from every one: it stays itself, and is dropped as any record out of form. Two
/// records booked in one second differ in a digit of the tag alone, so a damaged one may be as near to both. The queue
/// is sent from its front, so then the earlier of the two in the copy is the one more likely to be counted already,
/// and the later is taken. No repair gives a queue more records than the file held. A queue that is missing or no list
/// at all is the copy's.
ValueVector restoreQueue(const Value* queue, const Value& copy) {
    ValueVector copied;
    std::ranges::copy_if(copy.asVector(), std::back_inserter(copied), isWrittenRecord);
    if (!queue || queue->type() != Value::Type::Vector) {
        logError("save entry {} is damaged and is read from the last good copy", SaveEntry{SendMoneyData}.name());
        return copied;
    }

    ValueVector candidates;
    std::ranges::copy_if(copied, std::back_inserter(candidates), [&](const Value& record) {
        return std::ranges::find(queue->asVector(), record) == queue->asVector().end();
    });
    ValueVector restored;
    for (const Value& record : queue->asVector()) {
        auto origin = candidates.end();
        if (!isWrittenRecord(record)) {
            std::size_t nearest = kDamagedCharacters;
            for (auto candidate = candidates.begin(); candidate != candidates.end(); ++candidate) {
                const std::size_t count = differences(record.asString(), candidate->asString());
                if (count > nearest) continue;
                nearest = count;
                origin = candidate;
            }
        }
        if (origin == candidates.end()) {
            restored.push_back(record);
            continue;
        }
        logError("point record [{}] is damaged and is put back from the last good copy", record.asString());
        restored.push_back(*origin);
        candidates.erase(origin);
    }
    return restored;
}

/// Makes good each wallet entry of the game map that is missing or out of form: from a flipped key of its own, and
/// then from the copy (rule 4 of the header).
void mendWallet(ValueMap& entries, const ValueMap& copy) {
    for (const SaveKey key : kWalletKeys) {
        const std::string name = SaveEntry{key}.name();
        if (!entries.contains(name)) {
            if (const auto flipped = flippedKeyOf(entries, key)) {
                logError("save entry {} is read from the damaged key {}", name, *flipped);
                entries[name] = std::move(entries[*flipped]);
                entries.erase(*flipped);
            }
        }
        const auto held = entries.find(name);
        if (held != entries.end() && isWrittenForm(key, held->second)) continue;
        const auto copied = copy.find(name);
        if (copied == copy.end()) continue;
        if (key == SendMoneyData) {
            entries[name] = restoreQueue(held != entries.end() ? &held->second : nullptr, copied->second);
        } else if (isWrittenForm(key, copied->second) && !(key == UserId && copied->second.asString() == kNoUserId)) {
            logError("save entry {} is damaged and is read from the last good copy", name);
            entries[name] = copied->second;
        }
    }
}

}  // namespace

SaveReading readSave(SaveMap map, const std::string& path) {
    removeStagedCopy(path);
    // 1.
    SaveFile::Found file = SaveFile::read(path);
    SaveFile::Found copy = SaveFile::readCopy(path);
    const bool isGame = map == SaveMap::Game;
    SaveReading reading;

    // The numbers are those of the rules in the header.
    // 2.
    if (copy.state == State::Damaged || (isGame && copy && !holdsWalletInForm(copy.entries))) {
        logError("the last good copy of {} is damaged", path);
        reading.copyDamaged = true;
    }
    // 3. A version that is missing reads as the current one, as a flipped letter of its key leaves the rest sound.
    const std::string current = std::to_string(kDataVersion);
    if (!isGame && file && copy && versionOf(file.entries).value_or(current) != current &&
        versionOf(copy.entries) == current) {
        logError("save file {} is damaged where it holds the data version", path);
        file.state = State::Damaged;
    } else if (file.state == State::Damaged) {
        logError("save file is unreadable: {}", path);
    }

    // 4.
    if (file && (!isGame || holdsWalletInForm(file.entries))) {
        reading.source = SaveReading::Source::File;
        reading.entries = std::move(file.entries);
        reading.soundBytes = std::move(file.bytes);
    } else if (file) {
        logError("save file {} is damaged where it holds the points", path);
        reading.source = SaveReading::Source::Mended;
        reading.entries = std::move(file.entries);
        reading.fileDamaged = true;
    } else {
        reading.fileDamaged = file.state == State::Damaged;
        if (copy) {
            logError("save file {} is read from its last good copy", path);
            reading.source = SaveReading::Source::Copy;
            reading.entries = std::move(copy.entries);
        }
    }

    // Before anything is mended: a damaged id must not count as none.
    reading.heldEntries = !reading.entries.empty();
    const auto id = reading.entries.find(SaveEntry{UserId}.name());
    reading.mayHoldPoints = reading.heldEntries && (id == reading.entries.end() || id->second.asString() != kNoUserId);
    if (reading.source == SaveReading::Source::Mended) mendWallet(reading.entries, copy.entries);
    // 5.
    repairEntries(map, reading.entries);
    return reading;
}

}  // namespace zivrel
