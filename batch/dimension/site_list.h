#pragma once

#include <functional>
#include <string>
#include <vector>

#include "batch/dimension/forecast.h"
#include "batch/dimension/study.h"

namespace dimension {

struct Site {
    std::string name;
    Load present;
    Load forecast;
};

/// A forecast as it is reported, site by site.
struct SiteList {
    std::vector<Site> sites;
    Site totals;
};

enum class SiteKind { ExtraFullSite, Base };

/// Told of each site as it is listed, counted from 1.
using SiteProgress = std::function<void(int site, SiteKind kind)>;

/// The bases in file order, each after its extra full sites: NORTH 2, NORTH 3, then NORTH with the
/// remainder. The forecast must be within the site limit.
SiteList build_site_list(const Study& study, const Forecast& forecast,
                         const SiteProgress& progress = {});

/// Erlangs per present subscriber; 0 for a file without records.
double traffic_per_subscriber(const Study& study, const SiteList& list);

}  // namespace dimension
