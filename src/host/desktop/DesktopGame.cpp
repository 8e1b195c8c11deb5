/*
 * Brings up the desktop game step by step: gather the backends, check the assets, choose the save
 * folder, open the window, then build and launch the engine. A `DeviceError` from any of these, or
 * from play itself, becomes a log line and a failure code; other exceptions pass through.
 */
#include "host/desktop/DesktopGame.h"

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/backend/DataFolder.h"
#include "engine/backend/DeviceError.h"
#include "engine/backend/GameWindow.h"
#include "engine/backend/System.h"
#include "engine/base/Log.h"
#include "host/desktop/RequiredAssets.h"

namespace zivrel {

using namespace engine;

int playInWindow(std::unique_ptr<Application> application, const DesktopSettings& settings,
                 const std::function<void()>& beforeLaunch) {
    try {
        Backends backends = systemBackends();
        checkRequiredAssets(backends);
        const DataFolder dataFolder(settings.dataDir.empty() ? userDataFolder("zivrel") : settings.dataDir);
        backends.writablePath = dataFolder.path();
        GameWindow window(application->displaySettings(), static_cast<float>(settings.width));
        window.equip(backends);

        // The window is declared before the engine, so the engine is destroyed first, while the
        // window still exists. The backends must be complete here, as they are moved away.
        Engine engine(std::move(backends));
        beforeLaunch();
        if (!engine.launch(std::move(application))) throw DeviceError("the game could not be launched");
        window.run(engine);
        return EXIT_SUCCESS;
    } catch (const DeviceError& error) {
        logError("{}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace zivrel
