#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Widget.h"

namespace engine {

/// One line of text to edit. A tap gives it the keyboard (see `TextInput`) until Return is pressed, another box is
/// tapped or it leaves the stage.
class EditBox : public Creatable<EditBox, Widget> {
public:
    EditBox(Size size, NineSliceSprite* background);

    const std::string& getText() const { return label_->getString(); }
    void setText(std::string text) { label_->setString(std::move(text)); }
    void setFontSize(float size);
    void setFontColor(Color color) { label_->setTextColor(color); }

    void draw(DrawList& list, const Placement& at) override;
    NodeDescription describe() const override;

private:
    void onTouchEnded(const Touch& touch) override;
    void onExit() override;

    Ref<NineSliceSprite> background_;
    Ref<Label> label_;
};

}  // namespace engine
