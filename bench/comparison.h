#pragma once

#include <functional>
#include <string>

namespace bench {

enum class Goal {
    AtMostTimesAsLong,
    AtLeastTimesAsFast,
};

/// The suite's code against a baseline, timed in the same run. Both run on a machine whose real
/// terminal host writes to nowhere, so frames and break checks cost what they do in use.
struct Comparison {
    std::string name;
    std::function<void()> subject;
    std::function<void()> baseline;
    Goal goal;
    double ratio;
    /// Printed behind the ratio, once the work has run.
    std::function<std::string()> remark{};
};

/// Gives true, to initialise a constant at namespace scope.
bool add_comparison(Comparison comparison);

}  // namespace bench
