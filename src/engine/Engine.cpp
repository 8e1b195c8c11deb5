/*
 * Runs the one engine of the process: it fills in devices the host left out, owns the shared
 * services and turns the host's calls into frames. In a frame, update delivers posted letters and
 * then advances the scheduler and the scenes, draw fills the draw list, and endFrame releases the
 * frame's objects. The free functions at the end read from the running engine, so they need one to
 * exist.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <random>

#include "engine/backend/SilentAudioDevice.h"
#include "engine/backend/SilentFontEngine.h"
#include "engine/backend/SilentHttpTransport.h"
#include "engine/backend/SilentRenderer.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Mailbox.h"
#include "engine/graphics/DrawList.h"
#include "engine/input/EventBus.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

Engine* running = nullptr;

// Fills only the empty slots. The constructor reads the clock from the result at once, so that one
// must never stay null.
Backends withDefaults(Backends backends) {
    if (!backends.clock) backends.clock = std::make_shared<SystemClock>();
    if (!backends.seeds) backends.seeds = [] { return std::random_device()(); };
    if (!backends.renderer) backends.renderer = std::make_shared<SilentRenderer>();
    if (!backends.audio) backends.audio = std::make_shared<SilentAudioDevice>();
    if (!backends.http) backends.http = std::make_shared<SilentHttpTransport>();
    if (!backends.fonts) backends.fonts = std::make_shared<SilentFontEngine>();
    return backends;
}

}  // namespace

Engine::Engine(Backends backends)
    : backends_(withDefaults(std::move(backends))),
      mailbox_(std::make_unique<Mailbox>()),
      drawList_(std::make_unique<DrawList>()),
      lastFrameAt_(backends_.clock->steadySeconds()) {
    assert(!running);
    running = this;
    // Made first so that they outlive everything that holds a node.
    shared<Scheduler>();
    shared<EventBus>();
    shared<TouchDispatcher>();
    shared<Director>();
}

Engine::~Engine() {
    // Touches and scenes let go first, then the draw list and the application. The running pointer
    // is cleared last, so that destructors can still reach the engine through current().
    touches().forget();
    director().clear();
    drawList_.reset();
    application_.reset();
    releaseFrameObjects();
    while (!shared_.empty()) {
        // Services go from the newest to the oldest. Each leaves the list before it is destroyed,
        // so findShared can't return one that is half gone, and objects it released are freed
        // while the older services still stand.
        auto last = std::move(shared_.back().instance);
        shared_.pop_back();
        last.reset();
        releaseFrameObjects();
    }
    running = nullptr;
}

Engine& Engine::current() {
    assert(running);
    return *running;
}

bool Engine::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    // Must precede the launch call, which runs the first scene and may already ask for the visible
    // size.
    director().setDesignHeight(application_->displaySettings().designResolution.height);
    return application_->applicationDidFinishLaunching();
}

void Engine::enterBackground() {
    // A repeated call does nothing, so the application hears of each change once; enterForeground
    // likewise ignores a call with no background before it.
    if (std::exchange(inBackground_, true)) return;
    touches().cancel();
    if (application_) application_->applicationDidEnterBackground();
}

void Engine::enterForeground() {
    if (!std::exchange(inBackground_, false)) return;
    // Otherwise the time spent in the background would count towards the next frame.
    lastFrameAt_ = backends_.clock->steadySeconds();
    if (application_) application_->applicationWillEnterForeground();
}

void Engine::update() {
    const double now = backends_.clock->steadySeconds();
    // The exchange stores the new time and yields the previous one. After a stall only
    // kMaxFrameSeconds are played, and the rest is dropped, not caught up.
    const double seconds = std::min(now - std::exchange(lastFrameAt_, now), kMaxFrameSeconds);
    Director& scenes = director();
    // The time was already taken above, so a pause doesn't come out as one long frame afterwards.
    // Letters wait in the mailbox meanwhile.
    if (!scenes.isAnimating()) return;
    mailbox_->deliver();
    shared<Scheduler>().advance(seconds);
    scenes.advance(seconds);
}

const DrawList& Engine::draw() {
    // The same list is refilled each time, so what the caller got from the last draw is
    // overwritten here.
    drawList_->reset(visibleSize());
    director().draw(*drawList_);
    shared<GlyphAtlas>().workAhead();
    return *drawList_;
}

void Engine::endFrame() {
    releaseFrameObjects();
}

void Engine::awaitWorkers() {
    mailbox_->awaitReplies();
}

void Engine::post(std::function<void()> letter) {
    mailbox_->post(std::move(letter));
}

void* Engine::findShared(std::type_index type) const {
    // Yields null for a type that has no instance yet.
    const auto found = std::ranges::find(shared_, type, &Shared::type);
    return found != shared_.end() ? found->instance.get() : nullptr;
}

double wallSeconds() {
    return Engine::current().backends().clock->wallSeconds();
}

std::tm calendar() {
    return Engine::current().backends().clock->calendar();
}

std::uint32_t newSeed() {
    return Engine::current().backends().seeds();
}

void reportMissingAsset(const std::string& name) {
    logError("asset not found: {}", name);
    if (const auto& listener = Engine::current().backends().onMissingAsset) listener(name);
}

}  // namespace engine
