#pragma once

#include "kit/screen_settings.h"

/// The near-field coupling calculator and its menu.
namespace calcmain {

/// The banner and the menu's panel, whose view port stays in force.
void draw_coupling_title(kit::ScreenMode mode);

/// Works itself like the menus of tour_menus.h, but the last item can stay marked.
void show_near_field_menu(int item);

struct CouplingInputs {
    float separation_m;
    float offset_m;
    float frequency_mhz;
    float erp_watts;
};

CouplingInputs random_coupling_inputs();

enum class DipoleKind { HalfWave, AnyLength };

/// Dipoles of any length have it asked for: Esc there throws Restart, and a length that gives no
/// coupling at all, such as 0, is error 6.
void show_coupling(kit::ScreenMode mode, const CouplingInputs& inputs, DipoleKind kind);

}  // namespace calcmain
