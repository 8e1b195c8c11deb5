#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// Base of every popup: a dimmed back layer that holds a window, both hidden until shown.
///
/// A subclass's `init` calls `init(ModalType)`, `setBackLayerColor` and `setPopup`, and fills the window. The opener
/// adds the popup to its screen and calls `startShowPopup`. Either way of closing tells the close listener once and
/// removes the popup.
class QJBasePopup : public Creatable<QJBasePopup, Layer> {
public:
    enum class ModalType { PassThrough = 0, Modal = 1 };
    enum class ShowType { Scale = 0, Top = 1, Right = 2, Fade = 3, Normal = 4 };
    using CloseListener = std::function<void(QJBasePopup*)>;

    static constexpr Color kDim{0, 0, 0, 150};

    using Layer::init;

    /// A modal popup keeps every touch from what lies below it, also while it is still hidden.
    void init(ModalType type);

    ColorLayer* setBackLayerColor(Color color = kDim);
    Sprite* setBackLayerImage(const std::string& picture);

    /// Makes the window, centred across. A `y` other than 0 replaces the show type's start position.
    Sprite* setPopup(const std::string& picture, bool fromSpriteFrame, ShowType showType, float y = 0);

    /// The window, or null before there is one.
    Node* getPopup() const;

    /// Adds a button to the window that starts the animated close; null when there is no window.
    Button* setCloseButton(Vec2 position, const std::string& normal, const std::string& pressed);
    Button* getCloseButton() const;

    virtual ModalType getModalType() const { return modalType_; }
    virtual void setModalType(ModalType type) { modalType_ = type; }
    virtual ShowType getShowType() const { return showType_; }
    virtual void setShowType(ShowType type) { showType_ = type; }

    /// For `Scale` the two scales that the window passes through; for the others `a` is the duration.
    void setShowPopActionSec(float a, float b);

    /// A modal popup then closes at once when a touch ends anywhere.
    void setTapClose(bool closes) { tapClose_ = closes; }
    void setCloseSoundName(std::string file) { closeSoundName_ = std::move(file); }
    void addCloseEventListener(CloseListener listener) { closeListener_ = std::move(listener); }

    void startShowPopup();

    /// Shows or hides at once, without calling a hook.
    void showPopup();
    void hidePopup();

    /// Shrinks the window, then closes. The popup takes no more presses meanwhile.
    void startClosePopup();

    /// Closes at once, without `endClosePopup`.
    void closePopup();

protected:
    /// Makes a node of the subclass's own the window.
    void setWindow(Node* window, int z);

    virtual void endShowPopup() {}
    virtual void endClosePopup() { removeFromParent(); }
    virtual void touchBegan(const Touch&) {}
    virtual void touchEnd(const Touch& touch);

private:
    template <class T>
    T* setBackLayer(T* layer);
    Node* getBackLayer() const;
    void setShown(bool shown);
    void animateShow(Action animation);
    void startShowPopScale();
    void startShowPopTop();
    void startShowPopRight();
    void startShowPopFade();
    void startShowPopNormal();
    void endClosePopupPre();
    void hideAndTell();

    ModalType modalType_ = ModalType::PassThrough;
    ShowType showType_ = ShowType::Scale;
    std::string closeSoundName_;
    CloseListener closeListener_;
    bool tapClose_ = false;
    float showParamA_ = 1.3f;
    float showParamB_ = 1.0f;
    Ref<Node> closingShield_;
};

}  // namespace zivrel
