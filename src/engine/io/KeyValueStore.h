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
    bool flush() const;

private:
    std::string path_;
    ValueMap entries_;
};

KeyValueStore& keyValueStore();

}  // namespace engine
