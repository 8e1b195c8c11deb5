/*
 * Sets itself up in two stages: init() prepares the modal base, and init(int) builds the window
 * and starts loading the page. From then on the web view's callbacks decide, as a finished load
 * shows the popup and a failed one closes it.
 */
#include "menu/settings/LawWebPop.h"

#include "core/BuildSettings.h"
#include "engine/ui/WebView.h"
#include "toolkit/QJUI.h"

namespace zivrel {
namespace {

enum Tag { kTagClose = 0, kTagWebView = 1 };
enum Depth { kZWebView = 1, kZClose = 100 };

constexpr float kWindowY = 650;
constexpr Vec2 kViewAt{13, 33};
constexpr Size kViewSize{550, 575};

void trace(std::string_view callback, const std::string& url) {
    logDebug("WebViewLayer::{}", callback);
    logDebug("URL::[{}]", url);
}

}  // namespace

bool LawWebPop::init() {
    // The base class must be named, because the init overloads declared here hide the one that
    // takes a ModalType.
    QJBasePopup::init(ModalType::Modal);
    return true;
}

void LawWebPop::init(int /*page*/) {
    // The window comes first, since the close button and the web view are both attached to it.
    initPopup();
    initMenu();
    initWebView();
}

void LawWebPop::initPopup() {
    setBackLayerColor();
    setPopup("pop_l.png", true, ShowType::Normal, kWindowY);
}

void LawWebPop::initMenu() {
    getPopup()->addChild(QJUI::createButtonPopClose(getPopup()), kZClose, kTagClose)->onClick([this] {
        startClosePopup();
    });
}

void LawWebPop::initWebView() {
    WebView* view = getPopup()->addChild(WebView::create(), kZWebView, kTagWebView);
    view->setAnchorPoint(anchor::kBottomLeft);
    view->setPosition(kViewAt);
    view->setContentSize(kViewSize);
    // The callbacks are set before loadURL, so even a very quick result finds its handler.
    view->setOnShouldStartLoading([](WebView*, const std::string& url) { return webviewStartLoading(url); });
    view->setOnDidFinishLoading([this](WebView*, const std::string& url) { webviewDidFinishLoading(url); });
    view->setOnDidFailLoading([this](WebView*, const std::string& url) { webviewDidFailLoading(url); });
    view->loadURL(URL_TOKUSHOKESSAIHO);
}

bool LawWebPop::webviewStartLoading(const std::string& url) {
    trace("webviewStartLoading", url);
    // True lets the load go ahead; the address is only logged.
    return true;
}

void LawWebPop::webviewDidFinishLoading(const std::string& url) {
    trace("webviewDidFinishLoading", url);
    startShowPopup();
}

void LawWebPop::webviewDidFailLoading(const std::string& url) {
    trace("webviewDidFailLoading", url);
    startClosePopup();
}

}  // namespace zivrel
