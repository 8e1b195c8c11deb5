#include "core/save/SaveFile.h"

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace zivrel {

std::optional<ValueMap> SaveFile::parse(std::string_view bytes) {
    return bytes.empty() ? ValueMap() : parsePropertyList(bytes);
}

void SaveFile::load() {
    const std::string path = writablePath(name_);
    const FileContents file = readFile(path);
    auto entries = file.status == FileContents::Status::Unreadable ? std::nullopt : parse(file.bytes);
    unreadable_ = !entries;
    if (unreadable_) logError("save file is unreadable: {}", path);
    entries_ = std::move(entries).value_or(ValueMap());
}

void SaveFile::save() {
    const std::string path = writablePath(name_);
    if (unreadable_ && setFileAside(path)) unreadable_ = false;
    if (!unreadable_ && writeFileSafely(path, formatPropertyList(entries_))) {
        logDebug("Data Save:[Success]:{}", path);
    } else {
        logError("Data Save:[Faild!!]:{}", path);
    }
}

}  // namespace zivrel
