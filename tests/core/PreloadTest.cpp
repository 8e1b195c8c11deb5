/*
 * Runs the sheet preloader on a scene in which one sheet's picture has been replaced by text, then
 * checks the shared sprite frame cache for the frames of each sheet. The expected frame names come
 * from the .plist assets of the sheets that the loader itself lists.
 */
#include "core/title/AsyncImageLoad.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/io/PropertyList.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using namespace testing;
using PreloadTest = EngineTest;

constexpr char kBrokenSheet[] = "tex_ui_map";

/// The names of the frames in a sheet's frame list.
std::vector<std::string> framesOf(const std::string& sheet) {
    const ValueMap list = loadPropertyListAsset(sheet + ".plist").value();
    std::vector<std::string> names;
    for (const auto& [name, frame] : list.at("frames").asMap()) names.push_back(name);
    return names;
}

TEST_F(PreloadTest, EverySheetIsRegisteredAndTheEndComesOnceEvenPastABrokenPicture) {
    folder.write(std::string(kBrokenSheet) + ".png", "not a picture");
    int ends = 0;
    AsyncImageLoad* preloader = scene->addChild(AsyncImageLoad::create());
    preloader->addEndEventListener([&](Object* sender) { ends += sender == preloader; });
    preloader->startLoad();
    // A second loader runs beside the first, and its end must not raise the count.
    scene->addChild(AsyncImageLoad::create())->startLoad();
    wait(3);

    EXPECT_EQ(ends, 1);
    for (const std::string& sheet : AsyncImageLoad::sheetNames()) {
        for (const std::string& frame : framesOf(sheet)) {
            EXPECT_EQ(spriteFrameCache().getSpriteFrameByName(frame) != nullptr, sheet != kBrokenSheet) << frame;
        }
    }
    // Each also holds for an empty list, hence the second check.
    EXPECT_THAT(errors, Each(HasSubstr(kBrokenSheet)));
    EXPECT_THAT(errors, Not(IsEmpty()));
}

}  // namespace
}  // namespace zivrel::test
