#pragma once

#include <string_view>

#include "intermod/channel_plan.h"
#include "intermod/receivers.h"
#include "intermod/study_settings.h"

namespace intermod {

/// What the stages of one study work on.
struct Study {
    StudySettings settings;
    ChannelPlan plan;
    Receivers receivers{plan.rx, settings.bandwidth_mhz};

    int tx_count() const { return static_cast<int>(plan.tx.size()); }
    int rx_count() const { return static_cast<int>(plan.rx.size()); }
    /// From one order that is searched to the next.
    int order_step() const { return settings.odd_only ? 2 : 1; }

    /// A line on the printer, if that is in use.
    void printer_copy(std::string_view line) const;
    /// The same line on the screen and on the printer.
    void report(std::string_view line) const;
};

}  // namespace intermod
