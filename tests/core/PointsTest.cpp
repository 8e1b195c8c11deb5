/*
 * Checks the player's paid and free points and the reports of paid ones to a points service. A
 * change of paid points is booked, put as a record in a queue on disk, and sent once the save is
 * in order; an accepted record leaves the queue, a failed one goes to its back. A local server
 * plays the service, so the tests compare what it received with what is still queued. Restarts,
 * broken saves and a small disk that fills up show that records are neither lost nor counted
 * twice.
 */
#include <climits>
#include <cstdlib>
#include <filesystem>

#include "core/Game.h"
#include "core/points/HttpConnectCustom.h"
#include "core/points/MoneyDetailPop.h"
#include "engine/backend/CurlTransport.h"
#include "engine/scene/Director.h"
#include "engine/ui/WebView.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"
#include "support/SmallDisk.h"

namespace zivrel::test {
namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;
using Manner = Reply::Manner;

constexpr char kKey[] = "0123456789abcdefghijABCDEFGHIJ0123456789";

/// Gives up on an answer after a moment, where the game waits a minute: for answers that never come.
struct ImpatientTransport : CurlTransport {
    // The request is constant, so the shorter limit goes on a copy. Taking the smaller value keeps
    // a limit that is already below a second.
    HttpResponse perform(const HttpRequest& request, std::stop_token stop) override {
        HttpRequest impatient = request;
        impatient.timeoutSeconds = std::min(request.timeoutSeconds, 1.0);
        return CurlTransport::perform(impatient, std::move(stop));
    }
};

/// Stays on the title, where nothing sends a record unasked.
class PointsTest : public GameTest {
protected:
    // A body of 0 is the service's acceptance, so a test has to ask for any other outcome. The
    // environment is set before the game starts, as the address is checked then.
    PointsTest() {
        service.replyAlways({"0"});
        setenv("ZIVREL_POINTS_URL", service.url("/v1/point").c_str(), true);
        setenv("ZIVREL_POINTS_KEY", kKey, true);
    }
    // The environment and the log level belong to the whole process, so whatever any test here
    // changes is put back for the next. The time zone takes effect again with tzset.
    ~PointsTest() override {
        unsetenv("ZIVREL_POINTS_URL");
        unsetenv("ZIVREL_POINTS_KEY");
        unsetenv("http_proxy");
        unsetenv("https_proxy");
        unsetenv("TZ");
        tzset();
        setLogLevel(LogLevel::Error);
    }

    // Sets the balances directly, without the booking that would queue a record.
    static void setBalances(int paid, int free) {
        gdm()->setMoneyPurchase(paid);
        gdm()->setMoneyLocal(free);
    }
    static std::pair<int, int> balances() { return {gdm()->getMoneyPurchase(), gdm()->getMoneyLocal()}; }

    /// The points of the records in the queue on disk.
    std::vector<int> queued() const {
        std::vector<int> points;
        // Naming the saved value in the loop's head keeps it alive for the whole loop. The points
        // are a record's last field: one ending in 0,-200 gives -200.
        for (const engine::Value queue = saved("SendMoneyData"); const engine::Value& record : queue.asVector()) {
            points.push_back(numberAfter(record.asString(), ','));
        }
        return points;
    }

    /// The points of the requests that the service has had.
    std::vector<int> received() const {
        std::vector<int> points;
        // The points end the body too, after its last colon, and stoi stops at the closing brace.
        for (const auto& request : service.requests()) points.push_back(numberAfter(request.body, ':'));
        return points;
    }

    void letRepliesArrive() { wait(0.1); }

