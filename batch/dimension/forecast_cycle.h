#pragma once

#include <optional>

#include "batch/dimension/site_list.h"
#include "batch/dimension/study.h"

namespace dimension {

/// Summary, forecast and report, again and again until the planner chooses to leave.
void run_forecast_cycle(const Study& study);

/// Works out one forecast, showing its progress. When it has too many sites, or too many channels
/// at one of them, the planner is told so and there is no list.
std::optional<SiteList> forecast_sites(const Study& study, float subscribers);

}  // namespace dimension
