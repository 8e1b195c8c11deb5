/*
 * Follows text from bytes to pixels: decoding, stripping of HTML, line breaking and measuring, and
 * finally glyphs drawn from a shared texture. Layout is tested with the silent fonts, whose simple
 * widths make the sums exact. The drawing tests use a real font and measure the rendered picture
 * by colour, or count batches and rasterised glyphs to see how the texture is used.
 */
#include "engine/backend/OffscreenRenderer.h"
#include "engine/backend/SdlFontEngine.h"
#include "engine/backend/SilentRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/Html.h"
#include "engine/text/Label.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The count matters as well as the replacement: three bytes that encode a surrogate give three
// U+FFFD, not one.
TEST(Utf8Test, WellFormedTextSurvivesAndEachBadByteIsReplaced) {
    EXPECT_EQ(decodeUtf8("a¥あ𠮷"), U"a¥あ𠮷");
    EXPECT_EQ(encodeUtf8(U"a¥あ𠮷"), "a¥あ𠮷");
    // Cut short, a stray continuation, overlong, a surrogate.
    EXPECT_EQ(decodeUtf8("\xE3\x81"), U"\uFFFD\uFFFD");
    // Decoding picks up again right after the bad byte, so the letter behind it is kept.
    EXPECT_EQ(decodeUtf8("\x81z"), U"\uFFFDz");
    EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");
    EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");
}

TEST(HtmlTest, OnlyWhatAReaderSeesIsLeft) {
    // Title, style and script vanish with their contents, so the "<" in "a<b" starts no tag. Runs
    // of white space shrink to one space, while block ends and br break the line. Hexadecimal 3042
    // and decimal 12356 are あ and い. Unknown entities and a lone ampersand stay as written, and a
    // tag that is cut off is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"<title>t</title><STYLE>p>a{}</STYLE><h1>規約</h1>\n <p>a\n  <b>b</b><br/>c</p>", "規約\na b\nc"},
        {"<script>if (a<b) x()</script><!-- <p> -->x", "x"},
        {"&lt;&#x3042;&#12356;&gt; R&D &nonsense;", "<あい> R&D &nonsense;"},
        {"cut <scr", "cut"},
        {"<script>never closed", ""},
        {"&", "&"},
    };
    for (const auto& [html, text] : cases) EXPECT_EQ(textOfHtml(html), text) << html;
}

/// With the silent fonts, in which a Japanese character is one em wide and a Latin one half.
using LabelLayoutTest = EngineTest;

TEST_F(LabelLayoutTest, WrapsByTheRulesOfJapaneseAndKeepsLatinWordsWhole) {
    // A closing mark may not begin a line, so え moves down with 。 in the third case, and an
    // opening bracket may not end one. "12,000" stays in one piece. Where no permitted break
    // exists, as in the long word and the row of exclamation marks, the line is cut at its full
    // width. A final line break yields an empty last line, but an empty text has no lines.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"あいうえおかき", {"あいうえ", "おかき"}},
        {"あいうえ", {"あいうえ"}},
        {"あいうえ。お", {"あいう", "え。お"}},
        {"あいうえ」！", {"あいう", "え」！"}},
        {"あいう「え」", {"あいう", "「え」"}},
        {"あ\n\nい\n", {"あ", "", "い", ""}},
        {"one two three", {"one two", "three"}},
        {"あい12,000", {"あい", "12,000"}},
        {"abcdefghijk", {"abcdefgh", "ijk"}},
        {"！！！！！", {"！！！！", "！"}},
        {"", {}},
    };
    for (const auto& [text, lines] : cases) {
        // At size 10 a width of 40 holds four Japanese characters or eight Latin ones.
        EXPECT_EQ(Label::create(text, TextStyle{.size = 10, .box = {40, 0}})->getLines(), lines) << text;
    }
}

TEST_F(LabelLayoutTest, TakesItsBoxOrItsTextsSizeAndKnowsWhenItOverflows) {
    Label* free = Label::create("あいう\nえ", TextStyle{.size = 20});
    // Three characters of 20 make the width 60. Without a set line height a line takes 1.2 times
    // the size, here 24, so two lines make 48.
    EXPECT_EQ(free->getContentSize(), (Size{60, 48}));
    free->setLineHeight(12);
    EXPECT_EQ(free->getContentSize(), (Size{60, 24}));
    EXPECT_FALSE(free->overflows());

    Label* boxed = Label::create("あい", TextStyle{"", 20, {100, 44}, HAlign::Right, VAlign::Center});
    // The text is 40 wide and 24 high: right alignment starts it at 100 - 40 = 60, centring at (44
    // - 24) / 2 = 10.
    EXPECT_EQ(boxed->getTextBounds(), (Rect{60, 10, 40, 24}));
    boxed->setString("あいうえおかきくけこ");
    // Five characters fit on a line, so these ten make two lines. Their plain sum of 48 exceeds
    // the box height of 44 and still counts as fitting; the eleventh character opens a third line,
    // which does not.
    EXPECT_FALSE(boxed->overflows());
    boxed->setString("あいうえおかきくけこさ");
    EXPECT_TRUE(boxed->overflows());
    EXPECT_EQ(boxed->getContentSize(), (Size{100, 44}));
}

