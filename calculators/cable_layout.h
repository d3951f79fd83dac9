#pragma once

namespace calculators {

/// How a cable is installed, numbered as the layout menu lists them.
enum class CableLayout {
    Single = 1,
    PairOnTray,
    PairInConduitInAir,
    PairInInsulatedConduit,
    PairInBuriedConduit,
    PairInGround,
};

/// The share of its rated current that a cable may carry in that layout.
constexpr float derating_factor(CableLayout layout) {
    switch (layout) {
        case CableLayout::PairOnTray: return 1 / 1.185f;
        case CableLayout::PairInConduitInAir: return 1 / 1.385f;
        case CableLayout::PairInInsulatedConduit: return 1 / 1.75f;
        case CableLayout::PairInBuriedConduit: return 1 / 1.155f;
        case CableLayout::Single:
        case CableLayout::PairInGround: break;
    }
    return 1;
}

}  // namespace calculators
