#pragma once

#include <optional>
#include <string>

#include "toolkit/Prelude.h"

namespace zivrel {

/// A small figure of the title menu: it hurries in from one side, rests, and then strolls about at random.
class TitleFigure : public Layer {
public:
    bool init() override;

    void startAction() { startInitMove(); }

    /// Takes the figure away for good.
    void hide();

protected:
    struct Traits {
        // Picture names without their number and extension.
        const char* body;
        const char* face;

        int restingFace;

        /// Shown in the rest after the entrance.
        std::optional<int> arrivalFace;

        /// The point that face and body have in common, in either's box.
        Vec2 faceAnchor;
        bool entersFromLeft;

        /// Where the entrance ends, from the middle of the screen.
        float arrivalX;
    };

    explicit TitleFigure(const Traits& traits) : traits_(traits) {}

private:
    void initChara();
    void startInitMove();
    void startRandomMove();
    void moveChara();
    void startWalkAnime(float interval);
    void stopWalkAnime();
    void updateWalk();
    void repleceBody(int number);
    void repleceFace(int number);
    void resetChara();
    void flipChara(bool facesRight);

    Traits traits_;
    Ref<Sprite> body_;
    Ref<Sprite> face_;
    int walkFrame_ = 0;
};

}  // namespace zivrel
