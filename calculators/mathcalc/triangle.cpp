#include "calculators/mathcalc/triangle.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "platform/narrowing.h"

namespace mathcalc {
namespace {

constexpr double right_angle = 90;
constexpr double straight_angle = 180;
constexpr double radians_per_degree = std::numbers::pi / straight_angle;

double sine(double degrees) {
    return std::sin(degrees * radians_per_degree);
}

double cosine(double degrees) {
    return std::cos(degrees * radians_per_degree);
}

/// Unlike an arc sine, this tells an obtuse angle from an acute one and is exact near a right one.
double angle_of(double rise, double run) {
    return std::atan2(rise, run) / radians_per_degree;
}

/// A part too small for 32 bits counts as 0.
bool all_positive(std::initializer_list<double> parts) {
    return std::ranges::all_of(parts, [](double part) { return static_cast<float>(part) > 0; });
}

Triangle triangle_of(const std::array<double, 3>& sides, const std::array<double, 3>& angles) {
    Triangle triangle{};
    std::ranges::transform(sides, triangle.sides.begin(), platform::stored);
    std::ranges::transform(angles, triangle.angles.begin(), platform::stored);
    return triangle;
}

/// By how much the other two sides together are longer than this one.
double surplus_over(double side, double other, double another) {
    // In this order a very short side is not lost in the sum.
    const double surplus = std::min(other, another) - (side - std::max(other, another));
    // Decimal fractions are not exact: 1.1 and 2.2 must not come out longer than 3.3.
    constexpr double rounding = 1e-15;
    return surplus > side * rounding ? surplus : 0;
}

}  // namespace

float arcsin(float x) {
    return std::asin(std::clamp(x, -1.0f, 1.0f));
}

float arccos(float x) {
    return 1.5708f - arcsin(x);
}

bool leave_third_angle(double first, double second) {
    // In 32 bits, so that decimal fractions which add up to 180 leave nothing.
    return static_cast<float>(first + second) < straight_angle;
}

// The sine of a third angle is taken from the sum of the other two, which keeps its digits when
// that angle is nearly straight.

std::optional<Triangle> solve_angle_side_angle(double angle1, double side3, double angle2) {
    if (!all_positive({angle1, side3, angle2}) || !leave_third_angle(angle1, angle2))
        return std::nullopt;
    const double scale = side3 / sine(angle1 + angle2);
    return triangle_of({scale * sine(angle1), scale * sine(angle2), side3},
                       {angle1, angle2, straight_angle - angle1 - angle2});
}

std::optional<Triangle> solve_side_angle_side(double side3, double angle1, double side2) {
    if (!all_positive({side3, angle1, side2}) || angle1 >= straight_angle) return std::nullopt;
    const double height = side2 * sine(angle1);
    const double run = side3 - side2 * cosine(angle1);
    const double angle3 = angle_of(side3 * sine(angle1), side2 - side3 * cosine(angle1));
    return triangle_of({std::hypot(height, run), side2, side3},
                       {angle1, angle_of(height, run), angle3});
}

std::optional<Triangle> solve_angle_angle_side(double angle3, double angle2, double side3) {
    if (!all_positive({angle3, angle2, side3}) || !leave_third_angle(angle2, angle3))
        return std::nullopt;
    const double scale = side3 / sine(angle3);
    return triangle_of({scale * sine(angle2 + angle3), scale * sine(angle2), side3},
                       {straight_angle - angle2 - angle3, angle2, angle3});
}

std::optional<Triangle> solve_side_side_angle(double side1, double side2, double angle1) {
    if (!all_positive({side1, side2, angle1})) return std::nullopt;
    const auto sine2 = static_cast<float>(side2 * sine(angle1) / side1);
    const bool flat = side1 == side2 && angle1 >= right_angle;
    if (sine2 > 1 || flat) return std::nullopt;
    const double angle2 = arcsin(sine2) / radians_per_degree;
    return triangle_of({side1, side2, sine(angle1 + angle2) * side1 / sine(angle1)},
                       {angle1, angle2, straight_angle - angle1 - angle2});
}

std::optional<Triangle> solve_side_side_side(double side1, double side2, double side3) {
    if (!all_positive({side1, side2, side3})) return std::nullopt;
    const double surplus1 = surplus_over(side1, side2, side3);
    const double surplus2 = surplus_over(side2, side1, side3);
    const double surplus3 = surplus_over(side3, side1, side2);
    if (surplus1 == 0 || surplus2 == 0 || surplus3 == 0) return std::nullopt;

    // The half-angle formula: the law of cosines loses the angles of a thin triangle.
    const double inner_diameter =
        std::sqrt(surplus1 * surplus2 * surplus3 / (side1 + side2 + side3));
    const auto angle = [=](double surplus) { return 2 * angle_of(inner_diameter, surplus); };
    return triangle_of({side1, side2, side3}, {angle(surplus1), angle(surplus2), angle(surplus3)});
}

}  // namespace mathcalc
