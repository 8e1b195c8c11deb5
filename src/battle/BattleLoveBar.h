#pragma once

#include <functional>

#include "toolkit/Prelude.h"

namespace zivrel {

/// A gauge that holds five times the heroine's charm. The battle's present rules do not use it.
class BattleLoveBar : public Creatable<BattleLoveBar, Layer> {
public:
    bool init() override;

    void upGauge(float amount);
    void downGauge(float amount);

protected:
    /// Called whenever a rise leaves the gauge full.
    std::function<void()> fullEventListener_;

private:
    void initProgressBar();
    void initGauge();
    void initGaugeParam();
    void setGauge();

    float gaugeMax_ = 0;
    float gaugeValue_ = 0;
    Sprite* frame_ = nullptr;
    Sprite* gauge_ = nullptr;
};

}  // namespace zivrel
