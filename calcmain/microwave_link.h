#pragma once

/// Range, loss and fading of a line-of-sight link.
namespace calcmain {

/// The sum of the two radio horizons over a smooth earth of 4/3 the true radius. Heights are at
/// least 0.
float line_of_sight_km(float first_height_m, float second_height_m);

/// Far-field loss between isotropic antennas (Friis). Both arguments must be above 0.
float free_space_loss_db(float distance_km, float frequency_mhz);

struct LinkPath {
    float distance_km;
    float frequency_mhz;
    float loss_db;
};

/// The factor by which a second receiving antenna, that far above the first, divides the outage.
/// The path must be longer than 0.
float diversity_improvement(const LinkPath& path, float spacing);

/// The share of time that multipath fading takes the link out. It is an estimate for small
/// shares, and is not limited to 100.
float outage_percent(const LinkPath& path, float system_gain_db, float climatic_factor,
                     float terrain_factor, float improvement = 1);

}  // namespace calcmain
