#pragma once

#include "kit/screen_settings.h"

namespace intermod {

/// What the option screen sets. It lasts through every rerun.
struct StudySettings {
    kit::ColorConfigFile screen;
    float bandwidth_mhz = 0.03f;  ///< on either side of a receive frequency
    int order = 7;                ///< the highest order of the harmonic products
    bool odd_only = false;
    bool printer = false;     ///< reports go to the printer as well as to the screen
    bool count_flag = false;  ///< the summary shows the number of calculations
};

}  // namespace intermod
