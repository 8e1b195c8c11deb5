#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class AudioDevice;
class Clock;
class FontEngine;
class HttpTransport;
class ImageDecoder;
class Renderer;

/// Everything the engine needs of the world outside, as its host provides it. A device that is left empty is
/// replaced by its silent twin, but for the image decoder: without one every picture is the placeholder. Clock and
/// seeds default to the system's.
struct Backends {
    /// The screen's shape, in any unit.
    Size screenSize{640, 1136};

    /// Folders searched for assets, in order.
    std::vector<std::string> searchPaths;

    /// The folder for saves. It must exist.
    std::string writablePath;

    /// The device's language, such as "ja", "en-GB" or "zh-Hant-TW".
    std::string locale = "en";

    std::shared_ptr<Clock> clock;
    std::function<std::uint32_t()> seeds;

    std::shared_ptr<Renderer> renderer;
    std::shared_ptr<ImageDecoder> imageDecoder;
    std::shared_ptr<FontEngine> fonts;
    std::shared_ptr<AudioDevice> audio;
    std::shared_ptr<HttpTransport> http;

    /// Takes a message box's text and title in place of the drawn box.
    std::function<void(const std::string& text, const std::string& title)> messageBox;

    /// Hears of every asset that was needed and not found.
    std::function<void(const std::string& name)> onMissingAsset;
};

}  // namespace engine
