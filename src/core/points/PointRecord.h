#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zivrel {

/// One movement of paid points, as it waits in the saved queue: a line of four fields between commas.
struct PointRecord {
    /// Tells the record from the others; never sent.
    std::string tag;
    std::string time;

    /// The point pack that was bought, from 1; 0 for a spend.
    std::string packNumber;

    /// Negative for a spend.
    std::string points;

    /// Nothing for a line with fewer fields, or with one not of its shape: the tag digits, the time
    /// "YYYY-MM-DD HH:MM:SS", the pack number and the points integers. Further fields are ignored.
    static std::optional<PointRecord> parse(std::string_view line);

    std::string line() const;
};

}  // namespace zivrel
