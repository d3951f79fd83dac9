#pragma once

namespace traffic {

/// The step of a search that closes in on its target by halving the step at every turn.
class HalvingStep {
public:
    HalvingStep(double size, bool upward) : step_(upward ? size : -size) {}

    void head(bool upward) {
        if (upward != (step_ > 0)) step_ /= -2;
    }
    void halve() { step_ /= 2; }

    float added_to(float estimate) const { return static_cast<float>(estimate + step_); }
    /// With the step taken as a share of the estimate.
    float applied_to(float estimate) const { return static_cast<float>(estimate * (1 + step_)); }

private:
    double step_;
};

}  // namespace traffic
