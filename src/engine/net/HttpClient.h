#pragma once

#include <functional>
#include <memory>

#include "engine/net/Http.h"

namespace engine {

class Worker;

/// Sends requests in order on a worker thread. Quitting abandons those that are unanswered.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();

    /// `done` runs once, on the main thread in a later frame. It never leaves that thread, so it may hold a `Ref`,
    /// and it must for any object that could be gone by then.
    void send(HttpRequest request, Callback done);

private:
    std::unique_ptr<Worker> worker_;
};

HttpClient& httpClient();

}  // namespace engine
