/*
 * Turns traffic records into circuits, once for the traffic as it stands and once for the traffic
 * scaled to the forecast subscribers. The scaled traffic is first split into full sites and a
 * remainder; only the remainder goes through the channel rule, since a full site counts at the
 * maximum. One load that cannot be dimensioned abandons the whole forecast.
 */
#include "batch/dimension/forecast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/narrowing.h"

namespace dimension {
namespace {

using platform::stored_if_it_fits;

std::optional<Load> dimension_site(double traffic, const Parameters& parameters,
                                   const ChannelRule& channels_for) {
    if (!platform::fits_single(traffic)) return std::nullopt;
    const auto erlangs = static_cast<float>(traffic);
    const std::optional<int> needed = channels_for(erlangs);
    if (!needed) return std::nullopt;

    const double increment = parameters.increment;
    // Rounds up to whole steps, then to a whole channel: 7 needed at an increment of 2.5 is 2.8,
    // so 3 steps, 7.5 channels and 8 circuits.
    const double steps = std::ceil(stored_if_it_fits(*needed / increment));
    const double stepped = platform::round_half_even(stored_if_it_fits(steps * increment));
    const double circuits = std::max<double>(stepped, parameters.minimum);
    if (!platform::fits_int16(circuits)) return std::nullopt;
    return Load{erlangs, platform::to_int16(circuits)};
}

struct Split {
    double full_sites;
    double remainder;
};

Split split_traffic(double traffic, const Study& study) {
    constexpr double largest_exact_count = 1 << std::numeric_limits<float>::digits;

    // Traffic equal to the capacity still fits one site. With a capacity of 10, a traffic of 10 is
    // not split, while 25 gives 2 full sites and a remainder of 5.
    if (study.parameters.maximum == 0 || traffic <= study.site_capacity) return {0, traffic};
    // A site that carries nothing would make the count infinite.
    const double capacity = std::max(study.site_capacity, std::numeric_limits<float>::denorm_min());
    const double ratio = traffic / capacity;
    // Above 2^24 a float cannot hold every whole number, so the count stays in double and fmod
    // keeps the remainder below the capacity.
    if (ratio > largest_exact_count) return {std::floor(ratio), std::fmod(traffic, capacity)};

    // In 32 bits a traffic a hair short of n full sites counts as n, and leaves a hair below 0.
    const double full_sites = std::floor(stored_if_it_fits(ratio));
    return {full_sites, std::max(0.0, traffic - capacity * full_sites)};
}

std::optional<BaseForecast> forecast_base(const batch::TrafficRecord& record, const Study& study,
                                          float subscribers, const ChannelRule& channels_for) {
    // No circuits here, not even the minimum, but the base still counts as one site in the totals.
    if (record.traffic <= 0) return BaseForecast{.name = record.name, .present = {record.traffic}};

    const double factor =
        stored_if_it_fits(static_cast<double>(subscribers) / study.file.customer_base);
    const Split split = split_traffic(stored_if_it_fits(record.traffic * factor), study);
    const auto present = dimension_site(record.traffic, study.parameters, channels_for);
    const auto remainder = dimension_site(split.remainder, study.parameters, channels_for);
    if (!present || !remainder) return std::nullopt;
    return BaseForecast{record.name, *present, split.full_sites, *remainder};
}

}  // namespace

std::optional<Forecast> run_forecast(const Study& study, float subscribers,
                                     const ChannelRule& channels_for,
                                     const BaseProgress& progress) {
    Forecast forecast{};
    for (const batch::TrafficRecord& record : study.file.records) {
        if (progress) progress(static_cast<int>(forecast.bases.size()) + 1);
        std::optional<BaseForecast> base = forecast_base(record, study, subscribers, channels_for);
        if (!base) return std::nullopt;
        // The 1 is the base's own site: 2 extra sites at a maximum of 30 and 8 circuits for the
        // remainder make 3 sites and 68 channels.
        forecast.total_sites += base->extra_full_sites + 1;
        forecast.total_channels +=
            base->extra_full_sites * study.parameters.maximum + base->remainder.circuits;
        forecast.bases.push_back(std::move(*base));
    }
    return forecast;
}

}  // namespace dimension
