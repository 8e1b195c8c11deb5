#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What a reader sees of a web page in UTF-8: its text, with a line for each block, and without head, scripts, styles
/// and comments. Any input is accepted.
std::string textOfHtml(std::string_view html);

}  // namespace engine
