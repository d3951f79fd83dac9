#pragma once

#include <array>
#include <optional>

/// Plane triangles from three of their parts. Angles are in degrees, and side k lies opposite
/// angle k. The parts must lie within 32-bit range; one of 0 or less gives no triangle.
namespace mathcalc {

struct Triangle {
    std::array<float, 3> sides;  ///< infinite where one is beyond 32-bit range
    std::array<float, 3> angles;
};

/// In radians. Beyond 1 or -1, where rounding can take a right angle, they keep their last value.
float arcsin(float x);
float arccos(float x);

/// Whether two angles leave room for a third.
bool leave_third_angle(double first, double second);

std::optional<Triangle> solve_angle_side_angle(double angle1, double side3, double angle2);
std::optional<Triangle> solve_side_angle_side(double side3, double angle1, double side2);
std::optional<Triangle> solve_angle_angle_side(double angle3, double angle2, double side3);

/// Of two solutions, the one whose angle 2 is acute. An angle 1 too wide for its sides shows as a
/// negative angle in the result.
std::optional<Triangle> solve_side_side_angle(double side1, double side2, double angle1);

std::optional<Triangle> solve_side_side_side(double side1, double side2, double side3);

}  // namespace mathcalc
