/*
 * Requests a page, reduces its HTML to text and shows that in a label inside a scroll view. A
 * reply counts only while loading_ still holds the string made for its request. New text and a new
 * size both end in showText, which fits the scrolled area to the label.
 */
#include "engine/ui/WebView.h"

#include "engine/net/HttpClient.h"
#include "engine/scene/ColorLayer.h"
#include "engine/text/Html.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

constexpr float kMargin = 18;
constexpr float kTextSize = 20;
constexpr float kLineHeight = 30;
constexpr Color kInk{40, 40, 40};

}  // namespace

WebView::WebView()
    : paper_(addChild(ColorLayer::create(color::kWhite))),
      scroller_(addChild(ScrollView::create())),
      text_(scroller_->getInnerContainer()->addChild(Label::create(""))) {
    setAnchorPoint(anchor::kCenter);
    paper_->setContentSize({});
    text_->setAnchorPoint(anchor::kTopLeft);
    text_->setTextColor(kInk);
    text_->setLineHeight(kLineHeight);
}

void WebView::setContentSize(Size size) {
    Node::setContentSize(size);
    paper_->setContentSize(size);
    scroller_->setContentSize(size);
    text_->setStyle({.size = kTextSize, .box = {size.width - 2 * kMargin, 0}});
    // Another width wraps the same text to another height, so the scrolled area must be measured
    // again.
    showText(text_->getString());
}

void WebView::loadURL(const std::string& url) {
    if (shouldStart_ && !shouldStart_(this, url)) return;
    // This member is the lasting owner, so a newer load or the end of the view lets the string go
    // and the earlier reply expires.
    loading_ = std::make_shared<const std::string>(url);
    httpClient().send({.url = url, .headers = {"Accept: text/html"}},
                      [this, awaited = std::weak_ptr(loading_)](const HttpResponse& response) {
                          // Checked before the view is used, which may be gone. The lock also
                          // keeps the address valid if a callback starts another load.
                          const auto url = awaited.lock();
                          if (!url) return;
                          if (response.succeeded) showText(textOfHtml(response.body));
                          if (const Callback done = response.succeeded ? didFinish_ : didFail_) done(this, *url);
                      });
}

void WebView::showText(std::string text) {
    text_->setString(std::move(text));
    // The text must be set first, as it decides the height, and the container sized before the
    // label is hung from its top. A text 500 high makes 536, with the label's top at 518.
    scroller_->setInnerContainerSize({0, text_->getContentSize().height + 2 * kMargin});
    text_->setPosition(kMargin, scroller_->getInnerContainerSize().height - kMargin);
}

}  // namespace engine
