#include "core/points/PointRecord.h"

#include "core/ParamLoader.h"

namespace zivrel {

std::optional<PointRecord> PointRecord::parse(std::string_view line) {
    const auto fields = ParamLoader::splitText(line, ',');
    if (fields.size() < 4 || fields[0].empty()) return std::nullopt;
    return PointRecord{fields[0], fields[1], fields[2], fields[3]};
}

std::string PointRecord::line() const {
    return format("{},{},{},{}", tag, time, packNumber, points);
}

}  // namespace zivrel
