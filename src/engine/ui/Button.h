#pragma once

#include <string>

#include "engine/graphics/Pictures.h"
#include "engine/text/Label.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget with a picture for each state and a title, of the size of its normal picture. A state without a picture
/// shows the normal one: slightly enlarged when pressed, grey when disabled or not bright. Picture and title follow
/// the button's tint and opacity, and are not among its children.
class Button : public Creatable<Button, Widget> {
public:
    void loadTextureNormal(const std::string& picture, PictureSource source = PictureSource::Frame);
    void loadTexturePressed(const std::string& picture, PictureSource source = PictureSource::Frame);
    void loadTextureDisabled(const std::string& picture, PictureSource source = PictureSource::Frame);

    /// The picture of the present state; null when none was loaded.
    SpriteFrame* getShownPicture() const;

    std::string getTitleText() const { return title_ ? title_->getString() : std::string(); }
    void setTitleText(std::string text) { getTitleLabel().setString(std::move(text)); }
    void setTitleColor(Color color) { getTitleLabel().setTextColor(color); }
    void setTitleFontName(std::string font);
    void setTitleFontSize(float size);

    /// Its position counts from the button's centre.
    Label& getTitleLabel();

    void draw(DrawList& list, const Placement& at) override;
    NodeDescription describe() const override;

private:
    bool looksDisabled() const { return !isEnabled() || !isBright(); }

    Ref<SpriteFrame> normal_;
    Ref<SpriteFrame> pressed_;
    Ref<SpriteFrame> disabled_;
    Ref<Label> title_;
};

}  // namespace engine
