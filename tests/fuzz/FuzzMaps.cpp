// A map that is accepted is whole: every tile of every layer can be asked for, and so can those just outside.

#include <cmath>

#include "Fuzz.h"
#include "engine/effects/TileGrid.h"

using namespace engine;
using zivrel::fuzz::require;

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto grid = TileGrid::parse(zivrel::fuzz::beginInput(data, size));
    if (!grid) return 0;
    for (const TileLayer& layer : grid->layers) {
        require(std::ssize(layer.gids) == grid->columns * grid->rows, "a layer fills the map");
        for (int y = -1; y <= layer.rows; ++y) {
            for (int x = -1; x <= layer.columns; ++x) {
                const bool inside = x >= 0 && x < layer.columns && y >= 0 && y < layer.rows;
                require(layer.getTileGIDAt(Vec2(x, y)) == 0 || inside, "there is no tile outside the map");
                require(std::isfinite(layer.getPositionAt(Vec2(x, y)).length()), "a tile has a place");
            }
        }
    }
    return 0;
}