TEST_F(LabelLayoutTest, BitmapLabelsTakeTheirGlyphsFromCellsOrFromAFontFile) {
    // Ten cells of 23 points, the first for "0". The "x" lies beyond the last cell, so it gets
    // neither a quad nor any width, and three cells make 69.
    writePicture("digits.png", 230, 51);
    scene->addChild(BitmapLabel::create("12x0", BitmapFont::characterMap("digits.png", {23, 51}, U'0')))
        ->setPosition(100, 100);
    EXPECT_EQ(scene->getChildren()[0]->getContentSize(), (Size{69, 51}));
    const auto& quads = game->draw().quads();
    ASSERT_THAT(quads, SizeIs(3));
    // The second quad is the "2", whose cell starts at 46 of 230. Its first corner is the lower
    // left one, and v grows downwards, hence 1.
    EXPECT_NEAR(quads[1][0].uv.x, 0.2, 1e-5);
    EXPECT_NEAR(quads[1][0].uv.y, 1, 1e-5);
    // The label is centred on 100, so its left edge is half of 69 before that, and the second
    // glyph is one cell further.
    EXPECT_NEAR(quads[1][0].position.x, 100 - 34.5 + 23, 1e-3);

    // Character 55 is "7". The label's width comes from xadvance, 2 x 25, and not from the 20
    // points of the glyph; its height is the lineHeight.
    folder.write("a.fnt",
                 "common lineHeight=40 base=30\r\npage id=0 file=\"digits.png\"\r\n"
                 "char id=55 x=23 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=25\r\n");
    EXPECT_EQ(BitmapLabel::create("77", BitmapFont::load("a.fnt"))->getContentSize(), (Size{50, 40}));
    EXPECT_THAT(errors, IsEmpty());

    // An id too large for an int and a key without a value must end in one reported error and an
    // empty label.
    folder.write("bad.fnt", "char id=99999999999999 x=");
    EXPECT_EQ(BitmapLabel::create("77", BitmapFont::load("bad.fnt"))->getContentSize(), Size());
    EXPECT_THAT(errors, SizeIs(1));
}

/// Real fonts that count the glyphs they rasterise.
class CountingFontEngine : public FontEngine {
public:
    std::unique_ptr<FontFace> open(const std::string& path) override {
        struct Face : FontFace {
            Face(std::unique_ptr<FontFace> real, int& count) : real(std::move(real)), count(count) {}
            float advance(char32_t character) override { return real->advance(character); }
            GlyphBitmap rasterise(char32_t character, int pixelsPerEm) override {
                ++count;
                return real->rasterise(character, pixelsPerEm);
            }
            std::unique_ptr<FontFace> real;
            // Refers to the engine's own counter, so that all faces add to one total. The engine
            // has to outlive its faces.
            int& count;
        };
        auto real = fonts_.open(path);
        // A font that cannot be opened stays a null face, so wrapping does not hide the failure.
        return real ? std::make_unique<Face>(std::move(real), rasterised) : nullptr;
    }

    int rasterised = 0;

private:
    SdlFontEngine fonts_;
};

/// With the bundled font and real drawing.
class LabelDrawingTest : public EngineTest {
protected:
    // Passes on whatever the members hold when the game is started. To use another renderer, a
    // test assigns it and calls start() again.
    void configure(Backends& backends) override {
        backends.fonts = fonts;
        backends.renderer = renderer;
    }

    Label* addLabel(const std::string& text, float size, Vec2 position) {
        Label* label = scene->addChild(Label::create(text, TextStyle{.font = "Helvetica Bold", .size = size}));
        label->setPosition(position);
        return label;
    }

    /// The box around the pixels of exactly that colour.
    Rect extentOf(Color color) {
        const Image image = renderer->renderToImage(game->draw(), color::kBlack);
        // The limits start inside out so that the first match sets them all. If no pixel matches,
        // the width and height come out negative.
        int left = image.width, right = 0, bottom = image.height, top = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                // The match is exact, so blended pixels at a glyph's edge do not count, which is
                // why the tests allow some tolerance.
                if (image.at(x, y) != color) continue;
                // Right and top are exclusive: a single pixel at x 5 gives 5 and 6, a width of 1.
                left = std::min(left, x), right = std::max(right, x + 1);
                // Rows are visited upwards, so the latest match is the highest and needs no max.
                bottom = std::min(bottom, y), top = y + 1;
            }
        }
        return Rect::of({float(right - left), float(top - bottom)}, Vec2(left, bottom));
    }

    std::shared_ptr<Renderer> renderer = std::make_shared<OffscreenRenderer>();
    std::shared_ptr<CountingFontEngine> fonts = std::make_shared<CountingFontEngine>();
};

