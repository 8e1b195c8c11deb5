/*
 * Wraps one generator type that guards its ranges, used once as the shared source and once more
 * inside each numbered stream. The list pickers draw from the shared source; a stream keeps its
 * own generator and its fixed range in a closure.
 */
#include "toolkit/QJRandom.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Engine.h"

namespace zivrel {

struct QJRandom::Source {
    std::mt19937 twister;

    static Source seeded() { return {std::mt19937(newSeed())}; }

    // The standard distribution requires `min <= max`, so a reversed range never reaches it.
    int integer(int min, int max) { return max > min ? std::uniform_int_distribution(min, max)(twister) : min; }

    float real(float min, float max) {
        // Written as a negation so that a NaN bound also returns `min`.
        if (!(max > min)) return min;
        // Rounding can land the distribution on its upper end.
        return std::min(std::uniform_real_distribution(min, max)(twister), std::nextafter(max, min));
    }

    // The distribution accepts only 0 to 1; a probability of 1.5 counts as 1.
    bool chance(double probability) { return std::bernoulli_distribution(std::clamp(probability, 0.0, 1.0))(twister); }
};

namespace {

template <class Streams, class Stream>
int addStream(Streams& streams, Stream stream) {
    streams.emplace_back(std::move(stream));
    // Each kind counts for itself: the first int stream and the first float stream both get 0.
    return static_cast<int>(streams.size()) - 1;
}

}  // namespace

QJRandom::QJRandom() : source_(std::make_unique<Source>()) {}

QJRandom::~QJRandom() = default;

// Until this runs, the twister has its default seed and gives the same sequence every time.
bool QJRandom::init() {
    *source_ = Source::seeded();
    return true;
}

int QJRandom::randomIntAtOnce(int min, int max) {
    return source_->integer(min, max);
}

float QJRandom::randomFloatAtOnce(float min, float max) {
    return source_->real(min, max);
}

bool QJRandom::randomBernoulliAtOnce(float probability) {
    return source_->chance(probability);
}

Value QJRandom::getRandomFromValueVector(const ValueVector& values) {
    // An empty list asks for the range 0 to -1, gets 0, and `at` throws.
    return values.at(randomIntAtOnce(0, static_cast<int>(values.size()) - 1));
}

std::string QJRandom::getRandomFromVectorString(const std::vector<std::string>& texts) {
    return texts.at(randomIntAtOnce(0, static_cast<int>(texts.size()) - 1));
}

int QJRandom::addIntRandom(int min, int max) {
    return addStream(intStreams_, [=, source = Source::seeded()]() mutable { return source.integer(min, max); });
}

int QJRandom::addFloatRandom(float min, float max) {
    return addStream(floatStreams_, [=, source = Source::seeded()]() mutable { return source.real(min, max); });
}

int QJRandom::addBernoulliRandom(float probability) {
    return addStream(boolStreams_, [=, source = Source::seeded()]() mutable { return source.chance(probability); });
}

}  // namespace zivrel