    LoopbackServer service;

private:
    static int numberAfter(const std::string& text, char last) { return std::stoi(text.substr(text.rfind(last) + 1)); }
};

// A cost of 250 against 100 paid and 500 free takes the 100 first and 150 of the free ones. 601 is
// more than both together and changes nothing, while a cost of 0 succeeds without a record. Costs
// met from free points are not reported, so two records remain, -200 and -100.
TEST_F(PointsTest, SpendingTakesPaidPointsFirstAndReportsOnlyThose) {
    struct Case {
        int paid, free, cost;
        bool spent;
        std::pair<int, int> left;
    };
    start();
    for (const Case& c :
         {Case{300, 500, 200, true, {100, 500}}, Case{100, 500, 250, true, {0, 350}}, Case{0, 500, 500, true, {0, 0}},
          Case{100, 500, 601, false, {100, 500}}, Case{100, 500, 0, true, {100, 500}}}) {
        setBalances(c.paid, c.free);
        EXPECT_EQ(getMoM()->deleteMoney(c.cost), c.spent) << c.cost;
        EXPECT_EQ(balances(), c.left) << c.cost;
    }
    letRepliesArrive();
    EXPECT_THAT(received(), ElementsAre(-200, -100));
}

TEST_F(PointsTest, TheSumStopsAtTheCapAndNeverOverflows) {
    start();
    // The sum starts 999 below the cap, so 999 more fit and 1000 do not.
    setBalances(1000, MAX_MONEY - 1999);
    EXPECT_TRUE(getMoM()->checkAddMoney(999));
    EXPECT_FALSE(getMoM()->checkAddMoney(1000));
    EXPECT_FALSE(getMoM()->checkAddMoney(INT_MAX));
    // The purchase is cut to the 999 that fit and reported as 999. The next one adds nothing, and
    // so sends nothing.
    getMoM()->addMoneyPurchase(12000, 1);
    getMoM()->addMoneyPurchase(500, 2);
    getMoM()->addMoneyLocal(INT_MAX);
    EXPECT_THAT(balances(), Pair(1999, MAX_MONEY - 1999));

    // Two balances of INT_MAX would overflow when added; the sum stays at INT_MAX instead.
    setBalances(INT_MAX, INT_MAX);
    EXPECT_EQ(getMoM()->getMoney(), INT_MAX);
    getMoM()->addMoneyPurchase(1, 1);
    EXPECT_THAT(balances(), Pair(INT_MAX, INT_MAX));
    letRepliesArrive();
    EXPECT_THAT(received(), ElementsAre(999));
}

TEST_F(PointsTest, TheRequestIsWhatTheServiceReadsAndTheKeyStaysOutOfTheLog) {
    const long long now = 1714979289;  // 2024-05-06 07:08:09 UTC
    options.clock = static_cast<double>(now);
    // This zone is twelve hours ahead, so a date made from local time would read 19:08:09.
    setenv("TZ", "<+12>-12", true);  // On a clock that moves only when told, the date stays UTC's.
    tzset();
    start();
    std::string log;
    setLogLevel(LogLevel::Debug);
    setLogSink([&](LogLevel, std::string_view line) { log += line; });

    gdm()->setUserId("17149793290012345");
    getMoM()->addMoneyPurchase(1200, 2);
    getMoM()->deleteMoney(200);
    // The record's id is the time in seconds followed by 002, as it is the second one. Spending
    // carries product 0 and a negative amount.
    EXPECT_EQ(saved("SendMoneyData")[1].asString(), format("{}002,2024-05-06 07:08:09,0,-200", now));
    letRepliesArrive();
    // The sink writes to a local string, so it must come off before that goes.
    setLogSink(nullptr);
    setLogLevel(LogLevel::Error);

    const auto request = service.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/v1/point");
    EXPECT_THAT(request.headers,
                IsSupersetOf<std::string>(
                    {"Content-Type: application/json", "Accept: application/json", format("x-api-key: {}", kKey)}));
    // The body is compared to the letter, with the date and the user id unquoted, so even a change
    // of spacing fails here.
    EXPECT_EQ(request.body, R"({"dt_tm": 2024-05-06 07:08:09,"user_id": 17149793290012345,"success_flag": 1,)"
                            R"("product_id": 2,"user_state": 0,"auto_update": 0,"point": 1200})");
    EXPECT_THAT(log, AllOf(HasSubstr(request.body), Not(HasSubstr(kKey))));
}

// A record counts as accepted when the answer is 0 with a good status. 4294967296 is 2^32, which
// cut down to 32 bits would look like 0, and a 0 that comes with status 500 is refused as well.
TEST_F(PointsTest, AnyFailureSendsTheRecordToTheBackUntilItIsAccepted) {
    const Reply failures[] = {{"1"},
                              {"  2"},
                              {""},
                              {"<html>Please sign in</html>"},
                              {"4294967296"},
                              {"0", 500},
                              {.manner = Manner::HangUp},
                              {.manner = Manner::Hang}};
    for (const Reply& failure : failures) service.replyOnce(failure);
    // The last answer never comes, and the game's own limit would hold the test for a minute.
    options.equip = [](Backends& backends) { backends.http = std::make_shared<ImpatientTransport>(); };
    start();
    getMoM()->addMoneyPurchase(1, 1);
    getMoM()->addMoneyPurchase(2, 1);

    std::vector expected{1, 2};
    for (const Reply& failure : failures) {
        getMoM()->checkUploadData();
        letRepliesArrive();
        // A failure ends the upload, so each check tries one record and moves it to the back: 1, 2
        // becomes 2, 1 and then 1, 2 again. Eight failures restore the order, and the last check
        // sends both.
        std::swap(expected[0], expected[1]);
        EXPECT_EQ(queued(), expected) << failure.body;
    }
    getMoM()->checkUploadData();
    letRepliesArrive();
    EXPECT_THAT(queued(), IsEmpty());
    EXPECT_THAT(received(), ElementsAre(1, 2, 1, 2, 1, 2, 1, 2, 1, 2));
}

TEST_F(PointsTest, AnAnswerLongerInComingThanAConnectionMayTakeStillCountsTheRecordOnce) {
    // Later than the connection's bound: a frame waits for it, as the driver does.
    service.replyOnce({.body = "0", .delaySeconds = HTTP_CONNECT_TIMEOUT + 1.5});
    start();
    getMoM()->addMoneyPurchase(12000, 1);
    getMoM()->saveMoneyDB();
    letRepliesArrive();
    EXPECT_THAT(queued(), IsEmpty());
    // The queue is empty by now, so this check must send nothing.
    getMoM()->checkUploadData();
    letRepliesArrive();
    EXPECT_THAT(received(), ElementsAre(12000)) << "the service would have counted a repeat";
}

TEST_F(PointsTest, APageIsNotHeldUpByARecordThatAwaitsItsAnswer) {
    service.replyOnce({.manner = Manner::Hang});
    LoopbackServer site;
    start();
    getMoM()->addMoneyPurchase(1200, 2);
    // The page is asked for once the record is known to be under way, or the test would prove
    // nothing.
    ASSERT_TRUE(service.awaitRequests(1));
    director().getRunningScene()->addChild(WebView::create())->loadURL(site.url("/terms"));
    EXPECT_TRUE(site.awaitRequests(1)) << "the page waited for the record's answer";
}

TEST_F(PointsTest, ARecordWaitsWhileTheOtherFileIsDueThoughItsOwnBookingIsSaved) {
    start();
    // A folder at the main file's name: its saves fail, while the game file's succeed.
    const std::string mainFile = dataFolder.path("ZOL_data_main");
    std::filesystem::remove(mainFile);
    std::filesystem::create_directory(mainFile);
    // This change belongs to the main file, which cannot be written now and so stays due.
    gdm()->setUnlockMap(2);
    ASSERT_FALSE(gdm()->saveMainData());

    getMoM()->addMoneyPurchase(1200, 2);
    getMoM()->saveMoneyDB();
    letRepliesArrive();
    // The purchase itself is safely in the game file, yet its record is held back while the other
    // file is unsaved.
    EXPECT_EQ(saved("MoneyPurchase").asString(), "1200");
    EXPECT_THAT(received(), IsEmpty());

    std::filesystem::remove(mainFile);
    // Long enough for the game to try the failed save again by itself; the record then follows
    // without a further call.
    wait(6);
    EXPECT_EQ(saved("UnlockMap").asInt(), 2);
    EXPECT_THAT(received(), ElementsAre(1200));
    EXPECT_THAT(queued(), IsEmpty());
}

TEST_F(PointsTest, AKillLosesNoRecordAndRepeatsNoneThatWasAccepted) {
    // The first record is accepted and the second gets no answer, so at the restart the game
    // cannot know whether it was counted.
    service.replyOnce({"0"});
    service.replyOnce({.manner = Manner::Hang});
    start();
    getMoM()->addMoneyPurchase(500, 1);
    getMoM()->deleteMoney(30);
    runFrame();
    ASSERT_TRUE(service.awaitRequests(2));

    // Starting again without quitting stands for a kill. Both bookings survive, 500 - 30 = 470,
    // and just the unanswered record is still queued.
    start();
    EXPECT_EQ(getMoM()->getMoney(), 470);
    EXPECT_THAT(queued(), ElementsAre(-30));
    getMoM()->checkUploadData();
    letRepliesArrive();

    start();
    getMoM()->checkUploadData();
    letRepliesArrive();
    // -30 appears twice because its first answer never came. 500 was accepted and is not repeated,
    // nor does the third start send anything.
    EXPECT_THAT(received(), ElementsAre(500, -30, -30));
}

TEST_F(PointsTest, RecordsWaitForAnAddressAndMalformedOnesDoNotHoldThemUp) {
    unsetenv("ZIVREL_POINTS_URL");
    start();
    getMoM()->addMoneyPurchase(500, 1);
    getMoM()->checkUploadData();
    letRepliesArrive();
    // Without an address the record simply waits, and that is no error.
    EXPECT_THAT(queued(), ElementsAre(500));
    EXPECT_THAT(errors, IsEmpty());

    // The first four lack a field, are empty, lack an id or are not text at all. Each is dropped
    // with an error, and the genuine record behind them still goes.
    gdm()->setSendMoneyDataAll({"1,time,2", "", ",time,1,5", ValueMap(), gdm()->getSendMoneyDataBegin()});
    // The address is looked up again for an upload, so no restart is needed.
    setenv("ZIVREL_POINTS_URL", service.url().c_str(), true);
    getMoM()->checkUploadData();
    letRepliesArrive();
    EXPECT_THAT(received(), ElementsAre(500));
    EXPECT_THAT(queued(), IsEmpty());
    EXPECT_THAT(errors, SizeIs(4));
}

TEST_F(PointsTest, AForgedRecordNeverReachesTheServiceAndTheOnesAfterItStillDo) {
    // Each entry breaks the form of one field: the id, the date, the product or the points. The
    // signs and spaces matter because a lenient number parser would accept them, and the last
    // amount does not fit an int. The first one's quotes and braces would change the body itself
    // if they were copied into it.
    const char* forged[] = {
        R"(1,"x"}{"user_id": 1",5,240000)",    "1a,2024-05-06 07:08:09,1,100",  "-1,2024-05-06 07:08:09,1,100",
        "1,2024-05-06T07:08:09,1,100",         "1,2024-05-06 07:08,1,100",      "1,2024-05-06 07:08:09 ,1,100",
        "1,2024-05-06 07:08:0x,1,100",         "1,2024-05-06 07:08:09,1.5,100", "1,2024-05-06 07:08:09,,100",
        "1,2024-05-06 07:08:09,1,+100",        "1,2024-05-06 07:08:09,1,100}",  "1,2024-05-06 07:08:09,1, 100",
        "1,2024-05-06 07:08:09,1,99999999999",
    };
    start();
    // A good record stands on each side of the bad ones, so stopping early would show.
    ValueVector queue{"1714953600001,2024-05-06 07:08:09,1,1200"};
    for (const char* record : forged) queue.emplace_back(record);
    queue.emplace_back("1714953600002,2024-05-06 07:08:10,0,-200");
    gdm()->setSendMoneyDataAll(queue);
    getMoM()->checkUploadData();
    letRepliesArrive();

