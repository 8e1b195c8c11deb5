#pragma once

#include "core/title/TitleFigure.h"

namespace zivrel {

/// The man of her dreams, on the title menu.
class TitleMenuCharaPem : public Creatable<TitleMenuCharaPem, TitleFigure> {
public:
    TitleMenuCharaPem()
        : Creatable(Traits{
              .body = "chara_title_enemy_body041",
              .face = "chara_title_enemy_head041",
              .restingFace = 0,
              .faceAnchor = anchor::kCenter,
              .entersFromLeft = false,
              .arrivalX = -120,
          }) {}
};

}  // namespace zivrel
