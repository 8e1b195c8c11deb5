#include "core/BuildSettings.h"
#include "driver/Screen.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/net/Http.h"
#include "menu/settings/LawWebPop.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using namespace driver;

/// The address is fixed when the game is built, so the site is stood in for below the HTTP client.
struct LegalSite : HttpTransport {
    HttpResponse perform(const HttpRequest& request, std::stop_token) override {
        return {.succeeded = isUp && request.url == URL_TOKUSHOKESSAIHO, .body = "<p>利用規約</p>"};
    }

    bool isUp = true;
};

struct LawWebPopTest : EngineTest {
    void configure(Backends& backends) override { backends.http = site; }

    void open() {
        spriteFrameCache().addSpriteFramesWithFile("tex_ui_pop.plist");
        scene->addChild(LawWebPop::create())->init(0);
    }

    std::shared_ptr<LegalSite> site = std::make_shared<LegalSite>();
};

TEST_F(LawWebPopTest, ItShowsOnceThePageHasLoadedAndClosesOnlyByItsButton) {
    open();
    EXPECT_FALSE(findFront(withPicture("pop_l.png")));
    wait(0.1);
    tap({5, 5});
    wait(0.5);
    ASSERT_TRUE(findFront(withText("利用規約")));

    tap(findFront(withPicture("btn_pop_close.png"))->center());
    wait(0.5);
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

TEST_F(LawWebPopTest, APageThatFailsToLoadTakesItAwayUnseen) {
    site->isUp = false;
    open();
    wait(0.1);
    EXPECT_FALSE(findFront(withPicture("pop_l.png")));
    wait(0.5);
    EXPECT_THAT(scene->getChildren(), testing::IsEmpty());
}

}  // namespace
}  // namespace zivrel::test
