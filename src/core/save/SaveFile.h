#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/Prelude.h"

namespace zivrel {

/// A map of save entries and the property list that keeps it, in the folder for saves. A kill during `save` leaves
/// the old file or the new, and a file that could not be read is never overwritten.
class SaveFile {
public:
    explicit SaveFile(std::string name) : name_(std::move(name)) {}

    /// The entries in a file's bytes; nothing when it is damaged.
    static std::optional<ValueMap> parse(std::string_view bytes);

    /// Replaces the entries with those of the file: none when it is missing or unreadable.
    void load();

    /// Keeps an unreadable file under another name first. A failure is logged and left to the next save.
    void save();

    /// Whether a file that `load` could not read is still in this one's place.
    bool isUnreadable() const { return unreadable_; }

    ValueMap& entries() { return entries_; }
    const ValueMap& entries() const { return entries_; }

private:
    std::string name_;
    ValueMap entries_;
    bool unreadable_ = false;
};

}  // namespace zivrel