TEST_F(LabelDrawingTest, TextIsCentredOnItsPositionWithItsOutlineAllRound) {
    Label* label = addLabel("■", 100, {300, 500});
    label->setTextColor(color::kRed);
    label->enableOutline(color::kBlue, 5);

    const Rect fill = extentOf(color::kRed);
    EXPECT_GT(fill.width, 70);
    EXPECT_LT((fill.center() - Vec2(300, 500)).length(), 1.5);
    const Rect outline = extentOf(color::kBlue);
    // An outline of 5 adds 5 on either side, 10 in all.
    EXPECT_NEAR(outline.width, fill.width + 10, 1);
    EXPECT_LT((outline.center() - fill.center()).length(), 1);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(missingAssets, IsEmpty());
}

TEST_F(LabelDrawingTest, GlyphsThatComeLaterJoinThoseAlreadyUploaded) {
    addLabel("■", 100, {300, 900})->setTextColor(color::kRed);
    const Rect first = extentOf(color::kRed);
    Label* later = addLabel("■", 50, {300, -300});
    later->setTextColor(color::kBlue);
    game->draw();  // Out of sight, it is rasterised ahead.
    later->setPosition(300, 300);
    // Half the size must give half the width, which shows that the late glyph's pixels did reach
    // the texture; the red square must look as it did before.
    EXPECT_NEAR(extentOf(color::kBlue).width, first.width / 2, 2);
    EXPECT_EQ(extentOf(color::kRed), first);
}

TEST_F(LabelDrawingTest, TextOnAHiddenPageIsRasterisedBeforeThePageShows) {
    Node* page = Node::create();
    page->setVisible(false);
    Label* label = page->addChild(Label::create("第十話 あいう", TextStyle{.font = "Helvetica Bold", .size = 30}));
    label->enableOutline(color::kRed, 2);
    label->setPosition(300, 300);
    scene->addChild(page);
    // Enough draws for work that may be spread over several frames; the number itself has no
    // meaning.
    for (int frame = 0; frame < 20; ++frame) game->draw();
    const int ahead = fonts->rasterised;
    EXPECT_GE(ahead, 2 * 6);  // Fill and outline; the space has no ink but is still asked for.

    page->setVisible(true);
    EXPECT_THAT(game->draw().quads(), SizeIs(2 * 6));
    // An unchanged count proves that showing the page used glyphs that were ready.
    EXPECT_EQ(fonts->rasterised, ahead);
}

TEST_F(LabelDrawingTest, LabelsOfAnySizeAndColourShareADrawCall) {
    for (int row = 1; row <= 20; ++row) {
        // Twenty sizes from 11 to 30, with outlines of 0, 1 and 2 by turns.
        addLabel(format("第{}話 abc", row), 10 + row, Vec2(300, 50 * row))->enableOutline(color::kRed, row % 3);
    }
    EXPECT_THAT(game->draw().batches(), SizeIs(1));
}

TEST_F(LabelDrawingTest, TextStaysRightWhenTheAtlasFillsUp) {
    addLabel("■", 100, {300, 900})->setTextColor(color::kRed);
    const Rect before = extentOf(color::kRed);

    Label* filler = addLabel("", 250, {300, 300});
    bool turnedPage = false;
    for (char32_t character = U'一'; !turnedPage && character < U'一' + 100; ++character) {
        filler->setString(encodeUtf8({&character, 1}));
        // Two batches mean that the filler and the red square were drawn from different textures
        // in this frame. The loop gives up after 100 characters, which the assertion below
        // reports.
        turnedPage = game->draw().batches().size() == 2;
    }
    ASSERT_TRUE(turnedPage);
    // Measuring draws once more. The square must look the same, and by the following draw both
    // labels share one texture again.
    EXPECT_EQ(extentOf(color::kRed), before);
    EXPECT_THAT(game->draw().batches(), SizeIs(1));
}

TEST_F(LabelDrawingTest, ADenseScreenGetsMorePixelsForTheSameSize) {
    struct DenseRenderer : SilentRenderer {
        float pixelsPerPoint() const override { return 2; }
    };
    renderer = std::make_shared<DenseRenderer>();
    // The renderer is handed over on starting, so the label has to be added afterwards.
    start();
    addLabel("■", 50, {300, 500});

    const DrawList& list = game->draw();
    const DrawList::Quad& quad = list.quads().at(0);
    const float points = quad[1].position.x - quad[0].position.x;
    EXPECT_NEAR(points, 43, 5);
    // The difference in u times the texture's width is the number of texture pixels across the
    // glyph, two for each point: about 86 for 43 points.
    EXPECT_NEAR((quad[1].uv.x - quad[0].uv.x) * list.batches()[0].texture->width(), 2 * points, 0.01);
}

TEST_F(LabelDrawingTest, AFileThatIsNoFontIsReportedOnceAndStillMeasures) {
    folder.write("broken.ttf", "no font");
    // The second label uses the same broken file, yet one error is expected in all. The character
    // still measures one em, 30, although nothing is drawn.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(scene->addChild(Label::create("あ", TextStyle{"broken.ttf", 30}))->getContentSize().width, 30);
    }
    EXPECT_THAT(game->draw().quads(), IsEmpty());
    EXPECT_THAT(errors, ElementsAre(testing::HasSubstr("broken.ttf")));
}

}  // namespace
}  // namespace zivrel::test
