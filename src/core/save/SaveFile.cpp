/*
 * Turns a map of entries into the bytes of a save file and back. `read` and `readCopy` share one
 * path through `parse`, so an absent file, one that yields no entries and one that was read stay
 * three separate answers, and an empty map never counts as read.
 */
#include "core/save/SaveFile.h"

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace zivrel {

std::optional<ValueMap> SaveFile::parse(std::string_view bytes) {
    auto entries = parsePropertyList(bytes);
    // Every save holds entries: an empty file, or one without any, is what is left of a lost write.
    if (!entries || entries->empty()) return std::nullopt;
    return entries;
}

SaveFile::Found SaveFile::read(const std::string& path) {
    FileContents file = readKeptFile(path);
    if (file.status == FileContents::Status::Missing) return {};
    auto entries = file ? parse(file.bytes) : std::nullopt;
    if (!entries) return {State::Damaged};
    return {State::Read, std::move(*entries), std::move(file.bytes)};
}

SaveFile::Found SaveFile::readCopy(const std::string& path) {
    return read(copyPathOf(path));
}

std::optional<std::string> SaveFile::write(const std::string& path, const ValueMap& entries,
                                           std::optional<std::string_view> replaced, Unchanged unchanged) {
    std::string bytes = formatPropertyList(entries);
    // The bytes go back to the caller because a later write needs them as `replaced`.
    if (!writeFileSafely(path, bytes, replaced, unchanged)) return std::nullopt;
    return bytes;
}

}  // namespace zivrel
