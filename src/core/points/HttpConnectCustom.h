#pragma once

#include <functional>
#include <string>

#include "engine/net/Http.h"
#include "toolkit/Prelude.h"

namespace zivrel {

inline constexpr int POINT_SERVER_STATUS_OK = 0;
inline constexpr int POINT_SERVER_STATUS_NG = 1;
inline constexpr int POINT_SERVER_STATUS_END = 2;
inline constexpr int HTTP_CONNECT_ERROR = -1;

/// Seconds for making the connection to the service. Until it stands nothing has reached the service, so a record
/// whose connection fails is safely sent again.
inline constexpr int HTTP_CONNECT_TIMEOUT = 5;

/// The least number of seconds that a request, once connected, waits for the service's answer; the game plays on
/// meanwhile. The bound is set on the whole request, HTTP_CONNECT_TIMEOUT + HTTP_ANSWER_TIMEOUT from its start: the
/// answer has this long after the slowest connection and nearly the whole bound after a quick one. A phone's network
/// often takes longer than the connection's bound. The body carries nothing by which the service could tell a repeat,
/// so a record whose answer comes later, or never, counts as failed and is sent, and may be counted, again.
inline constexpr int HTTP_ANSWER_TIMEOUT = 60;

/// Posts one point record to the points service and reports the answer; it neither queues nor retries.
/// The service's address and key are the environment variables ZIVREL_POINTS_URL and ZIVREL_POINTS_KEY. The address
/// is https, or http to a loopback host; any other counts as none.
class HttpConnectCustom : public Creatable<HttpConnectCustom, Node> {
public:
    using Listener = std::function<void(Object* sender, int status, const std::string& tag)>;

    /// Whether an address is set and taken.
    static bool hasServiceAddress();

    /// Logs one error when the address set is refused. Called once at start.
    static void refuseUnsafeAddress();

    /// The status in a reply's body: the number it starts with, or else NG.
    static int analyzeResponData(const std::string& body);

    /// Replaces the listener. Every failure reaches it as NG.
    void addHttpConnectEventListener(Listener listener) { listener_ = std::move(listener); }

    /// A label that is not sent and comes back to the listener.
    void setTag(std::string tag) { tagText_ = std::move(tag); }
    using Node::setTag;

    /// Builds the body from a line of the queue and the user id stored now.
    void setPostData(const std::string& record);

    /// The listener is called once, in a later frame. A malformed record is not sent and gets no call.
    void startConnect();

private:
    void onHttpRequestCompleted(const HttpResponse& response);
    static int checkResponseHeader(const HttpResponse& response);

    Listener listener_;
    std::string tagText_;
    std::string postData_;
};

}  // namespace zivrel
