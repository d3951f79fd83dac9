#pragma once

#include <string_view>

#include "kit/ask.h"
#include "kit/frames.h"
#include "kit/menu.h"

/// The steps that the calculators have in common.
namespace powercalc {

/// Asks until the entry is a number of at least 0.
float ask_amount(const kit::Field& field);

/// Asks until the entry is a number above 0.
float ask_divisor(const kit::Field& field);

/// Works the AC or the DC menu on its panel, under a banner with the title.
int run_titled_menu(kit::ScreenMode mode, std::string_view title, const kit::Panel& panel,
                    const kit::Menu& menu);

}  // namespace powercalc
