#pragma once

#include <optional>
#include <string>

#include "core/save/SaveKeys.h"
#include "toolkit/Prelude.h"

// How a save is read at start-up: the file at its name together with its last good copy, the file as it stood one save
// before. Every rule of reading is here, in the order in which it applies.
//
// 1. Each of the two is missing, damaged or read. Damaged is anything that stands at the name and yields no entry: an
//    unreadable or empty file, no regular file, or one far larger than a save.
// 2. The copy counts as damaged as well when, beside the game file, a wallet entry of it is missing or out of form
//    (`isWrittenForm`). A damaged copy is kept under another name before a save replaces it; its entries that are in
//    form still serve below.
// 3. A main file whose data version is not the current one, while the copy's is, counts as damaged: a flipped digit is
//    far more likely than a save of an older version that has a copy of the current one.
// 4. Then the game plays from one of them:
//    - the file, when it is read and, beside the game file, holds every wallet entry in form. Only such a file may
//      become the copy at the next save;
//    - the file mended, when it is read but a wallet entry of the game file is missing or out of form. Only that entry
//      is taken from elsewhere, and what is in form in the file is never replaced, since the copy is one save behind:
//      a. an entry missing under its name, from the one unknown key of the file that is one character from that name,
//         where that key's value is in form (a list, for the queue): a flipped letter of a key leaves the newest value
//         under the flipped key;
//      b. then from the copy, where the copy holds the entry in form; none is no id to take. Of the queue, each record
//         out of form takes the one copy record nearest to it that the file lacks, within a few characters, and the
//         later of two as near, so that the repair never makes records; a queue that is missing or no list at all is
//         the copy's;
//    - the copy, when the file is missing or damaged all over;
//    - nothing, when neither can be read: the map's defaults, which is the first start too.
//    A file that is damaged or mended is kept under another name before the next save replaces it, and does not become
//    the copy.
// 5. Whatever is played from is brought to the form that the game writes (`repairEntries`): what is missing, of the
//    wrong kind or out of range takes its default, a balance its plain decimal, an id out of form none, and a record
//    out of form is dropped. So what is saved next is found sound at the start after, and becomes the copy.
//
// A kill while a save kept its copy may leave a second link to the old file beside the copy; start-up removes it.
// What start-up then does with a main file that held nothing or is of an older version, the reset that keeps whatever
// may have been paid for, is `GameDM::init`'s.

namespace zivrel {

/// What a start-up read of one save found, and what the game plays from.
struct SaveReading {
    enum class Source { File, Mended, Copy, Nothing };

    Source source = Source::Nothing;

    /// Every entry of the map, each in the form that the game writes.
    ValueMap entries;

    /// Whether what was played from held any entry.
    bool heldEntries = false;

    /// Whether it may hold points: any entry, and an id other than none as the file or copy held it. A damaged id must
    /// not cost the balances and the queue.
    bool mayHoldPoints = false;

    /// The file's bytes when it was read as sound. Only those become the copy.
    std::optional<std::string> soundBytes;

    /// Whether the file, or the copy, is to be kept under another name before a save replaces it.
    bool fileDamaged = false;
    bool copyDamaged = false;
};

/// Reads the save of the map at `path`, and its copy, by the rules above.
SaveReading readSave(SaveMap map, const std::string& path);

}  // namespace zivrel
