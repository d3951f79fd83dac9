#pragma once

namespace dimension {

/// The parameters last used, kept in "datainx.cel". An installation provides the first one.
struct DimensioningDefaults {
    int maximum;
    float holding_time_s;
    float queue_length_s;
    float grade_of_service;
};

/// A RunError when the file is missing, is too short or holds a number too large for its place.
DimensioningDefaults read_dimensioning_defaults();

/// Replaces the file whole or not at all.
void write_dimensioning_defaults(const DimensioningDefaults& defaults);

}  // namespace dimension
