/*
 * Supplies TitleFigure with the traits of a figure that enters from the left and stops 200 units
 * left of the middle, at x 120 where the view is 640 wide.
 */
#pragma once

#include "core/title/TitleFigure.h"

namespace zivrel {

/// The heroine on the title menu.
class TitleMenuChara : public Creatable<TitleMenuChara, TitleFigure> {
public:
    TitleMenuChara()
        : Creatable(Traits{
              .body = "chara_title_main001",
              .face = "chara_title_main_face",
              .restingFace = 1,
              .arrivalFace = 2,
              .faceAnchor = anchor::kBottomLeft,
              .entersFromLeft = true,
              .arrivalX = -200,
          }) {}
};

}  // namespace zivrel
