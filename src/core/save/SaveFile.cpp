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

std::optional<ValueMap> SaveFile::read(const std::string& path) {
    const FileContents file = readKeptFile(path);
    if (file.status == FileContents::Status::Missing) return ValueMap();
    return file ? parse(file.bytes) : std::nullopt;
}

std::optional<ValueMap> SaveFile::readCopy(const std::string& path) {
    const FileContents file = readKeptFile(copyPathOf(path));
    return file ? parse(file.bytes) : std::nullopt;
}

bool SaveFile::write(const std::string& path, const ValueMap& entries, bool keepCopy) {
    return writeFileSafely(path, formatPropertyList(entries), keepCopy ? KeepCopy::Yes : KeepCopy::No);
}

}  // namespace zivrel
