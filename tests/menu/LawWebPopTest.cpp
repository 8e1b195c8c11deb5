/*
 * Opens the popup with the legal page, loaded over real HTTP from a server on this machine, and
 * checks that it stays hidden until the page is there, closes by its button, and removes itself
 * when the load fails. A test hands its reply to open(), which waits for the workers before it
 * returns; the frames run afterwards show the outcome.
 */
#include "core/BuildSettings.h"
#include "driver/Screen.h"
#include "engine/backend/CurlTransport.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "menu/settings/LawWebPop.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace zivrel::test {
namespace {

using namespace driver;

/// The address is fixed when the game is built, so a request for it is sent on to a server on this machine.
struct LegalSite : CurlTransport {
    HttpResponse perform(const HttpRequest& request, std::stop_token stop) override {
        EXPECT_EQ(request.url, URL_TOKUSHOKESSAIHO);
        HttpRequest local = request;
        local.url = server.url();
        return CurlTransport::perform(local, stop);
    }

    LoopbackServer server;
};

struct LawWebPopTest : EngineTest {
    void configure(Backends& backends) override { backends.http = site; }

    void open(const LoopbackServer::Reply& page) {
        // The reply has to stand before the popup asks for its page.
        site->server.replyAlways(page);
        spriteFrameCache().addSpriteFramesWithFile("tex_ui_pop.plist");
        scene->addChild(LawWebPop::create())->init(0);
        game->awaitWorkers();
    }

    std::shared_ptr<LegalSite> site = std::make_shared<LegalSite>();
};

TEST_F(LawWebPopTest, ItShowsOnceThePageHasLoadedAndClosesOnlyByItsButton) {
    open({.body = "<p>利用規約</p>"});
    EXPECT_FALSE(findFront(withPicture("pop_l.png")));
    wait(0.1);
    // A touch in the corner, outside the popup, must not close it.
    tap({5, 5});
    wait(0.5);
    ASSERT_TRUE(findFront(withText("利用規約")));

    tap(findFront(withPicture("btn_pop_close.png"))->center());
    wait(0.5);
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

TEST_F(LawWebPopTest, APageThatFailsToLoadTakesItAwayUnseen) {
    open({.body = "<p>Not Found</p>", .status = 404});
    wait(0.1);
    EXPECT_FALSE(findFront(withPicture("pop_l.png")));
    wait(0.5);
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

}  // namespace
}  // namespace zivrel::test
