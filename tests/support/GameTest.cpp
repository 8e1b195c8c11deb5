#include "support/GameTest.h"

#include <stdexcept>

#include "core/InitScene.h"
#include "core/save/GameDM.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace zivrel::test {
namespace {

constexpr int kTutorials = 6;
constexpr int kGuides = 2;

[[noreturn]] void giveUp(const std::string& reason) {
    throw std::runtime_error(reason + "; the screen holds:" + listScreen());
}

std::vector<std::string> collect(const Query& query, std::optional<std::string> NodeDescription::*field) {
    std::vector<std::string> found;
    for (const NodeView& view : findAll(query)) {
        if (view.*field) found.push_back(*(view.*field));
    }
    return found;
}

}  // namespace

GameTest::GameTest() : options{.dataDir = dataFolder.path()} {
    setLogSink([this](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
}

void GameTest::TearDown() {
    forgetEvents();
    game.reset();
    setLogSink(nullptr);
    EXPECT_EQ(Object::aliveCount(), 0) << "objects outlived the game";
}

void GameTest::seed(const std::function<void(GameDM&)>& change) {
    start();
    change(*gdm());
    gdm()->saveDataAll();
    quit();
    forgetEvents();
}

const Label* GameTest::overlayLabel(const std::string& start) {
    const std::function<const Label*(const Node&)> search = [&](const Node& node) -> const Label* {
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && label->getString().starts_with(start)) return label;
        for (const auto& child : node.getChildren()) {
            if (const Label* found = search(*child)) return found;
        }
        return nullptr;
    };
    return search(director().overlay());
}

void GameTest::skipTutorials(GameDM& save) {
    for (int tutorial = 1; tutorial <= kTutorials; ++tutorial) save.setTutorialShow(tutorial, true);
    for (int guide = 1; guide <= kGuides; ++guide) save.setTutorialGuide(guide, true);
}

void GameTest::start() {
    if (game) {
        game->launch();
    } else {
        game = std::make_unique<HeadlessGame>(options);
    }
    const auto hasLoaded = [] {
        const auto* root = dynamic_cast<InitScene*>(director().getRunningScene());
        return root && root->getStandup();
    };
    waitUntil(hasLoaded, "the loading");
}

void GameTest::startAtTitle() {
    start();
    waitFor(withPicture("logo_title_start.png"));
}

void GameTest::startAtMap() {
    startAtTitle();
    tap(director().getVisibleSize().center());
    waitUntilGone(ofClass("TitleMenuLayer"));
    settle();
}

void GameTest::startAt(const std::function<void()>& changeScene) {
    startAtTitle();
    changeScene();
    settle();
}

double GameTest::waitUntil(const std::function<bool()>& condition, const std::string& wording, double patience) {
    const double startedAt = game->clock()->steadySeconds();
    const auto waited = [&] { return game->clock()->steadySeconds() - startedAt; };
    while (!condition()) {
        if (waited() >= patience) giveUp(format("waited {} s in vain for {}", patience, wording));
        runFrame();
    }
    return waited();
}

NodeView GameTest::waitFor(const Query& query, double patience) {
    waitUntil([&] { return findFront(query).has_value(); }, query.wording, patience);
    return find(query);
}

void GameTest::waitUntilGone(const Query& query, double patience) {
    waitUntil([&] { return !findFront(query); }, "the end of " + query.wording, patience);
}

void GameTest::settle() {
    waitUntil([] { return !director().isChangingScene(); }, "the end of the transition");
}

void GameTest::tapWhenReady(const Query& query, double patience) {
    // By its middle, and with some slack, so that a button that throbs or bobs gently counts as standing still.
    constexpr float kStill = 1;
    constexpr int kStillFrames = 3;
    Vec2 last;
    int stillFor = 0;
    const auto isReady = [&] {
        const auto view = findFront(query);
        const bool usable = view && view->enabled != false && !director().isChangingScene();
        stillFor = usable && (view->center() - last).length() <= kStill ? stillFor + 1 : 0;
        if (view) last = view->center();
        return stillFor >= kStillFrames;
    };
    waitUntil(isReady, query.wording + " to be ready for a tap", patience);
    tap(query);
}

void GameTest::lift(Vec2 point) {
    touches().up(point);
    runFrame();
}

testing::AssertionResult GameTest::shows(const Query& query) {
    if (findFront(query)) return testing::AssertionSuccess() << query.wording << " is in sight";
    return testing::AssertionFailure() << "nothing of " << query.wording << " among:" << listScreen();
}

NodeView GameTest::find(const Query& query) {
    if (auto view = findFront(query)) return *view;
    giveUp("found nothing of " + query.wording);
}

std::vector<std::string> GameTest::texts(const Query& query) {
    return collect(query, &NodeDescription::text);
}

std::vector<std::string> GameTest::pictures(const Query& query) {
    return collect(query, &NodeDescription::picture);
}

std::vector<ValueVector> GameTest::hostCalls(const std::string& method) const {
    std::vector<ValueVector> calls;
    for (const Event& event : game->log().events()) {
        if (event.kind == Event::Kind::Host && event.name == method) calls.push_back(event.args);
    }
    return calls;
}

std::vector<std::string> GameTest::missingAssets() {
    expectsMissingAssets_ = true;
    return namesOf(Event::Kind::Missing);
}

void GameTest::forgetEvents() {
    if (!game) return;
    if (!expectsMissingAssets_) {
        EXPECT_THAT(namesOf(Event::Kind::Missing), testing::IsEmpty()) << "assets are missing";
    }
    game->log().take();
}

Value GameTest::saved(const std::string& key) const {
    for (const char* file : {"ZOL_data_main", "ZOL_data_game"}) {
        const auto entries = parsePropertyList(readFile(dataFolder.path(file)).bytes);
        if (entries && entries->contains(key)) return entries->at(key);
    }
    return {};
}

std::vector<std::string> GameTest::namesOf(Event::Kind kind) const {
    std::vector<std::string> names;
    for (const Event& event : game->log().events()) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

}  // namespace zivrel::test
