#pragma once

#include <functional>

namespace intermod {

/// Ends a search by throwing, when the user wants it ended.
using BreakCheck = std::function<void()>;

/// Runs a break check at the first step of a search and then about once in a millisecond. It counts
/// steps, since reading a clock would cost more than a step does.
class BreakPacer {
public:
    explicit BreakPacer(const BreakCheck& check) : check_(check) {}

    /// A step is the work of testing one product or one receiver.
    void count(int steps = 1) {
        steps_left_ -= steps;
        if (steps_left_ >= 0) return;
        steps_left_ = steps_between_checks;
        check_();
    }

private:
    static constexpr int steps_between_checks = 50'000;

    const BreakCheck& check_;
    int steps_left_ = 0;
};

}  // namespace intermod
