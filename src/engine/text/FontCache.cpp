/*
 * Resolves a font name to a file and the file to an open font, with a map for each step. Names
 * that lead to the same path share one font. The pointers in the name map stay valid because a
 * `std::map` doesn't move its elements.
 */
#include "engine/text/FontCache.h"

#include <filesystem>
#include <set>

#include "engine/Engine.h"
#include "engine/backend/SilentFontEngine.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Empty when there is none.
std::string findBundledFont() {
    for (const std::string& folder : Engine::current().backends().searchPaths) {
        // Directory order is unspecified; the sorted set makes the choice the same on each run.
        std::set<std::string> fonts;
        std::error_code unreadable;
        for (const auto& file : std::filesystem::directory_iterator(folder, unreadable)) {
            const auto extension = file.path().extension();
            // The comparison is case-sensitive, so a file ending in ".TTF" is passed over.
            if (extension == ".ttc" || extension == ".ttf" || extension == ".otf") fonts.insert(file.path());
        }
        if (!fonts.empty()) return *fonts.begin();
    }
    return {};
}

}  // namespace

Font& FontCache::find(const std::string& name) {
    Font*& font = byName_[name];
    if (!font) {
        const auto file = name.empty() ? std::nullopt : findAsset(name);
        font = &open(file ? *file : findBundledFont());
    }
    return *font;
}

Font& FontCache::open(const std::string& path) {
    if (const auto known = byPath_.find(path); known != byPath_.end()) return known->second;

    auto face = Engine::current().backends().fonts->open(path);
    if (!face) {
        logError("no usable font: {}", path.empty() ? "none among the assets" : path);
        face = SilentFontEngine().open(path);
    }
    // Kept even when opening failed, so a bad path is reported once and not at each lookup.
    return byPath_.try_emplace(path, std::move(face)).first->second;
}

FontCache& fontCache() {
    return Engine::current().shared<FontCache>();
}

}  // namespace engine
