/*
 * Checks the toolkit's helpers for numbers, geometry, lines of text, localized names, random draws
 * and the interval timer. The plain tests call functions directly; those on the UtilTest fixture
 * run with an engine, whose locale comes from a member, and collect a timer's reports in two
 * lists. Calling start() again within a test plays a restart, which stored values must outlive,
 * and clock->shiftWall() lets wall time pass meanwhile.
 */
#include <climits>
#include <set>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "support/EngineTest.h"
#include "toolkit/Localization.h"
#include "toolkit/QJFileLineReader.h"
#include "toolkit/QJRandom.h"
#include "toolkit/QJTimeRecovery.h"
#include "toolkit/QJUtil.h"

namespace zivrel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Compares by distance, as turning a point in floats seldom lands on the exact value.
MATCHER_P2(IsNear, x, y, "") {
    return (arg - Vec2(x, y)).length() < 1e-3f;
}

TEST(Numbers, AreWrittenForThePlayer) {
    std::string price = "¥1,200¥";
    // -999 is here because counting the sign as a digit would give "-,999", and the smallest
    // values because they have no positive counterpart in their type. In the yen texts a unit
    // appears only above its own value: 10000 stays "10000", while 10001 becomes "1万1".
    const std::pair<std::string, const char*> cases[] = {
        {QJUtil::convertCommaSeparatedNumber(0), "0"},
        {QJUtil::convertCommaSeparatedNumber(-1), "-1"},
        {QJUtil::convertCommaSeparatedNumber(1000), "1,000"},
        {QJUtil::convertCommaSeparatedNumber(99999999), "99,999,999"},
        {QJUtil::convertCommaSeparatedNumber(-999), "-999"},
        {QJUtil::convertCommaSeparatedNumber(-1000), "-1,000"},
        {QJUtil::convertCommaSeparatedNumber(99999999, 4), "9999,9999"},
        {QJUtil::convertCommaSeparatedNumber(INT_MIN), "-2,147,483,648"},
        {QJUtil::convertCommaSeparatedNumberLongLong(LLONG_MIN), "-9,223,372,036,854,775,808"},
        {QJUtil::formatMoneyYenText(99999999, false), "9999万9999"},
        {QJUtil::formatMoneyYenText(10000, false), "10000"},
        {QJUtil::formatMoneyYenText(100000000, false), "10000万"},
        {QJUtil::formatMoneyYenText(100010000, false), "1億1万"},
        {QJUtil::formatMoneyYenText(10001, false), "1万1"},
        {QJUtil::formatMoneyYenText(0, true), "0円"},
        {QJUtil::formatMoneyYenText(-5, true), "円"},
        {QJUtil::formatTime01(3725), "1:02:05"},
        {QJUtil::formatTime01(59), "0:00:59"},
        {QJUtil::replaceWordInString(price, "¥", ""), "1,200"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Numbers, AreReadTolerantlyAndRounded) {
    // Reading stops at the first character that doesn't fit, gives 0 without digits and clamps at
    // the limits. round_n clears one digit fewer than its second argument: 1235 with 2 gives 1240,
    // 1250 with 3 gives 1300. INT_MAX would round up to 2147483650, which doesn't fit, so it
    // stays. Lengths count characters, not bytes: "あいう" has nine bytes and gives 3.
    const std::pair<int, int> cases[] = {
        {QJUtil::stoi(" 42abc"), 42},
        {QJUtil::stoi("abc"), 0},
        {QJUtil::stoi("-5"), -5},
        {QJUtil::stoi(""), 0},
        {QJUtil::stoi("3.5"), 3},
        {QJUtil::stoi("99999999999"), INT_MAX},
        {QJUtil::stoi("-99999999999"), INT_MIN},
        {QJUtil::round_n(1234, 2), 1230},
        {QJUtil::round_n(1235, 2), 1240},
        {QJUtil::round_n(1250, 3), 1300},
        {QJUtil::round_n(INT_MAX, 2), INT_MAX},
        {QJUtil::getStringLength("あaé😀"), 4},
        {QJUtil::getStringLength("あいう"), 3},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
    EXPECT_FLOAT_EQ(QJUtil::round_d(2.345f, 2), 2.35f);
    // Halves go away from zero, also below it.
    EXPECT_FLOAT_EQ(QJUtil::round_d(-2.5f, 0), -3);
    // The last two bytes begin a character of three; the broken rest must come out as it is.
    EXPECT_THAT(QJUtil::separateString("aあ\xE3\x81"), ElementsAre("a", "あ", "\xE3\x81"));
}

TEST(Geometry, PointsTurnClockwiseAndStepAlongTheLongerAxis) {
    // Angles grow clockwise with y pointing up, so a point straight above is at -90.
    EXPECT_NEAR(QJUtil::getAnglePoint({0, 10}, {0, 0}), -90, 1e-3);
    EXPECT_NEAR(QJUtil::getAnglePoint({10, 0}, {0, 0}), 0, 1e-3);
    EXPECT_THAT(QJUtil::getRotationPoint({10, 0}, {0, 0}, 90), IsNear(0, -10));
    // The offset from the centre (1, 1) is (10, 0); it turns to (0, -10), which gives (1, -9).
    EXPECT_THAT(QJUtil::getRotationPoint({11, 1}, {1, 1}, 90), IsNear(1, -9));
    EXPECT_THAT(QJUtil::getPointBetweenTwoPoints({0, 0}, {100, 50}, 10), IsNear(10, 5));
    // The longer axis is y, with -100 against 50. A step of 10 on it takes x along by 5: (1 + 5, 1
    // - 10).
    EXPECT_THAT(QJUtil::getPointBetweenTwoPoints({1, 1}, {51, -99}, 10), IsNear(6, -9));
    // The result is (0, 0), not the starting point, when the longer side, here 4, is shorter than
    // the step, and also, as in the next line, when both sides are equal.
    EXPECT_THAT(QJUtil::getPointBetweenTwoPoints({1, 1}, {5, 2}, 10), IsNear(0, 0));
    EXPECT_THAT(QJUtil::getPointBetweenTwoPoints({1, 1}, {50, 50}, 10), IsNear(0, 0));
    // Goes 5 beyond the second point, along the direction (0.6, 0.8).
    EXPECT_THAT(QJUtil::getDivideExternally({0, 0}, {3, 4}, 5), IsNear(6, 8));
    // The cross product, 4 * 3 - 0 * 0; it is positive for a point to the left of the line.
    EXPECT_EQ(QJUtil::judgeLineSide({0, 0}, {4, 0}, {0, 3}), 12);
    EXPECT_FLOAT_EQ(QJUtil::getLineYFromX(4, {1, 1}, {2, 3}), 7);
}

TEST(Geometry, RotatedBoxesCollideWhereTheirEdgesMeet) {
    // A shared end point counts as meeting. The next pair lies on one line but 1 apart.
    EXPECT_TRUE(QJUtil::checkLineIntersect({0, 0}, {10, 0}, {10, 0}, {20, 5}));
    EXPECT_FALSE(QJUtil::checkLineIntersect({0, 0}, {10, 0}, {11, 0}, {20, 0}));

    // Turns both boxes by the same angle, each about its own centre. A maxDistance of 0 sets no
    // limit.
    const auto collide = [](Rect other, float degrees, float maxDistance = 0) {
        const Rect box{0, 0, 100, 100};
        return QJUtil::collidingWithRotationRect(box, degrees, box.center(), other, degrees, other.center(),
                                                 maxDistance);
    };
    EXPECT_TRUE(collide({100, 0, 10, 10}, 0));
    // The boxes touch, but their centres are 55 and 45 apart. That sum of 100 is over the limit of
    // 99, though the straight distance, about 71, is not.
    EXPECT_FALSE(collide({100, 0, 10, 10}, 0, 99));
    EXPECT_FALSE(collide({110, 0, 100, 100}, 0));
    // Turned by 45 degrees, each box reaches 70.7 along x, and 141 is more than the 110 between
    // the centres.
    EXPECT_TRUE(collide({110, 0, 100, 100}, 45));
    // The small box lies wholly inside the large one, so no edges meet and it doesn't count as a
    // collision.
    EXPECT_FALSE(collide({45, 45, 10, 10}, 45));
    // A quarter turn clockwise about the origin puts the box at x from 0 to 10 and y from -100 to
    // 0.
    EXPECT_TRUE(QJUtil::containsPointWithRotation({0, 0, 100, 10}, {5, -50}, {0, 0}, 90));
}

struct UtilTest : EngineTest {
    void configure(Backends& backends) override { backends.locale = locale; }

    // Stores a start only when there is none yet, so that a call after a restart goes on from the
    // old one. The listeners are added before setTimer(), so they miss no report.
    Ref<QJTimeRecovery> startTimer() {
        Ref<QJTimeRecovery> timer = QJTimeRecovery::create();
        timer->initTimer(QJTIMER_PICKUP_MONEY);
        timer->addTimerCountListener([this](QJTimeRecovery*, int seconds) { remaining.push_back(seconds); });
        timer->addTimerEventListener([this](QJTimeRecovery*, int count) { passed.push_back(count); });
        if (!timer->isInitialize()) timer->saveNowTime();
        timer->setTimer(60, true, false);
        return timer;
    }

    std::string locale = "en";
    std::vector<int> remaining;
    std::vector<int> passed;
};

TEST_F(UtilTest, LinesLoseTheirEndsAndGainTheirEscapedBreaks) {
    // The file holds a backslash and an n, which become a real line break inside the line. An
    // empty line is kept, and the last line counts without an end.
    folder.write("table", "a\tb\r\n\nHello\\n\\nWorld\r\nlast");
    EXPECT_THAT(QJFileLineReader("table"), ElementsAre("a\tb", "", "Hello\n\nWorld", "last"));
    folder.write("marked", "\xEF\xBB\xBFx\n\ny\n");
    // The byte order mark stays in the first line, and the final line feed adds no empty line.
    EXPECT_THAT(QJFileLineReader("marked"), ElementsAre("\xEF\xBB\xBFx", "", "y"));
    folder.write("empty", "");
    EXPECT_THAT(QJFileLineReader("empty"), IsEmpty());
    EXPECT_THAT(splitLines("x\n"), ElementsAre("x"));
    // A missing file reads as no lines and must not log an error.
    EXPECT_THAT(QJFileLineReader("absent"), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(UtilTest, FileNamesFollowTheDeviceLanguage) {
    const std::tuple<const char*, const char*, int> cases[] = {{"ja-JP", "a_jp", 0},
                                                               {"fr", "a_en", 1},
                                                               {"zh-Hans-CN", "a_zh-Hans", 2},
                                                               {"zh-HK", "a_zh-Hant", 3},
                                                               {"ko", "a_kr", 4}};
    for (const auto& [name, file, byName] : cases) {
        // Set before start(), so that configure() hands the new locale to the engine.
        locale = name;
        start();
        EXPECT_EQ(getLocalizedFileName("a"), file);
        EXPECT_EQ(getLocaLizedLanguage_ios(), byName);
    }
}

TEST_F(UtilTest, RandomRangesHoldAndRepeatWithTheSeed) {
    // Gives 100 draws of randomIntAtOnce(). With streams, two registered ranges are drawn from in
    // between; the result must be the same, which shows that they don't disturb the other draws.
    // The two have equal bounds and must still differ from each other.
    const auto draws = [](bool withStreams) {
        QJRandom* random = QJRandom::create();
        const int first = random->addIntRandom(0, 1 << 30);
        const int second = random->addIntRandom(0, 1 << 30);
        std::vector<int> drawn;
        while (drawn.size() < 100) {
            EXPECT_TRUE(!withStreams || random->randomInt(first) != random->randomInt(second));
            drawn.push_back(random->randomIntAtOnce(1, 3));
        }
        return drawn;
    };
    const std::vector<int> plain = draws(false);
    EXPECT_THAT(std::set(plain.begin(), plain.end()), ElementsAre(1, 2, 3));
    // Starts the random sequence over, without which the second run couldn't match the first.
    start();
    EXPECT_EQ(draws(true), plain);

    QJRandom* random = QJRandom::create();
    // With its bounds reversed, a range gives its first one.
    EXPECT_EQ(random->randomIntAtOnce(5, 2), 5);
    EXPECT_EQ(random->randomFloatAtOnce(0, -1e-5f), 0);
    EXPECT_EQ(random->randomFloat(random->addFloatRandom(3, 3)), 3);
    EXPECT_TRUE(random->randomBernoulli(random->addBernoulliRandom(1)));
}

TEST_F(UtilTest, TheIntervalTimerCountsOnAcrossARestart) {
    // This timer is only needed to store its start; it is let go at once.
    startTimer();
    start();
    clock->shiftWall(120);

    const auto timer = startTimer();
    // Setting the timer a second time must not report the two passed intervals twice.
    timer->setTimer(60, true, false);
    wait(2);
    EXPECT_THAT(remaining, ElementsAre(59, 58));
    EXPECT_THAT(passed, ElementsAre(2));
    timer->saveBackEventTime();
    // The start moves on by whole intervals, 2 * 60, and not to the present time, so the 2 seconds
    // already counted aren't lost.
    EXPECT_EQ(keyValueStore().getInteger("TimeNo1"), kStartTime + 120);

    timer->stopTimer();
    // Long enough for another interval to end, if the timer were still running.
    wait(61);
    EXPECT_THAT(passed, ElementsAre(2));
}

TEST_F(UtilTest, TheIntervalTimerCountsPastTheYear2038AndKeepsItsStartAsDecimalText) {
    // As a version that counted in 32 bits wrote it, a minute before the end.
    constexpr long long kStart = INT_MAX - 60LL;
    folder.write(KeyValueStore::kFileName, R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>TimeNo1</key><integer>2147483587</integer></dict></plist>)");
    // The clock stands 130 s after the stored start and then runs 1 s more: 131 is two intervals
    // of 60 and 11 s, which leaves 49.
    clock->shiftWall(kStart + 130 - kStartTime);
    start();

    {
        const auto timer = startTimer();
        wait(1);
        EXPECT_THAT(remaining, ElementsAre(49));
        EXPECT_THAT(passed, ElementsAre(2));
        timer->saveBackEventTime();
    }
    // 2147483587 + 120, which is 60 more than a 32-bit int can hold.
    EXPECT_THAT(readFile(folder.path(KeyValueStore::kFileName)).bytes,
                testing::HasSubstr("<integer>2147483707</integer>"));

    start();
    EXPECT_EQ(keyValueStore().getInteger("TimeNo1"), kStart + 120);
    remaining.clear();
    passed.clear();
    // With true as its last argument, setTimer() reports at once, without a wait. The start was
    // moved on by 120 before, so 11 s have gone by, 49 are left and no interval has passed.
    startTimer()->setTimer(60, true, true);
    EXPECT_THAT(remaining, ElementsAre(49));
    EXPECT_THAT(passed, IsEmpty());
}

TEST_F(UtilTest, TheIntervalTimerTakesAnyStoredStart) {
    const auto timer = startTimer();
    // A start that lies ahead of the clock must not count as passed intervals.
    timer->saveTimeDB(INT_MAX);
    timer->setTimer(60, true, true);
    EXPECT_THAT(passed, IsEmpty());

    // From here to the present there are more one-second intervals than an int can hold, so the
    // count stops at INT_MAX, and the start still moves up to the present.
    timer->saveTimeDB(INT_MIN);
    timer->setTimer(1, true, true);
    EXPECT_THAT(passed, ElementsAre(INT_MAX));
    EXPECT_EQ(timer->getBackEventSec(), kStartTime);
}

}  // namespace
}  // namespace zivrel::test
