#pragma once

#include <ctime>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/Application.h"
#include "engine/Backends.h"

namespace engine {

class DrawList;
class Mailbox;

/// One run of a game. A host makes it, launches the application, and then in every frame feeds it input (through
/// `touches()` and `director()`), and calls `update`, `draw` if it wants a picture, and `endFrame`.
/// There is one at a time; a process may run several one after another.
class Engine {
public:
    static constexpr double kMaxFrameSeconds = 0.1;

    explicit Engine(Backends backends);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& current();

    bool launch(std::unique_ptr<Application> application);
    void enterBackground();
    void enterForeground();

    /// Worker results, timers and actions, scene switch. Does nothing while the director's animation is stopped.
    void update();

    /// Fills the draw list with this frame, for the host to hand to its renderer.
    const DrawList& draw();

    /// Releases what was created in this frame and not kept.
    void endFrame();

    /// Blocks until every worker has finished the jobs it has, so that the next frame delivers their results.
    void awaitWorkers();

    /// Runs `letter` on the main thread in the next frame. May be called from any thread.
    void post(std::function<void()> letter);

    const Backends& backends() const { return backends_; }
    Mailbox& mailbox() { return *mailbox_; }

    /// The one `T` of this run, default-constructed on first use. They are destroyed after all scenes, last made
    /// first. This is the place for whatever would otherwise be a static.
    template <class T>
    T& shared() {
        if (void* found = findShared(typeid(T))) return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        shared_.push_back({typeid(T), made});
        return *made;
    }

private:
    struct Shared {
        std::type_index type;
        std::shared_ptr<void> instance;
    };

    void* findShared(std::type_index type) const;

    Backends backends_;
    std::unique_ptr<Mailbox> mailbox_;
    std::unique_ptr<DrawList> drawList_;
    std::vector<Shared> shared_;
    std::unique_ptr<Application> application_;
    double lastFrameAt_ = 0;
    bool inBackground_ = false;
};

/// Seconds since the Unix epoch on the engine's clock.
double wallSeconds();

/// The present date and time of day on the engine's clock, in its zone.
std::tm calendar();

/// A fresh seed for a random engine.
std::uint32_t newSeed();

/// Logs that an asset was not found, and tells the host.
void reportMissingAsset(const std::string& name);

}  // namespace engine