    EXPECT_THAT(received(), ElementsAre(1200, -200));
    EXPECT_THAT(queued(), IsEmpty());
    EXPECT_EQ(errors.size(), std::size(forged));
}

TEST_F(PointsTest, AnAddressThatWouldCarryTheKeyInTheClearIsRefusedAtStart) {
    // Were the refused ones tried, they would reach the service through this proxy.
    setenv("http_proxy", service.url().c_str(), true);
    // Plain http is accepted for a loopback host alone. Several of these merely contain a loopback
    // name, as the start of a longer host, as the user part before the @, or after the # that ends
    // the host. The scheme is compared without regard to case, and ftp is refused even to
    // loopback.
    for (const char* url : {"http://points.example/v1/point", "http://127.0.0.1.points.example/v1/point",
                            "http://localhost@points.example/v1/point", "http://points.example#@127.0.0.1/",
                            "http://[::1].points.example/", "HTTP://10.0.0.1/v1/point", "ftp://127.0.0.1/"}) {
        setenv("ZIVREL_POINTS_URL", url, true);
        errors.clear();
        start();
        getMoM()->addMoneyPurchase(500, 1);
        getMoM()->checkUploadData();
        letRepliesArrive();
        EXPECT_THAT(errors, ElementsAre(HasSubstr("ZIVREL_POINTS_URL"))) << url;
        // The save outlives each restart, so one more record of 500 is added per address, seven in
        // the end.
        EXPECT_THAT(queued(), Each(500)) << url;
    }
    EXPECT_THAT(service.requests(), IsEmpty());
    EXPECT_THAT(queued(), SizeIs(7));

    setenv("ZIVREL_POINTS_URL", service.url("/v1/point").c_str(), true);
    start();
    getMoM()->checkUploadData();
    // Seven records take several answers, so this waits for the queue to empty rather than for a
    // fixed time.
    waitUntil([&] { return queued().empty(); }, "every record sent");
    EXPECT_THAT(received(), SizeIs(7));
}

