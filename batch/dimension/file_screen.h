#pragma once

#include <optional>
#include <string>

#include "batch/traffic_file.h"
#include "kit/screen_settings.h"

namespace dimension {

struct ChosenFile {
    std::string name;  ///< for the screen; see platform::RealFile
    batch::TrafficFile content;
};

/// Asks for a pattern and offers its files, until one of them has been loaded.
ChosenFile choose_traffic_file();

/// None for a file that cannot be opened or read, that has more bases than the site limit, or that
/// has bases but no customers to scale their traffic from.
std::optional<batch::TrafficFile> load_traffic_file(const platform::RealFile& picked);

void draw_dimensioning_title(kit::ScreenMode mode);

}  // namespace dimension
