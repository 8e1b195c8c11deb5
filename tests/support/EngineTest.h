#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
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

    void runFrame();
    void wait(double seconds);
    void tap(Vec2 point);

    /// Puts the finger down and moves it over `seconds`, without lifting it.
    void drag(Vec2 from, Vec2 to, double seconds = 0.2);

    /// Writes a PNG of one colour into `folder`.
    void writePicture(const std::string& name, int width, int height, Color color = color::kWhite) const;

    TempFolder folder;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kStartTime);
    std::unique_ptr<Engine> game;
    Scene* scene = nullptr;

    std::vector<std::string> missingAssets;
    std::vector<std::string> errors;
};

}  // namespace zivrel::test
