#pragma once

#include "engine/ui/PageView.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// A page view that reports sideways drags and can show a row of dots for its pages.
class QJPageView : public Creatable<QJPageView, PageView> {
public:
    enum class QJEventType { Scrolling = 0 };
    using Listener = std::function<void(QJPageView*, QJEventType)>;

    /// Hears each step of a sideways drag that moves the pages.
    void addQxEventListener(Listener listener) { qjListener_ = std::move(listener); }
    void setDirectionQJCustom(Direction direction);

    /// One dot a page, in a row centred on `centerX`; none for a single page.
    void initPageGuide(int currentPage, const std::string& selectedPicture, const std::string& normalPicture,
                       float centerX, float y, float spacing, int z);

    /// For the owner to call when the page changes.
    void updatePageGuide(int currentPage);

protected:
    bool scrollPages(Vec2 offset) override;

private:
    const std::string& dotPicture(int page, int currentPage) const {
        return page == currentPage ? guideSelected_ : guideNormal_;
    }

    Listener qjListener_;
    std::string guideSelected_;
    std::string guideNormal_;
};

}  // namespace zivrel
