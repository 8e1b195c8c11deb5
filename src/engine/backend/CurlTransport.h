#pragma once

#include "engine/net/Http.h"

namespace engine {

/// HTTP and HTTPS over libcurl, verifying the server against the system's certificates.
class CurlTransport : public HttpTransport {
public:
    HttpResponse perform(const HttpRequest& request, std::stop_token stop) override;
};

}  // namespace engine
