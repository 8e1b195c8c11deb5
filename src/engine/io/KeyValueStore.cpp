/*
 * Reads a property list into a map when the store is constructed, serves and changes integers in
 * that map, and writes the whole map back on `flush`. The map is all that `flush` writes, so
 * entries of the file that nobody asks for are kept too.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {

KeyValueStore::KeyValueStore() : path_(writablePath(kFileName)) {
    const FileContents contents = readKeptFile(path_);
    if (contents.status == FileContents::Status::Missing) return;
    if (auto entries = parsePropertyList(contents.bytes)) {
        entries_ = std::move(*entries);
    } else {
        logError("can't read {}", path_);
        // The empty map is written only after the damaged file has been kept under another name;
        // otherwise nothing is written here.
        if (setFileAside(path_)) flush();
    }
}

long long KeyValueStore::getInteger(const std::string& key, long long fallback) const {
    const auto entry = entries_.find(key);
    return entry != entries_.end() ? entry->second.asLongLong() : fallback;
}

void KeyValueStore::setInteger(const std::string& key, long long value) {
    entries_[key] = value;
    saved_ = false;
}

bool KeyValueStore::flush() {
    saved_ = writeFileSafely(path_, formatPropertyList(entries_));
    if (!saved_) logError("can't write {}", path_);
    return saved_;
}

KeyValueStore& keyValueStore() {
    return Engine::current().shared<KeyValueStore>();
}

}  // namespace engine
