#pragma once

#include <stop_token>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post };

    /// Only http and https are spoken.
    std::string url;
    Method method = Method::Get;

    /// Whole lines such as "Accept: text/html", sent in this order. They are never logged.
    std::vector<std::string> headers;
    std::string body;

    /// The caller's label: it is not sent, and comes back with the response.
    std::string tag;

    /// For the whole exchange, making the connection included.
    double timeoutSeconds = 5;

    /// For making the connection, a secure one's handshake included: until it stands, nothing has reached the server.
    /// When 0 the transport keeps its own bound for it (curl's is 300 s), and the whole exchange's bound still holds.
    double connectTimeoutSeconds = 0;
    std::size_t maxResponseBytes = 1 << 20;
};

struct HttpResponse {
    /// A whole reply arrived in time and its status is 2xx. A redirect is not followed, and so is a failure.
    bool succeeded = false;

    /// 0 when no status arrived.
    long statusCode = 0;
    std::string body;

    /// Why it failed.
    std::string error;
    std::string tag;
};

/// What carries a request. Called on the client's worker thread, one request at a time.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Blocks until there is a result, but gives up at once when asked to stop.
    virtual HttpResponse perform(const HttpRequest& request, std::stop_token stop) = 0;
};

}  // namespace engine
