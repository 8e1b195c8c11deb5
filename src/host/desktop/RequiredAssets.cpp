/*
 * Looks for each required file in the search folders and throws at the first one that none of them
 * holds.
 */
#include "host/desktop/RequiredAssets.h"

#include <algorithm>
#include <array>

#include "engine/backend/DeviceError.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace zivrel {
namespace {

constexpr std::array kRequired{"db_costume",     "db_enemy",       "db_enemy_nusi",   "db_map_object",
                               "db_mission",     "db_skill",       "db_stage",        "hiraginoW8.ttc",
                               "title-tall.png", "tex_ui_top.png", "tex_ui_top.plist"};

}  // namespace

void checkRequiredAssets(const engine::Backends& backends) {
    for (const char* name : kRequired) {
        const auto holdsIt = [&](const std::string& folder) {
            // A file that is there but empty counts as missing, since the test is on the bytes
            // read.
            return !engine::readFile(folder + "/" + name, 1).bytes.empty();
        };
        if (std::ranges::none_of(backends.searchPaths, holdsIt)) {
            // Only the first search folder is named, though every one was tried.
            throw engine::DeviceError(engine::format("the game's assets are missing from {} (there is no {})",
                                                     backends.searchPaths.front(), name));
        }
    }
}

}  // namespace zivrel
