// Every table's reader gets the same bytes. Since an id is a line number, none of them may skip a line.

#include <algorithm>
#include <cmath>

#include "Fuzz.h"
#include "core/ParamLoader.h"

using namespace zivrel;
using fuzz::require;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view table = fuzz::beginInput(data, size);
    const std::size_t lines = std::ranges::count(table, '\n') + (!table.empty() && !table.ends_with('\n'));
    for (const std::size_t records : {ParamLoader::parseCostumes(table).size(), ParamLoader::parseSkills(table).size(),
                                      ParamLoader::parseStages(table).size(), ParamLoader::parseEnemies(table).size(),
                                      ParamLoader::parseMissions(table).size()}) {
        require(records == lines, "there is a record for each line");
    }
    for (const MAP_OBJECT_PARAM& object : ParamLoader::parseMapObjects(table, 1, 1)) {
        require(std::isfinite(object.anchorX) && std::isfinite(object.anchorY), "an anchor is a finite number");
    }
    return 0;
}
