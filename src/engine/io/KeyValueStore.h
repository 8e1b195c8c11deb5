#pragma once

#include <string>

#include "engine/base/Value.h"

namespace engine {

/// A few small settings that outlast the run, in one file of the folder for saves.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "settings.plist";

    KeyValueStore();

    long long getInteger(const std::string& key, long long fallback = 0) const;

    /// Changes memory only, until `flush`.
    void setInteger(const std::string& key, long long value);
    bool flush();

    /// False from a change until a flush has put it on disk: what memory holds may be lost with the run.
    bool isSaved() const { return saved_; }

private:
    std::string path_;
    ValueMap entries_;
    bool saved_ = true;
};

KeyValueStore& keyValueStore();

}  // namespace engine
