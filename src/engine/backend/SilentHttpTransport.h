#pragma once

#include "engine/net/Http.h"

namespace engine {

/// The transport of a run without a network: every request fails.
class SilentHttpTransport : public HttpTransport {
public:
    HttpResponse perform(const HttpRequest&, std::stop_token) override { return {.error = "no network"}; }
};

}  // namespace engine