TEST_F(PointsTest, AnHttpsAddressAndALoopbackHostAreTaken) {
    // Cuts the port, colon included, from the server's own address, to join it to other spellings
    // of the host.
    const std::string port = service.url("").substr(service.url("").rfind(':'));
    setenv("https_proxy", service.url().c_str(), true);
    for (const std::string& url : {std::string("https://points.example/v1/point"),
                                   "http://localhost" + port + "/v1/point", "http://LocalHost" + port + "/v1/point"}) {
        setenv("ZIVREL_POINTS_URL", url.c_str(), true);
        start();
        getMoM()->addMoneyPurchase(500, 1);
        ASSERT_TRUE(service.awaitRequests(1)) << url;
        letRepliesArrive();
    }
    ASSERT_TRUE(service.awaitRequests(3));
    const auto requests = service.requests();
    // Through a proxy, https begins with a plain CONNECT that names just the host and port. The
    // server here sees that much, and the key must not be among its headers.
    EXPECT_EQ(requests[0].method, "CONNECT") << "the key and the id go inside the encrypted tunnel";
    EXPECT_EQ(requests[0].path, "points.example:443");
    EXPECT_THAT(requests[0].headers, Not(Contains(HasSubstr(kKey))));
    EXPECT_EQ(requests[1].path, "/v1/point");
    EXPECT_EQ(requests[2].path, "/v1/point");
}

