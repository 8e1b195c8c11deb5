#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// The tile of one skill: a plain picture in a slot or under the finger, or a button that shows what the skill does.
class EquipSkillIconImage : public Creatable<EquipSkillIconImage, Layer> {
public:
    using Layer::init;
    void init(int skill, Vec2 position, bool small, bool isButton);

    void setIconPosition(Vec2 position) { picture_->setPosition(position); }
    Rect getIconRect() const { return picture_->getBoundingBox(); }

    /// Flies there and then removes itself.
    void startMoveDelete(Vec2 position);
    void deleteIcon() { removeFromParent(); }

private:
    static Node* initButton(int skill, Vec2 position);
    static Node* initFlame(int skill, Vec2 position);

    Node* picture_ = nullptr;
};

}  // namespace zivrel
