#pragma once

#include "toolkit/QJBasePopup.h"

namespace zivrel {

/// The legal notice, as a web page inside the game. It blocks touches unseen while the page loads, and then shows
/// itself; when the page cannot be loaded it goes away without a word.
class LawWebPop : public Creatable<LawWebPop, QJBasePopup> {
public:
    bool init() override;

    /// There is only one page, so the number has no effect.
    void init(int page);

private:
    void initPopup();
    void initMenu();
    void initWebView();
    static bool webviewStartLoading(const std::string& url);
    void webviewDidFinishLoading(const std::string& url);
    void webviewDidFailLoading(const std::string& url);
};

}  // namespace zivrel
