/*
 * Wires the shared button press and writes point amounts.
 */
#include "core/Controls.h"

#include "core/AudioEngineVT.h"
#include "core/InitScene.h"
#include "engine/ui/Widget.h"
#include "toolkit/QJUtil.h"

namespace zivrel {

void onPress(Widget* button, std::function<void()> action) {
    button->onClick([action = std::move(action)] {
        // Looked up at each press, so the sound manager must exist by then.
        gam()->seButton();
        action();
    });
}

std::string pointsText(int points) {
    return QJUtil::convertCommaSeparatedNumber(points) + " pt";
}

}  // namespace zivrel