/// On a small disk of its own, which can fill up or turn read-only under the game.
class PointsOnSmallDiskTest : public PointsTest {
protected:
    static constexpr char kCantSave[] =
        "データを保存できませんでした。\n端末の空き容量を確保してから、\nもう一度お試しください。";

    // The order of the game's own purchase: book, save, then try to send.
    void buyPack() {
        getMoM()->addMoneyPurchase(1200, 2);
        getMoM()->saveMoneyDB();
        getMoM()->checkUploadData();
        letRepliesArrive();
    }

    // The disk lies over the data folder, which the base class owns. As a member of the derived
    // class it is made after that folder and taken away before it.
    SmallDisk disk{dataFolder.path()};
};

TEST_F(PointsOnSmallDiskTest, APackIsReportedOnlyOnceItIsOnDiskAndAFailedSaveIsTriedAgain) {
    // Where no disk can be mounted, the test is skipped rather than failed.
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    start();
    disk.fill();
    buyPack();
    // The points are in memory at once, although nothing has reached the disk.
    EXPECT_EQ(getMoM()->getMoney(), 1200) << "the status bar shows the pack";
    EXPECT_THAT(received(), IsEmpty());
    EXPECT_THAT(messages(), ElementsAre(kCantSave)) << "once, though each save failed";

    // Going to the background saves what is due.
    disk.empty();
    game->engine().enterBackground();
    game->engine().enterForeground();
    EXPECT_EQ(saved("MoneyPurchase").asString(), "1200");
    getMoM()->checkUploadData();
    letRepliesArrive();
    EXPECT_THAT(received(), ElementsAre(1200));

    // A pack that never reached the disk is gone after a restart, and the service has not counted it either.
    forgetEvents();
    disk.setReadOnly(true);
    buyPack();
    EXPECT_THAT(messages(), ElementsAre(kCantSave)) << "the failure after a success tells again";
    // Restarting while the disk is still read-only drops the second pack, which existed in memory
    // alone. The balance falls back to the first 1200.
    start();
    disk.setReadOnly(false);
    EXPECT_EQ(getMoM()->getMoney(), 1200);
    EXPECT_THAT(received(), ElementsAre(1200));
    EXPECT_THAT(queued(), IsEmpty());
}

