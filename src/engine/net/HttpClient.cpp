/*
 * Runs each request on a worker through the backend that was current when it was sent, then passes
 * the response to the caller's callback. The two steps share one response object, which the first
 * fills and the second reads.
 */
#include "engine/net/HttpClient.h"

#include "engine/Engine.h"
#include "engine/base/Worker.h"

namespace engine {

HttpClient::HttpClient() : worker_(std::make_unique<Worker>(Engine::current().mailbox())) {}

// Defined here because `unique_ptr` needs the complete `Worker` to delete it.
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpRequest request, Callback done) {
    const auto response = std::make_shared<HttpResponse>();
    worker_->run(
        [response, request = std::move(request), transport = Engine::current().backends().http](std::stop_token stop) {
            *response = transport->perform(request, std::move(stop));
            response->tag = request.tag;
        },
        [response, done = std::move(done)] { done(*response); });
}

HttpClient& httpClient() {
    return Engine::current().shared<HttpClient>();
}

}  // namespace engine
