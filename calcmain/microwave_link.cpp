/*
 * Estimates the reach, loss and multipath outage of a radio link from closed formulas. The outage
 * reads the loss from the LinkPath instead of working it out again, so the caller must fill it in
 * for the same distance and frequency.
 */
#include "calcmain/microwave_link.h"

#include "calcmain/decibels.h"

namespace calcmain {
namespace {

Extended radio_horizon_km(Extended height_m) {
    constexpr float earth_radius_km = 1.6F * 4000;
    constexpr Extended refraction = 1.33333F;
    // The 0.001 turns metres into kilometres: a height of 50 m gives sqrt(853), or 29.2 km.
    return std::sqrt(2 * refraction * earth_radius_km * height_m * 0.001F);
}

}  // namespace

float line_of_sight_km(float first_height_m, float second_height_m) {
    return stored(radio_horizon_km(first_height_m) + radio_horizon_km(second_height_m));
}

float free_space_loss_db(float distance_km, float frequency_mhz) {
    // 10 km at 1000 MHz give 20 + 32.5 + 60 = 112.5 dB.
    return stored(amplitude_db(distance_km) + 32.5L + amplitude_db(frequency_mhz));
}

float diversity_improvement(const LinkPath& path, float spacing) {
    const Extended mhz_per_km = Extended{path.frequency_mhz} / path.distance_km;
    return stored(Extended{spacing} * 0.0012F * spacing * mhz_per_km * 10);
}

float outage_percent(const LinkPath& path, float system_gain_db, float climatic_factor,
                     float terrain_factor, float improvement) {
    const Extended fading = Extended{terrain_factor} * climatic_factor / 4 * 1e-7L *
                            std::pow(Extended{path.distance_km}, 3) *
                            std::pow(path.frequency_mhz / 1000.0L, 1.5L);
    // A margin of 30 dB divides the outage by 1000; a negative one multiplies it.
    const Extended fade_margin_db = Extended{system_gain_db} - path.loss_db;
    return stored(fading * power_ratio(-fade_margin_db)) / improvement;
}

}  // namespace calcmain
