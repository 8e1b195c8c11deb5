/*
 * Checks what the engine leaves on disk and what it makes of files that are missing, damaged or in
 * the way. The saving tests share one pattern: put something at the save's name, its staging name
 * or its copy's name, call writeFileSafely, then look at the bytes, the kind of file and the
 * reported errors. Its optional third argument holds the bytes that the caller last read or saved,
 * and decides whether the replaced file becomes the copy. Later tests cover property lists, the
 * key-value store and the texture and sprite frame caches, where answers and releases depend on
 * frames being run.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "engine/backend/SilentRenderer.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"
#include "support/SmallDisk.h"

namespace zivrel::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// More than a small disk holds once it is full.
constexpr std::size_t kBlock = 64 << 10;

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
    const TempFolder disk;
    SmallDisk small(disk.path());
    const std::string path = disk.path("save");
    EXPECT_EQ(readFile(path).status, FileContents::Status::Missing);
    EXPECT_EQ(readFile(disk.path()).status, FileContents::Status::Unreadable);
    // The checks above need no full disk; those below do, and mounting a small one may not be
    // possible on this machine.
    if (!small.mounted()) GTEST_SKIP() << small.whyNot();

    ASSERT_TRUE(writeFileSafely(path, "old"));
    EXPECT_TRUE(hasRoomToSave(path, std::string(kBlock, 'r')));
    small.fill();
    EXPECT_FALSE(hasRoomToSave(path, "r")) << "a save of the same bytes would succeed, but proves nothing";
    EXPECT_FALSE(writeFileSafely(path, std::string(kBlock, 'n')));
    EXPECT_TRUE(writeFileSafely(path, "old")) << "there is nothing to write";
    EXPECT_EQ(readFile(path).bytes, "old");
    // Counting the entries shows that the failed save took its staging file away again.
    EXPECT_EQ(std::distance(fs::directory_iterator(disk.path()), {}), 2) << "the save and the filler, nothing more";
}

TEST_F(FilesTest, ASaveIsDoneOnlyWithinTheBoundOfAReadAndOnceItsFolderIsOnDisk) {
    const std::string path = folder.path("save");
    ASSERT_TRUE(writeFileSafely(path, "old"));
    EXPECT_FALSE(writeFileSafely(path, std::string(kMaxKeptFileSize + 1, 'x')));
    EXPECT_EQ(readFile(path).bytes, "old");
    EXPECT_TRUE(writeFileSafely(path, std::string(kMaxKeptFileSize, 'x')));
    EXPECT_EQ(readKeptFile(path).bytes.size(), kMaxKeptFileSize);

    // Stands in for the call that flushes a folder, and fails the way a system call does: -1, with
    // the reason in errno.
    const auto failWith = [](int error) {
        return [error](int) {
            errno = error;
            return -1;
        };
    };
    folderSync() = failWith(EIO);
    EXPECT_FALSE(writeFileSafely(path, "new"));
    // The first attempt had already put "new" under the name before the flush failed. The shortcut
    // for unchanged bytes must therefore not answer true until a flush of the folder has been
    // settled.
    EXPECT_FALSE(writeFileSafely(path, "new")) << "the bytes are in place, but not yet for good";
    EXPECT_FALSE(hasRoomToSave(path, "new"));
    for (const int error : {EINVAL, ENOTSUP}) {
        SCOPED_TRACE(error);
        folderSync() = failWith(error);
        EXPECT_TRUE(writeFileSafely(path, "new")) << "a file system that can't flush folders does what it can";
    }
    EXPECT_EQ(readFile(path).bytes, "new");
}

TEST_F(FilesTest, ASaveWritesThroughNoLinkAndStepsPastWhatIsInTheWay) {
    folder.write("precious", "precious");
    const std::string save = folder.path("save");
    const auto expectSaved = [&](const std::string& bytes) {
        EXPECT_EQ(readFile(save).bytes, bytes);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save)));
        EXPECT_EQ(readFile(folder.path("precious")).bytes, "precious");
    };

    // The staging name leads to another file. Opening it for writing without care would overwrite
    // "precious" through the link.
    fs::create_symlink(folder.path("precious"), save + ".tmp");
    ASSERT_TRUE(writeFileSafely(save, "one"));
    expectSaved("one");

    // Now the first staging name is a dangling link, the second is a folder, and the save itself
    // is a link. The save has to replace the links themselves and leave their targets alone.
    fs::create_symlink(folder.path("nowhere"), save + ".tmp");
    fs::create_directory(save + ".tmp1");
    fs::remove(save);
    fs::create_symlink(folder.path("precious"), save);
    ASSERT_TRUE(writeFileSafely(save, "two"));
    expectSaved("two");
    // symlink_status looks at the link itself. A plain exists() follows it, and would call a
    // dangling link absent although it is still there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(save + ".tmp")));

    fs::remove(save + ".tmp1");
    // Unlike a link, a folder is not cleared away, so the save must go on to another staging name.
    fs::create_directory(save + ".tmp");
    ASSERT_TRUE(writeFileSafely(save, "three"));
    expectSaved("three");

    // Nor does a link stay because it leads to the bytes that the save would write.
    fs::remove(save);
    fs::create_symlink(folder.path("precious"), save);
    ASSERT_TRUE(writeFileSafely(save, "precious"));
    expectSaved("precious");
}

TEST_F(FilesTest, EachSaveKeepsTheFileThatItReplacesAsItsCopy) {
    const std::string save = folder.path("save");
    const auto copy = [&] { return readFile(copyPathOf(save)); };
    ASSERT_TRUE(writeFileSafely(save, "one"));
    EXPECT_EQ(copy().status, FileContents::Status::Missing);
    ASSERT_TRUE(writeFileSafely(save, "two", "one"));
    // Saving unchanged bytes must not renew the copy: it would become "two", the same as the file,
    // and the older state "one" would be lost.
    ASSERT_TRUE(writeFileSafely(save, "two", "two"));
    EXPECT_EQ(copy().bytes, "one");
    ASSERT_TRUE(writeFileSafely(save, "three", "two"));
    EXPECT_EQ(copy().bytes, "two");
    // Without the third argument nothing vouches for the file being replaced, so "three" does not
    // become the copy and "two" stays.
    ASSERT_TRUE(writeFileSafely(save, "four"));
    EXPECT_EQ(copy().bytes, "two");
    EXPECT_EQ(readFile(save).bytes, "four");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FilesTest, OnlyTheFileThatWasReadOrSavedBecomesTheCopy) {
    const std::string save = folder.path("save");
    const std::string copy = copyPathOf(save);
    folder.write("elsewhere", "one");
    // In each case the name no longer holds the regular file with the bytes "one" that the caller
    // vouches for. "One" has the same length as "one", so comparing sizes would not be enough.
    const std::pair<const char*, std::function<void()>> atTheName[] = {
        {"a link to those bytes", [&] { fs::create_symlink(folder.path("elsewhere"), save); }},
        {"a dangling link", [&] { fs::create_symlink(folder.path("gone"), save); }},
        {"another file", [&] { folder.write("save", "One"); }},
    };
    for (const auto& [name, put] : atTheName) {
        SCOPED_TRACE(name);
        fs::remove(save);
        folder.write(copyPathOf("save"), "the good copy");
        put();
        // The save itself still succeeds; refusing to renew the copy is reported but costs the
        // caller nothing else.
        EXPECT_TRUE(writeFileSafely(save, "two", "one"));
        EXPECT_EQ(readFile(save).bytes, "two");
        EXPECT_EQ(readFile(copy).bytes, "the good copy");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
        EXPECT_THAT(errors, ElementsAre(HasSubstr("is not kept as the copy")));
        // Emptied each round, since the check above expects exactly one error per case.
        errors.clear();
    }
    EXPECT_EQ(readFile(folder.path("elsewhere")).bytes, "one");

    // A file that is gone leaves the copy as it was.
    fs::remove(save);
    EXPECT_TRUE(writeFileSafely(save, "three", "two"));
    EXPECT_EQ(readFile(copy).bytes, "the good copy");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FilesTest, WhateverStandsAtTheCopysNameGivesWayToTheCopy) {
    const std::string save = folder.path("save");
    const std::string copy = copyPathOf(save);
    folder.write("elsewhere", "elsewhere");
    const std::pair<const char*, std::function<void()>> atTheCopy[] = {
        {"a folder",
         [&] {
             fs::create_directory(copy);
             folder.write(copyPathOf("save") + "/inside", "inside");
         }},
        {"a link", [&] { fs::create_symlink(folder.path("elsewhere"), copy); }},
        {"a dangling link", [&] { fs::create_symlink(folder.path("gone"), copy); }},
        {"a pipe", [&] { ::mkfifo(copy.c_str(), 0600); }},
    };
    for (const auto& [name, put] : atTheCopy) {
        SCOPED_TRACE(name);
        // From the second round on, this is the regular copy that the round before left. The
        // filled folder of the first round has been moved aside by then, which matters because
        // fs::remove fails on a folder that isn't empty.
        fs::remove(copy);
        // Saved without the third argument, so this step creates no copy and the name stays free
        // for put().
        ASSERT_TRUE(writeFileSafely(save, "one"));
        put();
        EXPECT_TRUE(writeFileSafely(save, "two", "one"));
        EXPECT_EQ(readFile(copy).bytes, "one");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(copy)));
    }
    // The folder was moved aside with its contents, not deleted, while the links were replaced
    // without touching what they led to.
    EXPECT_EQ(readFile(copy + ".unreadable/inside").bytes, "inside");
    EXPECT_EQ(readFile(folder.path("elsewhere")).bytes, "elsewhere");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FilesTest, WhatAKillLeavesOfKeepingTheCopyIsRemovedAndNothingElse) {
    const std::string save = folder.path("save");
    const std::string staged = copyPathOf(save) + ".tmp";
    folder.write("save", "one");
    folder.write("elsewhere", "elsewhere");
    // A hard link is a second name for the same file, so taking the staging name away must leave
    // the save and its bytes as they are.
    const std::pair<const char*, std::function<void()>> leftBehind[] = {
        {"nothing", [] {}},
        {"a second link to the file", [&] { fs::create_hard_link(save, staged); }},
        {"a link elsewhere", [&] { fs::create_symlink(folder.path("elsewhere"), staged); }},
        {"a dangling link", [&] { fs::create_symlink(folder.path("gone"), staged); }},
    };
    for (const auto& [name, put] : leftBehind) {
        SCOPED_TRACE(name);
        put();
        removeStagedCopy(save);
        EXPECT_FALSE(fs::exists(fs::symlink_status(staged)));
    }
    EXPECT_EQ(readFile(save).bytes, "one");
    EXPECT_EQ(readFile(folder.path("elsewhere")).bytes, "elsewhere");
    EXPECT_THAT(errors, IsEmpty());

    // A folder can't be a leftover of staging a copy, so it is kept with its contents and
    // reported.
    fs::create_directory(staged);
    folder.write(copyPathOf("save") + ".tmp/inside", "inside");
    removeStagedCopy(save);
    EXPECT_EQ(readFile(staged + "/inside").bytes, "inside");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("can't remove")));
}

TEST_F(FilesTest, ASaveAfterAKillThatLeftTheCopyALinkOfTheFileLeavesNoStagingLink) {
    const std::string save = folder.path("save");
    const std::string copy = copyPathOf(save);
    ASSERT_TRUE(writeFileSafely(save, "one"));
    // Killed once the copy had been kept, before the new file took the name.
    fs::create_hard_link(save, copy);

    EXPECT_TRUE(writeFileSafely(save, "two", "one"));
    EXPECT_EQ(readFile(save).bytes, "two");
    EXPECT_EQ(readFile(copy).bytes, "one");
    // Under POSIX, rename does nothing and still reports success when both names are links to the
    // same file. Renaming a staged link of the save onto a copy that is already such a link would
    // thus leave the ".tmp" name behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy + ".tmp")));
    EXPECT_TRUE(writeFileSafely(save, "three", "two"));
    EXPECT_EQ(readFile(copy).bytes, "two");
    EXPECT_FALSE(fs::exists(fs::symlink_status(copy + ".tmp")));
    // One link each shows that save and copy have become separate files again, so that changing
    // one can't change the other.
    EXPECT_EQ(fs::hard_link_count(save), 1);
    EXPECT_EQ(fs::hard_link_count(copy), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(FilesTest, AKeptFileThatIsNoRegularFileOrTooLargeIsUnreadableAtOnce) {
    const std::string pipe = folder.path("pipe");
    // Opening a pipe for reading normally blocks until someone writes to it, so a plain open would
    // hang the test here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // This link leads to a device that never ends; reading until the end of the file would go on
    // until memory ran out.
    fs::create_symlink("/dev/zero", folder.path("zeros"));
    folder.write("large", "");
    // Resizing sets the length without writing the bytes. One byte over the bound is refused, and
    // "largest" shows that the bound itself is still accepted.
    fs::resize_file(folder.path("large"), kMaxKeptFileSize + 1);
    folder.write("largest", std::string(kMaxKeptFileSize, 'x'));
    for (const char* name : {"pipe", "zeros", "large"}) {
        EXPECT_EQ(readKeptFile(folder.path(name)).status, FileContents::Status::Unreadable) << name;
    }
    EXPECT_EQ(readKeptFile(folder.path("largest")).bytes.size(), kMaxKeptFileSize);
    EXPECT_EQ(readFile(pipe).status, FileContents::Status::Unreadable);
}

TEST_F(FilesTest, APropertyListSurvivesARoundTripAndRubbishIsRefused) {
    // Covers what a text format loses easily: markup characters, text beyond ASCII, a lone blank,
    // an empty string and nested or empty containers.
    const ValueMap entries{{"text", "<釣り> & \"more\""},
                           {"blank", " "},
                           {"empty", ""},
                           {"list", ValueVector{-7, 2.5, true, ValueVector(), ValueMap{{"deep", "1"}}}}};
    EXPECT_EQ(parsePropertyList(formatPropertyList(entries)), entries);

    // Opening and closing tags balance, so the depth of 100,000 is what has to be refused. A
    // parser that recursed for each level without a limit would run out of stack.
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
    const std::string store = folder.path(KeyValueStore::kFileName);
    const std::function<void()> damages[] = {
        [&] { folder.write(KeyValueStore::kFileName, "rubbish"); },
        [&] { ::mkfifo(store.c_str(), 0600); },
        [&] { fs::create_symlink("/dev/zero", store); },
        [&] { folder.write(KeyValueStore::kFileName, std::string(kMaxKeptFileSize + 1, ' ')); },
    };
    for (std::size_t damage = 0; damage < std::size(damages); ++damage) {
        SCOPED_TRACE(damage);
        // Clears both names, so that the file found aside at the end of a round comes from that
        // round's damage.
        fs::remove(store);
        fs::remove(store + ".unreadable");
        damages[damage]();
        start();
        keyValueStore().setInteger("a", 5);
        keyValueStore().flush();
        // Starting again after the flush makes the value come from the new file, which shows that
        // the store can be used and saved after the damage.
        start();
        EXPECT_EQ(keyValueStore().getInteger("a"), 5);
        // Asks about the name itself, since the file kept aside may be a pipe or a link.
        EXPECT_TRUE(fs::exists(fs::symlink_status(store + ".unreadable")));
    }
    EXPECT_EQ(readFile(store + ".unreadable").bytes.size(), kMaxKeptFileSize + 1);
}

TEST_F(FilesTest, ATrimmedFrameKeepsItsCanvasAndItsTextureAndMirrorsWithAFlip) {
    writeSheet();
    ASSERT_TRUE(spriteFrameCache().addSpriteFramesWithFile("sheet.plist"));
    // Empties the cache and lets a frame pass. The sprite frame must hold its texture itself, or
    // the sprite below would have nothing to draw.
    textureCache().removeAllTextures();
    runFrame();

    Sprite* sprite = scene->addChild(Sprite::create("dot.png"));
    sprite->setAnchorPoint(anchor::kBottomLeft);
    EXPECT_EQ(sprite->getContentSize(), Size(100, 100));
    EXPECT_EQ(game->draw().batches().at(0).texture->width(), 64);
    // The picture starts 5 from the left and 30 from the top of the canvas, so its lower edge lies
    // at 100 - 30 - 20 = 50. Flipping mirrors it within the whole canvas, not within its own 10
    // columns, which takes the corner from 5 to 100 - 5 = 95.
    EXPECT_EQ(game->draw().quads().at(0)[0].position, Vec2(5, 50));
    sprite->setFlippedX(true);
    EXPECT_EQ(game->draw().quads().at(0)[0].position, Vec2(95, 50));
}

TEST_F(FilesTest, BadPicturesAndSheetsAreReportedAndShowAPlaceholder) {
    // At x = 60 the picture's 10 columns would reach 70 on a sheet 64 wide, so the sheet is
    // refused and "dot.png" never becomes a known frame.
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
        // A picture that can't be loaded is answered with null, recorded here as width 0. It must
        // neither go unanswered nor overtake the request before it.
        textureCache().addImageAsync(name, [&](Texture* texture) { widths.push_back(texture ? texture->width() : 0); });
    }
    EXPECT_TRUE(widths.empty());
    runFrame();
    EXPECT_THAT(widths, ElementsAre(3, 0));

    // No frame runs after this request, so its callback must be dropped when the engine is torn
    // down.
    textureCache().addImageAsync("a.png", [](Texture*) { ADD_FAILURE() << "answered after the end"; });
}

TEST_F(FilesTest, ANewPictureDisplacesOnlyThoseThatNothingUses) {
    for (const char* name : {"used.png", "idle.png", "new.png"}) writePicture(name, 3, 3);
    const Ref<Texture> used = textureCache().addImage("used.png");
    textureCache().addImage("idle.png");
    runFrame();
    // Counts the live objects while both textures are cached. Loading a third must release the
    // idle one to end at the same number, while the one held by a Ref stays the same object.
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
            // The pictures in these tests have one colour throughout, so a single pixel tells
            // which one was uploaded and in what order.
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
    // Asked for second but drawn before a frame has run, so it can't wait its turn: its red must
    // come first in the uploads.
    textureCache().addImage("soon.png")->on(*renderer);
    runFrame();
    // The file is spoiled after the frame in which the picture was decoded. Blue at the end proves
    // that drawing uses the decoded pixels and doesn't read the file again.
    folder.write("later.png", "too late to matter");
    later->on(*renderer);
    EXPECT_THAT(renderer->uploads, ElementsAre(color::kRed, color::kBlue));
}

TEST_F(LiveLoadingTest, AnExpectedSheetIsLoadedOnceThoughTheCacheIsEmptiedMeanwhile) {
    writePicture("sheet.png", 3, 3);
    textureCache().expectImageAsync("sheet.png", Mipmaps::Yes);
    runFrame();
    EXPECT_THAT(renderer->uploads, SizeIs(1));

    // The first request after emptying the cache is met by the expected sheet, so the count stays
    // at 1. That holds once; after the next emptying the sheet is uploaded again and the count
    // becomes 2.
    for (const int uploads : {1, 2}) {
        textureCache().removeAllTextures();
        textureCache().addImageAsync("sheet.png", [](Texture*) {});
        runFrame();
        EXPECT_THAT(renderer->uploads, SizeIs(uploads));
    }
}

}  // namespace
}  // namespace zivrel::test
