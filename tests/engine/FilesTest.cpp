#include "engine/io/Files.h"

#include <filesystem>

#include "engine/backend/SilentRenderer.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct FilesTest : EngineTest {
    /// A 64 x 64 sheet whose one picture, "dot.png", is 10 x 20 on a canvas of 100 x 100.
    void writeSheet(int x = 0) const {
        writePicture("sheet.png", 64, 64);
        const ValueMap dot{{"x", x},    {"y", 0},    {"width", 10},        {"height", 20},
                           {"left", 5}, {"top", 30}, {"canvasWidth", 100}, {"canvasHeight", 100}};
        folder.write("sheet.plist", formatPropertyList({{"frames", ValueMap{{"dot.png", dot}}},
                                                        {"metadata", ValueMap{{"textureFileName", "sheet.png"}}}}));
    }
};

TEST_F(FilesTest, ReadingTellsMissingFromUnreadableAndAFailedSaveSparesTheOldFile) {
    const std::string path = folder.path("save");
    EXPECT_EQ(readFile(path).status, FileContents::Status::Missing);
    EXPECT_EQ(readFile(folder.path()).status, FileContents::Status::Unreadable);

    ASSERT_TRUE(writeFileSafely(path, "old"));
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(writeFileSafely(path, "new"));
    EXPECT_FALSE(writeFileSafely(path, "ol"));
    EXPECT_TRUE(writeFileSafely(path, "old")) << "there is nothing to write";
    EXPECT_EQ(readFile(path).bytes, "old");
}

TEST_F(FilesTest, APropertyListSurvivesARoundTripAndRubbishIsRefused) {
    const ValueMap entries{{"text", "<釣り> & \"more\""},
                           {"blank", " "},
                           {"empty", ""},
                           {"list", ValueVector{-7, 2.5, true, ValueVector(), ValueMap{{"deep", "1"}}}}};
    EXPECT_EQ(parsePropertyList(formatPropertyList(entries)), entries);

    std::string bottomless = "<plist><dict><key>a</key>";
    for (int i = 0; i < 100'000; ++i) bottomless += "<array>";
    for (int i = 0; i < 100'000; ++i) bottomless += "</array>";
    for (const std::string& xml :
         std::vector<std::string>{"", "<html/>", "<plist><array/></plist>", "<plist><dict><key>a</key></dict></plist>",
                                  "<plist><dict><string>a</string><true/></dict></plist>",
                                  formatPropertyList(entries).substr(0, 250), bottomless + "</dict></plist>"}) {
        EXPECT_FALSE(parsePropertyList(xml)) << xml.substr(0, 80);
    }
}

TEST_F(FilesTest, ADamagedStoreIsKeptAside) {
    folder.write(KeyValueStore::kFileName, "rubbish");
    keyValueStore().setInteger("a", 5);
    keyValueStore().flush();
    start();
    EXPECT_EQ(keyValueStore().getInteger("a"), 5);
    EXPECT_EQ(readFile(folder.path(KeyValueStore::kFileName) + ".unreadable").bytes, "rubbish");
}

TEST_F(FilesTest, ATrimmedFrameKeepsItsCanvasAndItsTextureAndMirrorsWithAFlip) {
    writeSheet();
    ASSERT_TRUE(spriteFrameCache().addSpriteFramesWithFile("sheet.plist"));
    textureCache().removeAllTextures();
    runFrame();

    Sprite* sprite = scene->addChild(Sprite::create("dot.png"));
    sprite->setAnchorPoint(anchor::kBottomLeft);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
    EXPECT_EQ(game->draw().batches().at(0).texture->width(), 64);
    EXPECT_EQ(game->draw().quads().at(0)[0].position, Vec2(5, 50));
    sprite->setFlippedX(true);
    EXPECT_EQ(game->draw().quads().at(0)[0].position, Vec2(95, 50));
}

TEST_F(FilesTest, BadPicturesAndSheetsAreReportedAndShowAPlaceholder) {
    writeSheet(60);
    EXPECT_FALSE(spriteFrameCache().addSpriteFramesWithFile("sheet.plist"));
    folder.write("broken.png", "not a picture");
    for (const char* name : {"dot.png", "broken.png"}) {
        EXPECT_EQ(Sprite::create(name)->getSpriteFrame()->texture(), textureCache().placeholder());
    }
    EXPECT_THAT(missingAssets, ElementsAre("dot.png"));
    EXPECT_THAT(errors, SizeIs(3));
}

TEST_F(FilesTest, TheLoaderAnswersInALaterFrameAndInOrder) {
    writePicture("a.png", 3, 3);
    std::vector<int> widths;
    for (const char* name : {"a.png", "absent.png"}) {
        textureCache().addImageAsync(name, [&](Texture* texture) { widths.push_back(texture ? texture->width() : 0); });
    }
    EXPECT_TRUE(widths.empty());
    runFrame();
    EXPECT_THAT(widths, ElementsAre(3, 0));

    textureCache().addImageAsync("a.png", [](Texture*) { ADD_FAILURE() << "answered after the end"; });
}

TEST_F(FilesTest, ANewPictureDisplacesOnlyThoseThatNothingUses) {
    for (const char* name : {"used.png", "idle.png", "new.png"}) writePicture(name, 3, 3);
    const Ref<Texture> used = textureCache().addImage("used.png");
    textureCache().addImage("idle.png");
    runFrame();
    const int objects = Object::aliveCount();

    textureCache().addImage("new.png");
    runFrame();
    EXPECT_EQ(Object::aliveCount(), objects);
    EXPECT_EQ(textureCache().addImage("used.png"), used.get());
}

/// As in a window, where pictures are decoded ahead.
struct LiveLoadingTest : EngineTest {
    struct LiveRenderer : SilentRenderer {
        bool isLive() const override { return true; }
        std::unique_ptr<DeviceTexture> upload(const Image& image, Mipmaps mipmaps) override {
            uploads.push_back(image.at(0, 0));
            return SilentRenderer::upload(image, mipmaps);
        }
        std::vector<Color> uploads;
    };

    void configure(Backends& backends) override { backends.renderer = renderer; }

    std::shared_ptr<LiveRenderer> renderer = std::make_shared<LiveRenderer>();
};

TEST_F(LiveLoadingTest, APictureIsDecodedAheadYetCanBeDrawnAtOnce) {
    writePicture("soon.png", 3, 3, color::kRed);
    writePicture("later.png", 3, 3, color::kBlue);
    Texture* later = textureCache().addImage("later.png");
    textureCache().addImage("soon.png")->on(*renderer);
    runFrame();
    folder.write("later.png", "too late to matter");
    later->on(*renderer);
    EXPECT_THAT(renderer->uploads, ElementsAre(color::kRed, color::kBlue));
}

TEST_F(LiveLoadingTest, AnExpectedSheetIsLoadedOnceThoughTheCacheIsEmptiedMeanwhile) {
    writePicture("sheet.png", 3, 3);
    textureCache().expectImageAsync("sheet.png", Mipmaps::Yes);
    runFrame();
    EXPECT_THAT(renderer->uploads, SizeIs(1));

    for (const int uploads : {1, 2}) {
        textureCache().removeAllTextures();
        textureCache().addImageAsync("sheet.png", [](Texture*) {});
        runFrame();
        EXPECT_THAT(renderer->uploads, SizeIs(uploads));
    }
}

}  // namespace
}  // namespace zivrel::test
