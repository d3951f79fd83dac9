#pragma once

#include <span>
#include <string_view>

#include "kit/menu.h"
#include "kit/screen_settings.h"
#include "platform/geometry.h"

/// What the tour does in place of a user: it draws values and shows them as if they were typed.
/// Every draw takes exactly one pseudo-random number, so that each lap is the same in every run.
namespace calcmain {

/// The whole part of a number drawn from `lowest` up to, but not including, `lowest + span`.
int random_whole(int span, double lowest = 0);

/// The same where 0 has no logarithm or names no choice: it counts as 1.
int random_nonzero(int span, double lowest = 0);

/// The group that the tour gives a traffic: a tenth more circuits than erlangs, and one more.
int ample_circuits(float traffic_erlangs);

struct Entry {
    int row;
    int column;
    std::string_view prompt;
    int blanks;                  ///< printed on the row first
    int blanks_column = column;  ///< where they start
};

/// Prints the prompt and, in the next print zone, the value.
void show_entry(const Entry& entry, float value);

/// The same, and leaves a second to read it.
void show_entry_and_wait(const Entry& entry, float value);

/// Draws the rectangle if the settings ask for outlines.
void draw_optional_outline(const kit::ColorConfigFile& settings, const platform::Rect& outline);

/// A list in its optional outline, with one item marked.
void show_choice(const kit::ColorConfigFile& settings, std::span<const kit::MenuItem> items,
                 const platform::Rect& outline, int choice);

/// Waits for a key and drops it.
void wait_for_key();

}  // namespace calcmain
