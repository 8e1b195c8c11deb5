#include "core/points/HttpConnectCustom.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "core/InitScene.h"
#include "core/Numbers.h"
#include "core/points/PointRecord.h"
#include "core/save/GameDM.h"
#include "engine/Engine.h"
#include "engine/net/HttpClient.h"

namespace zivrel {
namespace {

// The names of the environment variables that hold the address and the key.
constexpr char URL_ZOL_POINT_SERVER[] = "ZIVREL_POINTS_URL";
constexpr char kKeyVariable[] = "ZIVREL_POINTS_KEY";

/// The records' own line to the network: a record may wait a minute for its answer, and a page must not wait behind it.
struct PointsLine : HttpClient {};

std::string setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

/// Only a host written as this machine itself: a name that merely resolves here may be another machine tomorrow.
bool isLoopbackHost(const std::string& host) {
    if (equalsIgnoringCase(host, "localhost")) return true;
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
        in6_addr address{};
        return inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &address) == 1 &&
               IN6_IS_ADDR_LOOPBACK(&address);
    }
    constexpr std::uint32_t kLoopbackNetwork = 127;
    in_addr address{};
    return inet_pton(AF_INET, host.c_str(), &address) == 1 && ntohl(address.s_addr) >> 24 == kLoopbackNetwork;
}

/// An https address, or an http one whose authority is a loopback host and at most a port: the key and the user id
/// must not cross a network in the clear. Anything odd in the authority, such as a user name, refuses it.
bool isSafeAddress(std::string_view url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    const std::string_view scheme = url.substr(0, schemeEnd);
    if (equalsIgnoringCase(scheme, "https")) return true;
    if (!equalsIgnoringCase(scheme, "http")) return false;

    std::string_view authority = url.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    const auto portAt = authority.find(':', authority.starts_with('[') ? authority.find(']') : 0);
    const std::string_view port = portAt == std::string_view::npos ? "" : authority.substr(portAt + 1);
    return std::ranges::all_of(port, [](unsigned char c) { return std::isdigit(c); }) &&
           isLoopbackHost(std::string(authority.substr(0, portAt)));
}

/// Empty when none is set or the one set is refused.
std::string serviceAddress() {
    std::string url = setting(URL_ZOL_POINT_SERVER);
    return isSafeAddress(url) ? url : "";
}

}  // namespace

bool HttpConnectCustom::hasServiceAddress() {
    return !serviceAddress().empty();
}

void HttpConnectCustom::refuseUnsafeAddress() {
    if (setting(URL_ZOL_POINT_SERVER).empty() || hasServiceAddress()) return;
    // Without the address itself, which may hold a password.
    logError(
        "{} refused: the points service is reached by https only, or by http on this machine; "
        "the records wait in the save",
        URL_ZOL_POINT_SERVER);
}

void HttpConnectCustom::setPostData(const std::string& record) {
    postData_.clear();
    const auto fields = PointRecord::parse(record);
    if (!fields) return;

    // Not JSON, for the time stands without quotes, but it is what the service reads.
    postData_ = format(R"({{"dt_tm": {},"user_id": {},"success_flag": 1,"product_id": {},)"
                       R"("user_state": 0,"auto_update": 0,"point": {}}})",
                       fields->time, gdm()->getUserId(), fields->packNumber, fields->points);
}

void HttpConnectCustom::startConnect() {
    logDebug("HTTP:startConnect");
    if (postData_.empty()) {
        logError("送信データ不正：送信前に中止");
        return;
    }
    std::string url = serviceAddress();
    if (url.empty()) return;
    logDebug("Tag:[{}]", tagText_);
    logDebug("Data:{}", postData_);
    HttpRequest request{
        .url = std::move(url),
        .method = HttpRequest::Method::Post,
        .headers = {"Content-Type: application/json", "Accept: application/json",
                    "x-api-key: " + setting(kKeyVariable)},
        .body = postData_,
        .tag = tagText_,
        .timeoutSeconds = HTTP_CONNECT_TIMEOUT + HTTP_ANSWER_TIMEOUT,
        .connectTimeoutSeconds = HTTP_CONNECT_TIMEOUT,
    };
    Engine::current().shared<PointsLine>().send(std::move(request), [self = Ref(this)](const HttpResponse& response) {
        self->onHttpRequestCompleted(response);
    });
}

void HttpConnectCustom::onHttpRequestCompleted(const HttpResponse& response) {
    logDebug("HTTP:onHttpRequestCompletedReviewPopActive");
    const int status = checkResponseHeader(response);
    if (listener_) listener_(this, status, response.tag);
}

int HttpConnectCustom::checkResponseHeader(const HttpResponse& response) {
    logDebug("[HttpConnect]:TAG:[{}]", response.tag);
    if (response.tag.empty()) {
        logError("[HttpConnect]:ERROR:[tag can't get]");
        return POINT_SERVER_STATUS_NG;
    }
    logDebug("[HttpConnect]:Response code:[{}]", response.statusCode);
    if (!response.succeeded) {
        logError("[HttpConnect]:ERROR:[response failed]");
        logError("[HttpConnect]:Error buffer:[{}]", response.error);
        return POINT_SERVER_STATUS_NG;
    }
    return analyzeResponData(response.body);
}

int HttpConnectCustom::analyzeResponData(const std::string& body) {
    logDebug("[HttpConnect]:DATA:[{}]", body.c_str());
    return leadingInteger(body).value_or(POINT_SERVER_STATUS_NG);
}

}  // namespace zivrel
