#pragma once

#include <initializer_list>
#include <string_view>

#include "kit/labels.h"
#include "kit/screen_settings.h"
#include "platform/colour.h"
#include "platform/geometry.h"

/// The suite's decorations. A mode without graphics leaves them out.
namespace kit {

/// Three outlines, five pixels apart: light blue outside, light green, bright white inside.
void draw_triple_frame(ScreenMode mode, const platform::Rect& outer);

/// The frame round the titles of most calculators.
inline constexpr platform::Rect standard_title_frame{50, 10, 590, 105};

/// A triple frame and its title in the bright colours; the normal colours follow.
void show_framed_title(ScreenMode mode, const platform::Rect& outer,
                       std::initializer_list<Label> title);

/// A coloured area with a bright white outline inside it.
struct Panel {
    platform::Rect port;
    platform::Colour fill;
    platform::Colour border;  ///< pixels of this colour stop the fill
    platform::Rect outline;   ///< from the port's corner
    platform::Point seed{1, 1};
};

/// The blue band across the top of the screen.
inline constexpr Panel wide_banner{
    {0, 0, 639, 70}, platform::Colour::Blue, platform::Colour::Green, {5, 5, 634, 65}, {15, 1}};
/// The lower blue band with a margin round it.
inline constexpr Panel narrow_banner{
    {20, 10, 620, 60}, platform::Colour::Blue, platform::Colour::Blue, {5, 5, 595, 45}};

/// The panel's view port stays in force.
void draw_panel(ScreenMode mode, const Panel& panel);

/// A rectangle, or a drawing string for any other shape. Both take the colour of the drawing
/// strings.
void draw_outline(ScreenMode mode, const platform::Rect& box);
void draw_outline(ScreenMode mode, std::string_view commands);

/// Clears a rectangle and sets the view port back to the whole screen.
void clear_area(ScreenMode mode, const platform::Rect& area);

/// A view port that leaves out the top and left edge of the screen.
inline constexpr platform::Rect inner_screen{1, 1, 639, 349};

}  // namespace kit
