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

    /// The entries in a file's bytes; nothing when it is damaged.
    static std::optional<ValueMap> parse(std::string_view bytes);

    /// A missing file has no entries; one that is there and can't be read gives nothing.
    static std::optional<ValueMap> read(const std::string& path);

    /// A kill meanwhile leaves the old file or the new.
    static bool write(const std::string& path, const ValueMap& entries);
};

}  // namespace zivrel
