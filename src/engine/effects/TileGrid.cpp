/*
 * Reads an isometric map from XML into plain layers of tile ids and finds tiles and their places
 * in them. Parsing is all or nothing: one layer with another encoding, a bad number or the wrong
 * count of ids refuses the map. Each layer carries its own copy of the grid's measures, so its
 * lookups need no map.
 */
#include "engine/effects/TileGrid.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

/// Of the map in tiles, and of a tile in pixels.
constexpr int kLongestSide = 4096;

/// The top bits of a stored id say how the tile is flipped.
constexpr std::uint32_t kGidMask = 0x0FFFFFFF;

/// 0 unless the attribute is a plausible length.
int side(const pugi::xml_node& element, const char* attribute) {
    const int length = element.attribute(attribute).as_int();
    return length > 0 && length <= kLongestSide ? length : 0;
}

std::optional<std::vector<std::uint32_t>> parseGids(std::string_view csv) {
    // When only blanks are left the search gives npos, which the minimum turns into the whole
    // rest.
    const auto skipBlanks = [&] { csv.remove_prefix(std::min(csv.find_first_not_of(" \t\r\n"), csv.size())); };
    std::vector<std::uint32_t> gids;
    while (true) {
        skipBlanks();
        std::uint32_t stored = 0;
        const auto [end, error] = std::from_chars(csv.data(), csv.data() + csv.size(), stored);
        // Also refuses an empty list, a comma at the end and a number too large for 32 bits.
        if (error != std::errc()) return std::nullopt;
        gids.push_back(stored & kGidMask);

        csv.remove_prefix(end - csv.data());
        skipBlanks();
        if (csv.empty()) return gids;
        if (!csv.starts_with(',')) return std::nullopt;
        csv.remove_prefix(1);
    }
}

}  // namespace

std::uint32_t TileLayer::getTileGIDAt(Vec2 tile) const {
    // Written as a negation so that NaN coordinates count as outside as well.
    if (!(tile.x >= 0 && tile.x < columns && tile.y >= 0 && tile.y < rows)) return 0;
    // Fractions are cut off: in a grid of 10 columns, (2.7, 1.2) reads entry 1 * 10 + 2 = 12.
    return gids[static_cast<int>(tile.y) * columns + static_cast<int>(tile.x)];
}

Vec2 TileLayer::getPositionAt(Vec2 tile) const {
    // With 4 columns, 3 rows and tiles of 64 by 32, tile (0, 0) lies at (64, 80) and the last one,
    // (3, 2), at (96, 0).
    return {tileSize.width / 2 * (rows + tile.x - tile.y - 1),
            tileSize.height / 2 * (columns + rows - tile.x - tile.y - 2)};
}

std::optional<TileGrid> TileGrid::parse(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    const pugi::xml_node map = document.child("map");
    if (map.attribute("orientation").value() != std::string_view("isometric")) return std::nullopt;

    TileGrid grid{
        .columns = side(map, "width"),
        .rows = side(map, "height"),
        .tileSize = {static_cast<float>(side(map, "tilewidth")), static_cast<float>(side(map, "tileheight"))},
    };
    if (grid.columns == 0 || grid.rows == 0 || Rect::of(grid.tileSize).isEmpty()) return std::nullopt;

    for (const pugi::xml_node layer : map.children("layer")) {
        const pugi::xml_node data = layer.child("data");
        if (data.attribute("encoding").value() != std::string_view("csv")) return std::nullopt;
        auto gids = parseGids(data.child_value());
        // The limit on the sides keeps this product within an int.
        if (!gids || std::ssize(*gids) != grid.columns * grid.rows) return std::nullopt;
        grid.layers.push_back(
            {layer.attribute("name").value(), grid.columns, grid.rows, grid.tileSize, std::move(*gids)});
    }
    return grid;
}

}  // namespace engine
