#pragma once

#include <memory>

#include "toolkit/Prelude.h"

namespace zivrel {

/// The game's shared source of random numbers, with optional numbered streams that leave it undisturbed.
/// A range whose upper end is not above its lower end gives the lower end.
class QJRandom : public Creatable<QJRandom, Node> {
public:
    QJRandom();
    ~QJRandom() override;
    bool init() override;

    /// Both ends included.
    int randomIntAtOnce(int min, int max);

    /// `max` excluded.
    float randomFloatAtOnce(float min, float max);
    bool randomBernoulliAtOnce(float probability);

    /// The list must not be empty.
    Value getRandomFromValueVector(const ValueVector& values);
    std::string getRandomFromVectorString(const std::vector<std::string>& texts);

    /// Each adds a stream and gives its index among the streams of its kind.
    int addIntRandom(int min, int max);
    int addFloatRandom(float min, float max);
    int addBernoulliRandom(float probability);

    int randomInt(int index) { return intStreams_.at(index)(); }
    float randomFloat(int index) { return floatStreams_.at(index)(); }
    bool randomBernoulli(int index) { return boolStreams_.at(index)(); }

private:
    struct Source;  // Keeps <random> out of every screen.

    std::unique_ptr<Source> source_;
    std::vector<std::function<int()>> intStreams_;
    std::vector<std::function<float()>> floatStreams_;
    std::vector<std::function<bool()>> boolStreams_;
};

}  // namespace zivrel
