#pragma once

#include <map>
#include <string>

#include "engine/text/Font.h"

namespace engine {

/// The fonts of this run, by name. They stay open until it ends.
class FontCache {
public:
    /// The font file of that name among the assets. Any other name gives the bundled font: the first font file on the
    /// search paths. A font that can't be opened is reported, and measures text but draws none.
    Font& find(const std::string& name);

private:
    Font& open(const std::string& path);

    std::map<std::string, Font> byPath_;
    std::map<std::string, Font*> byName_;
};

FontCache& fontCache();

}  // namespace engine
