#pragma once

#include "kit/screen_settings.h"

/// Offered traffic from carried traffic.
namespace calcmain {

/// One calculation with a drawn traffic and method.
void demonstrate_offered_traffic(const kit::ColorConfigFile& settings);

/// Complains, until a key is pressed, of a group that has no more circuits than erlangs.
void check_circuits(float carried_erlangs, int circuits);

/// Numbered as they are listed.
enum class TrafficMethod { ErlangC = 1, ErlangB };

/// Works the result out and shows it for six seconds. Needs 0 < traffic < circuits.
void show_offered_traffic(kit::ScreenMode mode, TrafficMethod method, float carried_erlangs,
                          int circuits);

}  // namespace calcmain
