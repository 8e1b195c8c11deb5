/*
 * Plays a test tone through the real mixer and judges the samples that SDL writes to a file. Two
 * clocks are at work: the mixer runs on its own in real time, while finish callbacks need frames
 * to be run, so the helpers poll until enough was written or a sound has ended. configure() sets
 * SDL up for each start, which is why a test that wants another driver has to choose it before
 * start().
 */
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/backend/MixerAudioDevice.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"
#include "support/Process.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Samples = std::vector<std::int16_t>;

constexpr const char* kTone = "tone.mp3";
constexpr std::size_t kToneSamples = 11000 * 2;
constexpr int kTonePeak = 16384;

/// What may have been mixed before a call and be written after it.
constexpr std::size_t kSamplesUnderWay = 8192;

// Takes the highest sample, not the largest magnitude, which is enough for a tone that swings
// evenly around zero. The samples must not be empty.
int peak(const Samples& samples) {
    return std::ranges::max(samples);
}

/// The real mixer, with SDL writing the mix to a file in place of a sound card.
class AudioTest : public EngineTest {
protected:
    void configure(Backends& backends) override {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::setenv("SDL_DISKAUDIOFILE", folder.path("mix").c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "2", 1);
        backends.searchPaths.push_back(builtFile("test-data"));
        // Has to follow the setenv calls, since SDL looks at these variables when it opens the
        // audio.
        backends.audio = openMixerAudioDevice();
    }

    /// The next samples to be heard.
    Samples listen(std::size_t count = kToneSamples) {
        const auto mixed = [&] { return std::filesystem::file_size(folder.path("mix")) / sizeof(std::int16_t); };
        // Skips samples that may still carry the state before the caller's last change, so a
        // volume or pause just set holds for everything returned.
        const std::size_t first = mixed() + kSamplesUnderWay;
        if (!eventually([&] { return mixed() >= first + count; })) throw std::runtime_error("the mixer stands still");
        Samples samples(count);
        // first counts 16-bit samples, hence the doubling for a byte offset; at() throws if the
        // file turns out shorter than that.
        std::memcpy(samples.data(), &readFile(folder.path("mix")).bytes.at(first * 2), count * 2);
        return samples;
    }

    int playAndWatch(bool loop) {
        const int id = audioEngine().play(kTone, loop);
        audioEngine().setFinishCallback(id,
                                        [this](int id, const std::string& file) { finished.emplace_back(id, file); });
        return id;
    }

    void awaitFinish() {
        // A timeout fails the test but leaves only this helper, so the caller carries on with an
        // empty list.
        ASSERT_TRUE(eventually([&] {
            runFrame();
            return !finished.empty();
        }));
    }

    const char* driver = "disk";
    std::vector<std::pair<int, std::string>> finished;
};

TEST_F(AudioTest, ALoopHasNoGap) {
    audioEngine().play(kTone, true);
    int quietFor = 0;
    int longestQuiet = 0;
    // Four lengths of the tone take in several passes from its end to its start, where a gap would
    // show as a long run below a tenth of the peak.
    for (const int sample : listen(4 * kToneSamples)) {
        quietFor = std::abs(sample) < kTonePeak / 10 ? quietFor + 1 : 0;
        longestQuiet = std::max(longestQuiet, quietFor);
    }
    EXPECT_LT(longestQuiet, 20) << "longer than the sine's own passage through zero";
}

TEST_F(AudioTest, VolumePauseAndStopAreHeardStreamedOrNot) {
    // The second loop finds the stream taken, and so is mixed as an effect is.
    const int streamed = audioEngine().play(kTone, true, 0);
    const int decoded = audioEngine().play(kTone, true, 0);
    EXPECT_EQ(peak(listen()), 0);
    // One sound is turned up at a time while the other is silent or stopped, so each peak belongs
    // to a single sound.
    for (const int id : {streamed, decoded}) {
        audioEngine().setVolume(id, 0.5f);
        EXPECT_NEAR(peak(listen()), kTonePeak / 2, kTonePeak / 8);
        audioEngine().pause(id);
        EXPECT_EQ(peak(listen()), 0);
        audioEngine().resume(id);
        // Volumes above 1 are cut to 1, so the peak is that of the file itself and not seven times
        // as high.
        audioEngine().setVolume(id, 7);
        EXPECT_EQ(audioEngine().getVolume(id), 1);
        EXPECT_NEAR(peak(listen()), kTonePeak, kTonePeak / 4);
        audioEngine().stop(id);
        EXPECT_EQ(peak(listen()), 0);
    }
}

TEST_F(AudioTest, OnlyASoundThatPlaysToItsEndReportsItWithOrWithoutADevice) {
    for (const char* name : {"disk", "no-such-driver"}) {
        driver = name;
        start();
        // The list belongs to the fixture and outlives start(), so the first round's entry would
        // otherwise end the second wait at once.
        finished.clear();
        const int stopped = playAndWatch(false);
        audioEngine().stop(stopped);
        playAndWatch(true);
        const int played = playAndWatch(false);
        audioEngine().stop(stopped);  // Its channel is another's by now.
        awaitFinish();
        EXPECT_THAT(finished, ElementsAre(Pair(played, kTone))) << name;
        EXPECT_THAT(errors, testing::IsEmpty());
    }
}

TEST_F(AudioTest, AMissingOrMalformedFileIsReportedAndMusicStillPlays) {
    folder.write("noise.mp3", "no sound at all");
    EXPECT_EQ(audioEngine().play("absent.mp3"), AudioEngine::kInvalidId);
    EXPECT_EQ(audioEngine().play("noise.mp3"), AudioEngine::kInvalidId);
    EXPECT_EQ(audioEngine().play("noise.mp3", true), AudioEngine::kInvalidId);
    // A malformed file exists and so is not missing; it counts only among the three errors, one
    // for each failed play().
    EXPECT_THAT(missingAssets, ElementsAre("absent.mp3"));
    EXPECT_EQ(errors.size(), 3);

    audioEngine().play(kTone, true);
    EXPECT_GT(peak(listen()), 0);
}

}  // namespace
}  // namespace zivrel::test
