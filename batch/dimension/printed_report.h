#pragma once

#include "batch/dimension/site_list.h"

namespace dimension {

/// The report on paper: the assumptions, the sites in pages of 40, and the totals.
void print_forecast_report(const Study& study, float subscribers, const SiteList& list);

}  // namespace dimension
