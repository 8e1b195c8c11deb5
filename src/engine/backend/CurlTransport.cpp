/*
 * Performs one HTTP request on the calling thread and blocks until it ends, fails or is stopped.
 * The request is set up on an easy handle, which a multi handle then drives so that a stop from
 * another thread can wake the wait. The body gathers in a buffer with a size limit, and whatever
 * goes wrong ends up as text in the response's error, which alone decides success.
 */
#include "engine/backend/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "engine/backend/CHandle.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Headers = CHandle<curl_slist, curl_slist_free_all>;

struct Download {
    std::size_t limit;
    std::string bytes;
};

// Curl's write callback. The unnamed size argument is always 1, so `count` is the number of bytes.
std::size_t receive(const char* data, std::size_t, std::size_t count, void* target) {
    auto& download = *static_cast<Download*>(target);
    // Bytes held never exceed the limit, so the subtraction can't wrap. With a limit of 10 and 8
    // held, 3 more are refused and the transfer ends with a write error.
    if (count > download.limit - download.bytes.size()) return CURL_WRITEFUNC_ERROR;
    download.bytes.append(data, count);
    return count;
}

// A line break inside a header would start another header.
bool isOneLine(const std::string& header) {
    return header.find_first_of("\r\n") == std::string::npos;
}

bool isHttps(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    return url.size() >= kScheme.size() && std::ranges::equal(url.substr(0, kScheme.size()), kScheme, {},
                                                              [](unsigned char c) { return std::tolower(c); });
}

Headers headerList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    // Curl copies the text, but the list itself must last until the transfer is over.
    for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
    return Headers(list);
}

/// At least one: curl takes 0 for no bound at all.
long milliseconds(double seconds) {
    // For example, 0.0004 seconds rounds to 0 and becomes 1.
    return std::max(1L, std::lround(seconds * 1000));
}

/// Like `curl_easy_perform`, which can't be interrupted.
CURLcode transfer(CURL* easy, const std::stop_token& stop) {
    constexpr int kLongestPollMilliseconds = 1000;
    const CHandle<CURLM, curl_multi_cleanup> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK) return CURLE_FAILED_INIT;

    // Declared after `multi` and so destroyed before it: the destructor waits for a callback in
    // progress, which therefore can't wake a freed handle.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
    // No message means that the transfer was stopped or the loop broke off. The code is copied now
    // because the message does not survive the removal below.
    const CURLcode result = done ? done->data.result : CURLE_ABORTED_BY_CALLBACK;
    // Don't wait for a name look-up that is still under way.
    if (!done) curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

}  // namespace

HttpResponse CurlTransport::perform(const HttpRequest& request, std::stop_token stop) {
    if (!std::ranges::all_of(request.headers, isOneLine)) return {.error = "a header has a line break"};

    const Headers headers = headerList(request.headers);
    Download download{request.maxResponseBytes};
    std::array<char, CURL_ERROR_SIZE> detail{};
    // Declared last so that it is freed first, while the headers, buffer and error text it points
    // to still exist.
    const CHandle<CURL, curl_easy_cleanup> easy(curl_easy_init());
    if (!easy) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};

    // `curl_easy_setopt` is variadic and converts nothing, so values must have the exact type that
    // the option expects, hence `1L`.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(easy.get(), option, value); };
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    // A proxy would see plain http, headers and all; through https it sees only where the tunnel goes.
    if (!isHttps(request.url)) set(CURLOPT_NOPROXY, "*");
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_TIMEOUT_MS, milliseconds(request.timeoutSeconds));
    if (request.connectTimeoutSeconds > 0) set(CURLOPT_CONNECTTIMEOUT_MS, milliseconds(request.connectTimeoutSeconds));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_ERRORBUFFER, detail.data());
    set(CURLOPT_WRITEFUNCTION, receive);
    set(CURLOPT_WRITEDATA, &download);
    // Curl does not copy the body, so the request must stay alive through the transfer. The
    // explicit size lets the body hold zero bytes.
    if (request.method == HttpRequest::Method::Post) {
        set(CURLOPT_POSTFIELDS, request.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode result = transfer(easy.get(), stop);
    HttpResponse response{.body = std::move(download.bytes)};
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.statusCode);
    if (result == CURLE_WRITE_ERROR) {
        response.error = format("the reply is longer than {} bytes", download.limit);
    } else if (result != CURLE_OK) {
        // Curl's own detail is preferred; it can be empty, and then the general text for the code
        // serves.
        response.error = detail.front() ? detail.data() : curl_easy_strerror(result);
    } else if (response.statusCode / 100 != 2) {
        // 204 / 100 is 2 and passes. Redirects are not followed, so a 301 is an error here.
        response.error = format("HTTP status {}", response.statusCode);
    }
    response.succeeded = response.error.empty();
    return response;
}

}  // namespace engine
