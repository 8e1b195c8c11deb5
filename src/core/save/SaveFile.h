#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The form of a save file on disk: a map of entries as a property list.
class SaveFile {
public:
    SaveFile() = delete;

    /// The entries in a file's bytes; nothing when it is damaged or holds none.
    static std::optional<ValueMap> parse(std::string_view bytes);

    /// A missing file has no entries; one that is there and can't be read gives nothing. So does anything but a
    /// regular file, or one far larger than a save.
    static std::optional<ValueMap> read(const std::string& path);

    /// The entries of the last good copy of the file at `path`; nothing when there is none that can be read.
    static std::optional<ValueMap> readCopy(const std::string& path);

    /// A kill meanwhile leaves the old file or the new. With `keepCopy` the old one becomes the last good copy,
    /// which it must not be when it is damaged.
    static bool write(const std::string& path, const ValueMap& entries, bool keepCopy);
};

}  // namespace zivrel
