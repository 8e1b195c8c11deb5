/*
 * Runs the desktop game: the command line is parsed first, then the application plays in a window
 * with a host that stands in for the phone's services.
 */
#include "core/AppDelegate.h"
#include "engine/backend/System.h"
#include "host/desktop/CommandLine.h"
#include "host/desktop/DesktopGame.h"
#include "host/desktop/DesktopHost.h"

using namespace zivrel;

int main(int argc, char** argv) {
    engine::prepareHeapForPictures();
    CommandLine commandLine("zivrel", "Zivrel: cast the heroine, hook a man and win him over.");
    commandLine.parser().footer("Saves go to $XDG_DATA_HOME/zivrel, or ~/.local/share/zivrel, unless told otherwise.");
    // A value means the run ends here, before any window opens, with that value as the exit code.
    if (const auto exitCode = commandLine.parse(argc, argv)) return *exitCode;

    return playInWindow(std::make_unique<AppDelegate>(), {commandLine.dataDir, commandLine.width}, [&] {
        installHost(std::make_shared<DesktopHost>(!commandLine.noServices, engine::openInBrowser));
    });
}