// If a record were sent while its removal could not be saved, it would still be on disk after a
// kill and be sent a second time. So it has to wait until the disk can be written.
TEST_F(PointsOnSmallDiskTest, ARecordGoesOnlyWhenItsRemovalCanBeSavedAndSoOnlyOnce) {
    if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
    enum Disk { FullAtLaunch, ReadOnlyAtLaunch, FilledDuringPlay };
    enum End { Killed, Quit, FreedDuringPlay };
    const std::tuple<const char*, Disk, End> cases[] = {
        {"full at launch, then killed", FullAtLaunch, Killed},
        {"full at launch, then quit", FullAtLaunch, Quit},
        {"read-only at launch, then killed", ReadOnlyAtLaunch, Killed},
        {"filled while the record waits, then killed", FilledDuringPlay, Killed},
        {"full at launch, then freed", FullAtLaunch, FreedDuringPlay},
    };
    // The service keeps its requests across the cases, so the expected list grows by one 1200 per
    // case.
    std::vector<int> counted;
    for (const auto& [name, full, end] : cases) {
        SCOPED_TRACE(name);
        // A record waits from an earlier purchase, whose answer never came.
        seed([](GameDM& save) { save.addSendMoneyData("1800000000001,2027-01-15 08:00:00,2,1200"); });
        if (full == FullAtLaunch) disk.fill();
        if (full == ReadOnlyAtLaunch) disk.setReadOnly(true);
        // Without an address the record cannot leave before the disk is full. The address comes
        // back once it is.
        if (full == FilledDuringPlay) unsetenv("ZIVREL_POINTS_URL");
        start();
        getMoM()->checkUploadData();
        if (full == FilledDuringPlay) {
            disk.fill();
            setenv("ZIVREL_POINTS_URL", service.url("/v1/point").c_str(), true);
            getMoM()->checkUploadData();
        }
        // Time enough for the game's own retries, none of which may send the record.
        wait(6);
        EXPECT_EQ(received(), counted) << "the service would count it again at the next start";

        if (end == FreedDuringPlay) {
            disk.empty();
            // No upload is asked for here: the game notices the room and sends by itself.
            wait(6);
            counted.push_back(1200);
            EXPECT_EQ(received(), counted) << "it goes once there is room";
        }
        // The killed cases skip this and go straight to the next start.
        if (end == Quit) quit();
        disk.empty();
        disk.setReadOnly(false);
        start();
        getMoM()->checkUploadData();
        letRepliesArrive();
        // Where the disk was freed during play the record has gone already, and this start must
        // not send it again.
        if (end != FreedDuringPlay) counted.push_back(1200);
        EXPECT_EQ(received(), counted);
        EXPECT_THAT(queued(), IsEmpty());
    }
}

TEST_F(PointsTest, TheDetailPopupShowsBothBalancesUntilItIsTouched) {
    startAtTitle();
    setBalances(1234567, 0);
    director().getRunningScene()->addChild(MoneyDetailPop::create())->startShowPopup();
    // The popup needs a moment to open before its texts are read and it can be touched.
    wait(0.5);
    EXPECT_THAT(texts(), ElementsAre("有料分：", "1,234,567 pt", "無料分：", "0 pt", "ポイント取得詳細"));
    tap(withPicture("pop_s.png"));
    EXPECT_FALSE(shows(ofClass("MoneyDetailPop")));
}

}  // namespace
}  // namespace zivrel::test
