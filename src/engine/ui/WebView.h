#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Label;
class ScrollView;

/// Fetches a web page and shows its text, wrapped to the view's width and scrolling. It is anchored at its centre.
/// Set its size and its callbacks first; a load ends in a later frame, in exactly one of the last two.
class WebView : public Creatable<WebView, Node> {
public:
    using Callback = std::function<void(WebView* view, const std::string& url)>;

    WebView();

    void setContentSize(Size size) override;

    /// Answering false refuses the load.
    void setOnShouldStartLoading(std::function<bool(WebView*, const std::string& url)> callback) {
        shouldStart_ = std::move(callback);
    }
    void setOnDidFinishLoading(Callback callback) { didFinish_ = std::move(callback); }
    void setOnDidFailLoading(Callback callback) { didFail_ = std::move(callback); }

    /// Abandons a load that is still under way.
    void loadURL(const std::string& url);

private:
    void showText(std::string text);

    std::function<bool(WebView*, const std::string&)> shouldStart_;
    Callback didFinish_;
    Callback didFail_;
    Node* paper_;
    ScrollView* scroller_;
    Label* text_;

    /// Replies hold it weakly, so that one which comes too late is dropped.
    std::shared_ptr<const std::string> loading_;
};

}  // namespace engine
