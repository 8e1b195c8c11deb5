#include "support/EngineTest.h"

#include <zlib.h>

#include "engine/backend/SdlImageDecoder.h"
#include "engine/scene/Director.h"
#include "support/Process.h"

namespace zivrel::test {
namespace {

std::string bigEndian(std::uint32_t number) {
    return {char(number >> 24), char(number >> 16), char(number >> 8), char(number)};
}

std::string pngChunk(const std::string& kind, const std::string& data) {
    const std::string body = kind + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

void EngineTest::start() {
    game.reset();
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    Backends backends{
        .searchPaths = {folder.path(), builtFile("assets")},
        .writablePath = folder.path(),
        .clock = clock,
        .seeds = [seed = 0u]() mutable { return ++seed; },
        .imageDecoder = std::make_shared<SdlImageDecoder>(),
        .onMissingAsset = [this](const std::string& name) { missingAssets.push_back(name); },
    };
    configure(backends);
    game = std::make_unique<Engine>(std::move(backends));
    scene = Scene::create();
    director().runWithScene(scene);
    runFrame();
}

void EngineTest::TearDown() {
    game.reset();
    setLogSink(nullptr);
    EXPECT_EQ(Object::aliveCount(), 0) << "objects outlived the engine";
}

void EngineTest::writePicture(const std::string& name, int width, int height, Color color) const {
    std::string rows;
    for (int y = 0; y < height; ++y) {
        rows += '\0';
        for (int x = 0; x < width; ++x) rows += {char(color.r), char(color.g), char(color.b), char(color.a)};
    }
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()), rows.size());
    packed.resize(size);

    const std::string eightBitRgba{8, 6, 0, 0, 0};
    folder.write(name, "\x89PNG\r\n\x1a\n" + pngChunk("IHDR", bigEndian(width) + bigEndian(height) + eightBitRgba) +
                           pngChunk("IDAT", packed) + pngChunk("IEND", ""));
}

}  // namespace zivrel::test
