#include "core/points/HttpConnectCustom.h"

#include <cstdlib>

#include "core/InitScene.h"
#include "core/Numbers.h"
#include "core/points/PointRecord.h"
#include "core/save/GameDM.h"
#include "engine/net/HttpClient.h"

namespace zivrel {
namespace {

// The names of the environment variables that hold the address and the key.
constexpr char URL_ZOL_POINT_SERVER[] = "ZIVREL_POINTS_URL";
constexpr char kKeyVariable[] = "ZIVREL_POINTS_KEY";

std::string setting(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

}  // namespace

bool HttpConnectCustom::hasServiceAddress() {
    return !setting(URL_ZOL_POINT_SERVER).empty();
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
    logDebug("Tag:[{}]", tagText_);
    logDebug("Data:{}", postData_);
    HttpRequest request{
        .url = setting(URL_ZOL_POINT_SERVER),
        .method = HttpRequest::Method::Post,
        .headers = {"Content-Type: application/json", "Accept: application/json",
                    "x-api-key: " + setting(kKeyVariable)},
        .body = postData_,
        .tag = tagText_,
        .timeoutSeconds = HTTP_CONNECT_TIMEOUT,
    };
    httpClient().send(std::move(request),
                      [self = Ref(this)](const HttpResponse& response) { self->onHttpRequestCompleted(response); });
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
