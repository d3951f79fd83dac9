#pragma once

namespace dimension {

/// In the order of the menu.
enum class DimensioningMode { Queued = 1, ErlangB, ErlangC };

/// What the planner asks of every site; fixed for one run of the program.
struct Parameters {
    DimensioningMode mode;
    int maximum;             ///< channels at one site; 0 for no limit, so that no base is split
    float minimum;           ///< channels at a base that has any traffic
    float increment;         ///< channels are added in steps of this many; above 0
    float holding_time_s;    ///< in the queued mode, above 0
    float queue_length_s;    ///< in the queued mode, the longest mean wait; above 0
    float grade_of_service;  ///< in the Erlang modes, between 0 and 1
};

}  // namespace dimension
