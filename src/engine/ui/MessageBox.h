#pragma once

#include <string>

namespace engine {

/// Shows a notice with an OK button over the game, unless the host takes such notices itself. It is modal to touches;
/// the call returns at once and frames go on.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace engine
