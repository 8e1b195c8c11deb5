// Takes libFuzzer's place where there is none: feeds a target every file of a folder, whole and damaged at random.

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>
#include <vector>

#include "Fuzz.h"
#include "engine/io/Files.h"

namespace {

constexpr int kDamagedInputs = 400;

void feed(const std::string& input) {
    // Without the string's closing zero, so that reading one byte too far is caught.
    const std::vector<std::uint8_t> bytes(input.begin(), input.end());
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

/// Replaces a few bytes with nothing, a random byte, a piece from elsewhere or an awkward number.
std::string damaged(std::string input, std::mt19937& random) {
    const auto anywhere = [&] { return random() % (input.size() + 1); };
    const std::string patches[] = {"", std::string(1, static_cast<char>(random())), input.substr(anywhere(), 40), "-1",
                                   "99999999999999999999"};
    const std::size_t at = anywhere();
    const std::size_t length = random() % 4;
    return input.replace(at, length, patches[random() % std::size(patches)]);
}

}  // namespace

int main(int count, char** arguments) {
    using zivrel::fuzz::require;
    require(count == 2, "the one argument is a folder of inputs");
    const std::filesystem::directory_iterator folder(arguments[1]);
    std::vector<std::string> seeds;
    for (const auto& file : std::set<std::filesystem::path>(begin(folder), end(folder))) {
        seeds.push_back(engine::readFile(file).bytes);
    }
    require(!seeds.empty(), "there are inputs");

    std::ranges::for_each(seeds, feed);
    std::mt19937 random;
    for (int index = 0; index < kDamagedInputs; ++index) feed(damaged(seeds[index % seeds.size()], random));
}
