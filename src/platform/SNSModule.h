#pragma once

#include <string>

namespace zivrel {

/// The payload says whether the post went out.
inline constexpr const char* CUSTOM_EVENT_SNS_TWITTER_COMPLETED = "ce_SnsModuleTwitterCompleted";
inline constexpr const char* CUSTOM_EVENT_SNS_LINE_COMPLETED = "ce_SnsModuleLineCompleted";

/// The host's posting operations.
class SNSModule {
public:
    static void launchTwitter(const std::string& text, const std::string& picture);

    /// With `notify`, dispatches `CUSTOM_EVENT_SNS_LINE_COMPLETED` right after the call.
    static void launchLine(const std::string& text, const std::string& url, bool notify);

    static void launchUrl(const std::string& url);

    /// Opens the address followed by the text, which the host percent-encodes.
    static void launchUrlEncording(const std::string& url, const std::string& text);
};

}  // namespace zivrel
