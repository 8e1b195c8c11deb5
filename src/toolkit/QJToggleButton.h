#pragma once

#include "engine/ui/Button.h"
#include "toolkit/Prelude.h"

namespace zivrel {

/// An on/off switch, on at first. While off it shows its button's disabled picture, and still takes touches.
class QJToggleButton : public Creatable<QJToggleButton, Layer> {
public:
    using Listener = std::function<void(QJToggleButton*, bool on)>;

    QJToggleButton() = default;
    QJToggleButton(Vec2 position, PictureSource source, const std::string& normal, const std::string& pressed,
                   const std::string& disabled) {
        createButton(position, source, normal, pressed, disabled);
    }

    /// Replaces the button; the state stays.
    void createButton(Vec2 position, PictureSource source, const std::string& normal, const std::string& pressed,
                      const std::string& disabled);
    void addTouchEventListener(Listener listener) { listener_ = std::move(listener); }

    /// Flips the switch and tells the listener.
    void setOnOff();

    /// Flips it, and so tells the listener, only when it stands the other way.
    void setForceOnOff(bool on);

private:
    void buttonTapped(TouchEventType type);

    Listener listener_;
    bool on_ = true;
    Button* button_ = nullptr;
};

}  // namespace zivrel
