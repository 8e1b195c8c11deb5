#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Files.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// The form of a save file on disk: a map of entries as a property list.
class SaveFile {
public:
    enum class State { Missing, Damaged, Read };

    /// What stood at a save's name.
    struct Found {
        State state = State::Missing;

        /// When it was read: its entries, and the bytes that held them.
        ValueMap entries;
        std::string bytes;

        explicit operator bool() const { return state == State::Read; }
    };

    SaveFile() = delete;

    /// The entries in a file's bytes; nothing when it is damaged or holds none.
    static std::optional<ValueMap> parse(std::string_view bytes);

    /// A file that is there and can't be read is damaged. So is anything but a regular file, or one far larger than a
    /// save.
    static Found read(const std::string& path);

    /// The last good copy of the file at `path`, read in the same way.
    static Found readCopy(const std::string& path);

    /// A kill meanwhile leaves the old file or the new. With `replaced`, the old one becomes the last good copy when it
    /// still holds those bytes, which must be what this run read there as sound or wrote there. Gives the bytes that
    /// the file holds now; nothing when the write failed. With `Unchanged::Write` a file that holds those bytes is
    /// written again, which proves that the disk takes it.
    static std::optional<std::string> write(const std::string& path, const ValueMap& entries,
                                            std::optional<std::string_view> replaced,
                                            Unchanged unchanged = Unchanged::Skip);
};

}  // namespace zivrel
