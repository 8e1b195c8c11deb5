/*
 * Hands the notice to the host's own message box if the backends have one, and otherwise opens the
 * engine's dialog with a single choice.
 */
#include "engine/ui/MessageBox.h"

#include "engine/Engine.h"
#include "engine/ui/Dialog.h"

namespace engine {

void showMessageBox(const std::string& text, const std::string& title) {
    if (const auto& hostsOwn = Engine::current().backends().messageBox) return hostsOwn(text, title);
    Dialog::show({.title = title, .text = text, .choices = {{.title = "OK", .preferred = true}}});
}

}  // namespace engine
