#include "core/save/SaveFile.h"

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace zivrel {

std::optional<ValueMap> SaveFile::parse(std::string_view bytes) {
    return bytes.empty() ? ValueMap() : parsePropertyList(bytes);
}

std::optional<ValueMap> SaveFile::read(const std::string& path) {
    const FileContents file = readFile(path);
    return file.status == FileContents::Status::Unreadable ? std::nullopt : parse(file.bytes);
}

bool SaveFile::write(const std::string& path, const ValueMap& entries) {
    return writeFileSafely(path, formatPropertyList(entries));
}

}  // namespace zivrel
