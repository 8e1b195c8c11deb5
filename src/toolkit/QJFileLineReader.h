#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zivrel {

/// The lines of a text asset; none when it is missing, which is for the caller to report.
std::vector<std::string> QJFileLineReader(const std::string& fileName);

/// Lines end with LF or CR LF. A backslash followed by "n" stands for a line feed within a line.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace zivrel
