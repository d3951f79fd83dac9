#pragma once

/// The two pictures that explain antenna coupling. Each leaves its last colour to the drawing
/// strings that follow.
namespace calcmain {

/// Two dipoles, and how their separations are measured.
void draw_coupling_geometry();

/// The same dipoles, and their equivalent circuit.
void draw_mutual_impedance_diagram();

}  // namespace calcmain
