/*
 * Sends real requests through CurlTransport to servers on the loopback interface and checks both
 * ends: the response that the caller gets and the requests that the server saw. Most tests go
 * through fetch, which sends, waits for the workers and then runs the frame in which the callback
 * is due. Replies are queued on the server before the request that should receive them. The helper
 * classes hold a port or an environment variable for their lifetime, so their scope decides which
 * requests they affect.
 */
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "engine/backend/CurlTransport.h"
#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

namespace zivrel::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Manner = LoopbackServer::Reply::Manner;

class HttpTest : public EngineTest {
protected:
    void configure(Backends& backends) override { backends.http = std::make_shared<CurlTransport>(); }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        httpClient().send(std::move(request), [&](const HttpResponse& response) { answer = response; });
        // The transfer is finished once this returns, yet the callback must still wait for a
        // frame. Without an answer in that frame, value() throws and the test fails.
        game->awaitWorkers();
        EXPECT_FALSE(answer) << "the answer belongs in a frame";
        runFrame();
        return answer.value();
    }

    LoopbackServer server;
};

TEST_F(HttpTest, PostsHeadersInOrderAndBytesAsTheyAre) {
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end: 10 characters, the zero and 0xff make 12.
    const std::string body("{\"a\": 1 2}\0\xff", 12);
    server.replyOnce({.body = body, .status = 201});
    const HttpResponse response = fetch({.url = server.url("/v1/point"),
                                         .method = HttpRequest::Method::Post,
                                         .headers = {"Content-Type: application/json", "x-api-key: secret"},
                                         .body = body,
                                         .tag = "first"});

    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 201);
    EXPECT_EQ(response.body, body);
    EXPECT_EQ(response.tag, "first");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method + request.path, "POST/v1/point");
    EXPECT_EQ(request.body, body);
    // The printed list is searched across the boundary of two entries, which proves that the
    // headers arrived next to each other and in the order given.
    EXPECT_THAT(testing::PrintToString(request.headers), HasSubstr("application/json\", \"x-api-key: secret"));
}

TEST_F(HttpTest, AnythingButAWholeTimely2xxIsAFailure) {
    const std::vector<std::pair<const char*, LoopbackServer::Reply>> cases{
        {"server error", {.body = "0", .status = 500}},
        {"redirect", {.status = 302, .headers = {"Location: " + server.url("/elsewhere")}}},
        {"too long", {.body = std::string(101, '0')}},
        {"hangs up", {.manner = Manner::HangUp}},
        {"hangs", {.manner = Manner::Hang}},
    };
    for (const auto& [name, reply] : cases) {
        server.replyOnce(reply);
        // The hanging server is the one case that has to run into the timeout; the others get
        // ample time, so that they fail for their own reason.
        const double timeout = reply.manner == Manner::Hang ? 0.2 : 30;
        const auto response =
            fetch({.url = server.url(), .tag = name, .timeoutSeconds = timeout, .maxResponseBytes = 100});
        EXPECT_FALSE(response.succeeded) << name;
        EXPECT_NE(response.error, "") << name;
        EXPECT_EQ(response.tag, name);
    }
    for (const auto& request : server.requests()) EXPECT_EQ(request.path, "/") << "a redirect was followed";
}

