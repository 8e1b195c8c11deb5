#pragma once

#include <string>

#include "core/BuildSettings.h"

namespace zivrel {

/// Links and analytics. A host method that is not found is logged under the tag "NativeLink".
class NativeLink {
public:
    /// Opens the address in the system's browser.
    static void launchUrl(const std::string& url);

    /// Opens the address followed by the text, which the host percent-encodes.
    static void launchUrlEncording(const std::string& url, const std::string& text);

    /// Always true: the host reports network failures itself.
    static bool getNetworkReachability() { return true; }

    static void GATrackView(const std::string& name);
    static void GATrackEvent(const std::string& category, const std::string& action, const std::string& label,
                             int value);
};

}  // namespace zivrel
