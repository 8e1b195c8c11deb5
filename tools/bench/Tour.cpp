/*
 * Runs the game on the display's renderer and a working mixer, and condenses the frames of each
 * stop into figures. Until the title shows, startUp keeps the frames to real time; after that the
 * game clock moves by a fixed step a frame, however long the frame took. Both ways go through
 * runFrame, which does the measuring, and sumUp turns the frames gathered since the last stop into
 * one row.
 */
#include "bench/Tour.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "bench/Itinerary.h"
#include "bench/Measure.h"
#include "core/PresentInterval.h"
#include "driver/HeadlessGame.h"
#include "engine/backend/DeviceError.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/backend/PngWriter.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Texture.h"
#include "engine/scene/Director.h"
#include "support/TempFolder.h"
#include "toolkit/Prelude.h"

namespace zivrel::bench {

using namespace driver;

namespace {

constexpr double kFrameSeconds = 1 / Stepper::kFramesPerSecond;

/// At each stop, so that the 99th percentile has frames above it.
constexpr int kLeastFrames = 200;

// What runFrame measured, with times in seconds. The whole includes the logic, while the processor
// time is a separate count that can exceed the whole when several threads are busy.
struct Frame {
    double logic = 0;
    double whole = 0;
    double processor = 0;
    int drawCalls = 0;
    bool changesScene = false;
};

/// A device that decodes and mixes as usual, and plays to nobody.
std::shared_ptr<AudioDevice> openUnheardMixer() {
    ::setenv("SDL_AUDIODRIVER", "dummy", true);
    // SDL looks at the variable when its audio starts, so it has to be set before the device is
    // opened.
    auto device = openMixerAudioDevice();
    if (!device) throw DeviceError("can't open the sound mixer");
    return device;
}

/// As the window runs it: nothing waits for the workers.
Frame runFrame(Engine& engine, Display& display, const Player::Input& input) {
    // Asked here and once more after the frame, so that a frame in which a transition begins or
    // ends counts as part of it.
    Frame frame{.changesScene = director().isChangingScene()};
    const double processorBefore = processorSeconds();
    frame.whole = secondsFor([&] {
        const DrawList* list = nullptr;
        frame.logic = secondsFor([&] {
            input();
            engine.update();
            list = &engine.draw();
        });
        display.renderer()->render(*list);
        // As the renderer counts them: what a solid full-screen picture hides costs no call.
        frame.drawCalls =
            static_cast<int>(list->batchesInSight([](Texture& texture) { return texture.isOpaque(); }).size());
        display.present();
        engine.endFrame();
    });
    frame.processor = processorSeconds() - processorBefore;
    frame.changesScene |= director().isChangingScene();
    return frame;
}

void startUp(HeadlessGame& game, Display& display, TourFigures& figures) {
    Player([&](const Player::Input& input) {
        // The measured time includes the sleep, so the game clock advances by what the frame and
        // its pause really took, and only after the frame has run.
        game.clock()->advance(secondsFor([&] {
            const double busy = runFrame(game.engine(), display, input).whole;
            // Still zero only in the first frame; later ones leave it alone.
            if (figures.firstFrame == 0) figures.firstFrame = secondsSinceProcessStart();
            // A frame that overran gives a negative duration, for which the sleep returns at once.
            std::this_thread::sleep_for(std::chrono::duration<double>(kFrameSeconds - busy));
        }));
    }).waitFor(withPicture("logo_title_start.png"));
    figures.touchToStart = secondsSinceProcessStart();
}

StopFigures sumUp(std::string name, const std::vector<Frame>& frames) {
    StopFigures figures{std::move(name), static_cast<int>(frames.size())};
    std::vector<double> logic, whole, processor;
    for (const Frame& frame : frames) {
        figures.longestFrame = std::max(figures.longestFrame, frame.whole);
        figures.mostDrawCalls = std::max(figures.mostDrawCalls, frame.drawCalls);
        // Frames of a transition count for the two maxima above but not for the percentiles, which
        // therefore rest on fewer frames than the figure's frame count may suggest.
        if (frame.changesScene) continue;
        logic.push_back(frame.logic);
        whole.push_back(frame.whole);
        processor.push_back(frame.processor);
    }
    // The lists can't be empty here: takeTour runs frames until kLeastFrames of them lie outside
    // transitions.
    figures.logic99 = percentile(logic, 99);
    figures.wholeMedian = percentile(whole, 50);
    figures.whole99 = percentile(whole, 99);
    figures.processorMedian = percentile(processor, 50);
    return figures;
}

}  // namespace

TourFigures takeTour(Display& display, const std::string& shotFolder) {
    const test::TempFolder saves;
    // HeadlessGame calls this after filling in its own devices, so these two replace its renderer
    // and its recording audio device.
    const auto equip = [&](Backends& backends) {
        backends.renderer = display.renderer();
        backends.audio = openUnheardMixer();
    };
    HeadlessGame game({.dataDir = saves.path(), .width = static_cast<int>(display.size().width), .equip = equip});
    TourFigures figures;
    startUp(game, display, figures);
    fillSave();

    std::vector<Frame> frames;
    // A second player, since the first one's callback sleeps to keep real time and this one must
    // not.
    Player player([&](const Player::Input& input) {
        game.clock()->advance(kFrameSeconds);
        frames.push_back(runFrame(game.engine(), display, input));
    });
    for (const auto& [name, visit] : itinerary()) {
        game.clock()->shiftWall(SEC_PICKUPMONEY);  // The present is always ripe.
        // Cleared before the visit and not after it, so that the way to the stop is measured too.
        frames.clear();
        visit(player);
        if (!shotFolder.empty()) {
            player.wait(0.5);
            // Drawn between frames, so neither the drawing nor the writing of the file is timed.
            // The number is one more than the stops already summed up, so the first file begins
            // with 01.
            writePng(format("{}/{:02} {}.png", shotFolder, figures.stops.size() + 1, name),
                     display.renderer()->renderToImage(game.engine().draw(), color::kBlack));
        }
        while (std::ranges::count(frames, false, &Frame::changesScene) < kLeastFrames) player.wait(kFrameSeconds);
        figures.stops.push_back(sumUp(name, frames));
    }
    figures.peakMegabytes = peakMegabytes();
    return figures;
}

}  // namespace zivrel::bench