TEST_F(HttpTest, RefusesOtherProtocolsAndHeadersThatSmuggleALine) {
    folder.write("private", "text");
    EXPECT_EQ(fetch({.url = "file://" + folder.path("private")}).body, "");
    // The line break inside the value would start a header of its own, "Host: b". The request has
    // to fail before anything is sent, as the empty list of requests shows.
    EXPECT_FALSE(fetch({.url = server.url(), .headers = {"x-api-key: a\r\nHost: b"}}).succeeded);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::string key = folder.path("key.pem");
    const std::string certificate = folder.path("certificate.pem");
    ASSERT_EQ(Process({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                       key, "-out", certificate})
                  .wait(),
              0);
    // Port 0 lets the system choose a free port, which the server then prints in its ACCEPT line.
    const Process impostor(
        {"openssl", "s_server", "-www", "-accept", "127.0.0.1:0", "-key", key, "-cert", certificate});

    const HttpResponse response = fetch({.url = "https://" + impostor.awaitLine("ACCEPT "), .timeoutSeconds = 30});
    EXPECT_FALSE(response.succeeded);
    // Checking the reason matters, since a server that could not be reached would fail the request
    // as well.
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

/// A port on this machine where no connection is ever made: its queue of connections is full, and nobody takes them.
class Unreachable {
public:
    Unreachable() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // No port is set in the address, so bind picks a free one and getsockname writes it back
        // into the same structure.
        if (::bind(listener_, generic, size) || ::listen(listener_, 0) || ::getsockname(listener_, generic, &size)) {
            throw std::runtime_error("can't listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        for (int& filler : fillers_) {
            // Non-blocking, because connecting to a queue that is already full would otherwise
            // hold up the constructor.
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            ::connect(filler, generic, size);
        }
    }
    ~Unreachable() {
        for (const int filler : fillers_) ::close(filler);
        ::close(listener_);
    }

    std::string url() const { return format("http://127.0.0.1:{}/", port_); }

private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
    std::array<int, 2> fillers_{};
};

constexpr double kLongerThanAnyTestMayRun = 1e6;

TEST_F(HttpTest, MakingTheConnectionHasABoundOfItsOwnThatLeavesTheAnswerItsTime) {
    const Unreachable nobody;
    const HttpResponse unmade =
        fetch({.url = nobody.url(), .timeoutSeconds = kLongerThanAnyTestMayRun, .connectTimeoutSeconds = 0.2});
    EXPECT_FALSE(unmade.succeeded);
    // How long it tried, as the transport tells it: without the bound, the system gives up on a connection after
    // minutes.
    EXPECT_THAT(unmade.error, testing::ContainsRegex("Failed to connect .* after [0-9]{3} ms"));

    // The answer takes 0.5 s, longer than the 0.2 s allowed for connecting. It succeeds only if
    // that bound ends once the connection is made.
    server.replyOnce({.body = "late", .delaySeconds = 0.5});
    const HttpResponse late =
        fetch({.url = server.url(), .timeoutSeconds = kLongerThanAnyTestMayRun, .connectTimeoutSeconds = 0.2});
    EXPECT_TRUE(late.succeeded) << late.error;
    EXPECT_EQ(late.body, "late");
}

/// Sets an environment variable, or clears it, for as long as it lives.
class Environment {
public:
    Environment(const char* name, const char* value) : name_(name) {
        // The old value is copied, because the pointer from getenv may no longer hold it after the
        // setenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(HttpTest, PlainHttpGoesAroundAProxyAndHttpsThroughIt) {
    LoopbackServer proxy;
    // A no_proxy set on the machine could exempt the loopback address, and the test would then
    // prove nothing about the proxy.
    const Environment anyHost("no_proxy", nullptr);
    for (const char* variable : {"http_proxy", "ALL_PROXY"}) {
        const Environment useProxy(variable, proxy.url().c_str());
        EXPECT_TRUE(fetch({.url = server.url("/v1/point"), .headers = {"x-api-key: secret"}}).succeeded) << variable;
    }
    EXPECT_THAT(proxy.requests(), IsEmpty()) << "the key would travel to the proxy in the clear";
    EXPECT_THAT(server.requests(), SizeIs(2));

    const Environment useProxy("ALL_PROXY", proxy.url().c_str());
    const std::string port = server.url("").substr(server.url("").rfind(':') + 1);
    // The scheme is in capitals to show that the choice of the proxy doesn't depend on its
    // spelling. The request fails, but the proxy must have been asked for a tunnel, and that
    // request names the host and port without the path.
    EXPECT_FALSE(fetch({.url = "HTTPS://127.0.0.1:" + port + "/v1/point"}).succeeded);
    ASSERT_THAT(proxy.requests(), SizeIs(1));
    EXPECT_EQ(proxy.requests()[0].method + " " + proxy.requests()[0].path, "CONNECT 127.0.0.1:" + port);
}

TEST_F(HttpTest, QuittingDoesNotWaitForAnAnswer) {
    server.replyAlways({.manner = Manner::Hang});
    for (int request = 0; request < 2; ++request) {
        // The callback owns a node, so an unanswered request also has to let go of an engine
        // object when the game ends.
        httpClient().send({.url = server.url(), .timeoutSeconds = kLongerThanAnyTestMayRun},
                          [kept = Ref(Node::create())](const HttpResponse&) { ADD_FAILURE(); });
    }
    ASSERT_TRUE(server.awaitRequests(1));
    // Must return although the timeout is 1e6 seconds, more than eleven days. The count below
    // shows that the second request was still waiting behind the first and is dropped without
    // being sent.
    game.reset();
    EXPECT_EQ(server.requests().size(), 1);
}

}  // namespace
}  // namespace zivrel::test
