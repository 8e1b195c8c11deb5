#include "engine/base/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

int alive = 0;

std::vector<Ref<Object>>& frameObjects() {
    static std::vector<Ref<Object>> objects;
    return objects;
}

}  // namespace

Object::Object() {
    ++alive;
}

Object::~Object() {
    --alive;
}

int Object::aliveCount() {
    return alive;
}

void Object::release() {
    if (--references_ > 0) return;
    // A destructor may briefly take a Ref to its own object; that must not start a second destruction.
    references_ = std::numeric_limits<int>::max() / 2;
    delete this;
}

void keepForFrame(Object* object) {
    frameObjects().emplace_back(object);
}

void releaseFrameObjects() {
    // Destructors may add to the list.
    while (!frameObjects().empty()) std::exchange(frameObjects(), {}).clear();
}

}  // namespace engine
