/*
 * Cuts text into lines by eating a view from the front; a missing asset enters as empty text and
 * yields no lines.
 */
#include "toolkit/QJFileLineReader.h"

#include <algorithm>

#include "engine/io/Files.h"

namespace zivrel {

std::vector<std::string> QJFileLineReader(const std::string& fileName) {
    const auto path = engine::findAsset(fileName);
    return splitLines(path ? engine::readFile(*path).bytes : "");
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        std::string& line = lines.emplace_back(text.substr(0, text.find('\n')));
        // Needs the raw length, so it precedes the edits below; the cap covers a last line without
        // a line feed.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        if (line.ends_with('\r')) line.pop_back();
        for (auto at = line.find("\\n"); at != std::string::npos; at = line.find("\\n", at + 1)) {
            line.replace(at, 2, "\n");
        }
    }
    return lines;
}

}  // namespace zivrel
