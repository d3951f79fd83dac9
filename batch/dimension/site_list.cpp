/*
 * Lays a forecast out as the sites to be reported. A base gives one entry for each extra full site
 * and then its own entry with the remainder, and the totals are summed from the finished list.
 */
#include "batch/dimension/site_list.h"

#include <algorithm>

namespace dimension {
namespace {

/// Sums in 64 bits: in 32, the total of 4000 sites drifts by whole erlangs.
Load total_of(const std::vector<Site>& sites, Load Site::*column) {
    double traffic = 0;
    int circuits = 0;
    for (const Site& site : sites) {
        // A negative traffic is listed as it stands in the file, but is nobody's load.
        traffic += std::max((site.*column).traffic, 0.0f);
        circuits += (site.*column).circuits;
    }
    return {static_cast<float>(traffic), circuits};
}

}  // namespace

SiteList build_site_list(const Study& study, const Forecast& forecast,
                         const SiteProgress& progress) {
    const Load full_site{study.site_capacity, study.parameters.maximum};
    SiteList list;
    const auto add = [&](SiteKind kind, Site site) {
        list.sites.push_back(std::move(site));
        if (progress) progress(static_cast<int>(list.sites.size()), kind);
    };
    for (const BaseForecast& base : forecast.bases) {
        // Numbers start at 2 because the base's own site is the first. The count is a double that
        // may pass the range of an int, so the site limit must be checked before this loop.
        for (int extra = 1; extra <= base.extra_full_sites; ++extra)
            add(SiteKind::ExtraFullSite,
                {base.name + ' ' + std::to_string(extra + 1), {}, full_site});
        add(SiteKind::Base, {base.name, base.present, base.remainder});
    }
    list.totals = {.present = total_of(list.sites, &Site::present),
                   .forecast = total_of(list.sites, &Site::forecast)};
    return list;
}

double traffic_per_subscriber(const Study& study, const SiteList& list) {
    // A file without records may have a customer base of 0, which must not be divided by.
    if (study.file.records.empty()) return 0;
    return static_cast<double>(list.totals.present.traffic) / study.file.customer_base;
}

}  // namespace dimension
