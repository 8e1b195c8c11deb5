/*
 * Assembles the game from an engine, a scripted host and recording devices, and can launch it
 * repeatedly. The renderer, audio device, data folder, seeds and log are made once and outlast
 * each engine, while launch makes a new engine and host. The engine gets callbacks that write into
 * the shared log. After quit there is no engine, so launch has to come before anything that draws.
 */
#include "driver/HeadlessGame.h"

#include "core/AppDelegate.h"
#include "driver/RecordingAudioDevice.h"
#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/PngWriter.h"
#include "engine/backend/System.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"

namespace zivrel::driver {

using namespace engine;

// The base reads the clock before the options are moved from; the members after options_ read the
// moved copy, so they have to be declared after it.
HeadlessGame::HeadlessGame(Options options)
    : Stepper(options.clock),
      options_(std::move(options)),
      dataFolder_(options_.dataDir),
      seeds_(options_.seed),
      renderer_(std::make_shared<OffscreenRenderer>()),
      audio_(std::make_shared<RecordingAudioDevice>(log_)) {
    launch();
}

HeadlessGame::~HeadlessGame() = default;

std::string HeadlessGame::music() const {
    return audio_->music();
}

void HeadlessGame::launch() {
    // The old engine goes before the new one is built, so that two never exist at once.
    engine_.reset();
    // Made before the engine, because its display settings give the height of the screen.
    auto application = std::make_unique<AppDelegate>();
    engine_ = std::make_unique<Engine>(backends(application->displaySettings().designResolution));
    host_ = std::make_shared<ScriptedHost>(log_, options_.services);
    // Installed before the launch, so that the game has its host from the start.
    installHost(host_);
    engine_->launch(std::move(application));
}

void HeadlessGame::quit() {
    // The engine is null after an earlier quit, which makes a second one harmless.
    if (engine_) engine_->enterBackground();
    engine_.reset();
}

Image HeadlessGame::picture() {
    return renderer_->renderToImage(engine_->draw(), color::kBlack);
}

bool HeadlessGame::shot(const std::string& path) {
    return writePng(path, picture());
}

int HeadlessGame::drawCalls() {
    // As the renderer counts them, though without uploading anything.
    const auto batches = engine_->draw().batchesInSight([](Texture& texture) { return texture.isOpaque(); });
    return static_cast<int>(batches.size());
}

Backends HeadlessGame::backends(Size designResolution) {
    Backends backends = systemBackends();
    backends.screenSize = {static_cast<float>(options_.width), designResolution.height};
    // Inserted at the front, in their given order, so that they are searched before the system's
    // own paths.
    backends.searchPaths.insert(backends.searchPaths.begin(), options_.assetFolders.begin(),
                                options_.assetFolders.end());
    backends.writablePath = dataFolder_.path();
    backends.locale = "ja";
    backends.clock = clock();
    // Draws from the one generator, so a relaunched game continues the sequence. The callbacks
    // hold this object's address; engine_ is the last member and is therefore destroyed before the
    // seeds and the log they use.
    backends.seeds = [this] { return seeds_(); };
    backends.renderer = renderer_;
    backends.audio = audio_;
    backends.messageBox = [this](const std::string& text, const std::string& title) {
        log_.record({Event::Kind::Message, text, {title}});
    };
    backends.onMissingAsset = [this](const std::string& name) { log_.record({Event::Kind::Missing, name}); };
    // Runs after every other assignment, so it can replace any of the devices.
    if (options_.equip) options_.equip(backends);
    return backends;
}

}  // namespace zivrel::driver
