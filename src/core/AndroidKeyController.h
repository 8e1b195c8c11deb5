#pragma once

#include "toolkit/Prelude.h"

namespace zivrel {

/// Added to a screen, it makes a release of the Back key end the application, without asking.
class AndroidKeyController : public Creatable<AndroidKeyController, Layer> {
public:
    bool init() override;

    void initKeyPad();
    void removeKeyPad();
    void callbackExitApp();
};

}  // namespace zivrel
