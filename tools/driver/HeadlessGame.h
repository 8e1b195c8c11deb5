#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "driver/EventLog.h"
#include "driver/ScriptedHost.h"
#include "driver/Stepper.h"
#include "engine/Engine.h"
#include "engine/backend/DataFolder.h"
#include "engine/graphics/Image.h"

namespace zivrel::driver {

class RecordingAudioDevice;

/// The real game without window or sound device, on a clock that moves only when told. The same options, saves and
/// calls give the same game. Destroying it is like killing the process; `quit` is the orderly way.
class HeadlessGame : public Stepper {
public:
    struct Options {
        std::string dataDir;
        std::uint32_t seed = 1;
        int width = 640;

        /// The wall clock at the start, in seconds since the Unix epoch.
        double clock = 1'800'000'000;

        /// Whether the store and the videos answer.
        bool services = true;

        /// Searched before the shipped assets.
        std::vector<std::string> assetFolders;

        /// Has the last word on the devices, at each launch.
        std::function<void(engine::Backends&)> equip;
    };

    /// Launches the game; no frame has run yet. Throws `DeviceError` when the data folder can't be had.
    explicit HeadlessGame(Options options);
    ~HeadlessGame();

    engine::Engine& engine() { return *engine_; }
    EventLog& log() { return log_; }

    /// The store and the ads: `host().endPurchase(IAP_RTN_SUCCESS)`, `host().endVideo(true)`.
    ScriptedHost& host() { return *host_; }

    /// The file of the music that would be heard now; empty in silence.
    std::string music() const;

    /// Launches the game again on the same data folder, while the clock and the seeds go on. A game that is still
    /// running is killed first, without a chance to save.
    void launch();

    /// Goes to the background, as a closing window does, and ends.
    void quit();

    /// Draws the frame, one pixel a point. Throws `DeviceError` on a machine without OpenGL ES 3.
    engine::Image picture();

    /// Writes that picture to a PNG file; false when it can't.
    bool shot(const std::string& path);

    /// How many draw calls this frame would take.
    int drawCalls();

private:
    engine::Backends backends(engine::Size designResolution);

    Options options_;
    engine::DataFolder dataFolder_;
    std::mt19937 seeds_;
    EventLog log_;
    std::shared_ptr<engine::Renderer> renderer_;
    std::shared_ptr<RecordingAudioDevice> audio_;
    std::shared_ptr<ScriptedHost> host_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace zivrel::driver
