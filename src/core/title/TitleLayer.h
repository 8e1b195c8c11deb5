#pragma once

#include "toolkit/QJBaseLayer.h"

namespace zivrel {

/// The root scene's title picture. It asks for the title menu once it has been seen long enough and loading has
/// finished, in either order.
class TitleLayer : public Creatable<TitleLayer, QJBaseLayer> {
public:
    /// `Changing` turns to a second picture when its time is up.
    enum class Type { Changing, StartUp };

    void init(Type type);

    /// Loading has finished.
    void setStart();

    /// Loading is over within a frame, so there is no progress to show.
    void setProgress(int /*percent*/) {}

private:
    void onExit() override;
    void initSplash();
    void endSplash();
    void setTitleBack();
    void showStart();
    void transSene();

    Type type_ = Type::StartUp;
    bool loadingFinished_ = false;
    bool splashFinished_ = false;
    bool started_ = false;
};

}  // namespace zivrel
