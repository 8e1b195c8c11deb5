#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "driver/Stepper.h"
#include "engine/Engine.h"
#include "support/TempFolder.h"
#include "toolkit/Prelude.h"

namespace zivrel::test {

/// An engine without a game: one empty scene of 640 x 1136 on a clock that moves only when told.
/// Assets are looked for in `folder` first, then among the shipped ones.
class EngineTest : public testing::Test {
protected:
    static constexpr double kStartTime = 1'800'000'000;

    void SetUp() override { start(); }
    void TearDown() override;

    /// A chance to plug in real devices.
    virtual void configure(Backends&) {}

    /// Ends the running engine, if any, and starts another on the same folder and clock.
    void start();

    void runFrame() { stepper.runFrame(); }
    void wait(double seconds) { stepper.wait(seconds); }
    void tap(Vec2 point) { stepper.tap(point); }

    /// Puts the finger down and moves it over `seconds`, without lifting it.
    void drag(Vec2 from, Vec2 to, double seconds = 0.2) { stepper.drag(from, to, seconds); }

    /// Writes a PNG of one colour into `folder`.
    void writePicture(const std::string& name, int width, int height, Color color = color::kWhite) const;

    TempFolder folder;
    driver::Stepper stepper{kStartTime};
    std::shared_ptr<ManualClock> clock = stepper.clock();
    std::unique_ptr<Engine> game;
    Scene* scene = nullptr;

    std::vector<std::string> missingAssets;
    std::vector<std::string> errors;
};

}  // namespace zivrel::test
