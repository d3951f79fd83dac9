/*
 * Drives a calculator: one loop starts a new pass after each return or Restart, another repeats a
 * calculation while the user asks for more, and result_line formats a result.
 */
#include "kit/calculation.h"

#include "platform/errors.h"
#include "platform/narrowing.h"
#include "platform/picture.h"

namespace kit {

using namespace platform;

void repeat_from_restart_point(const std::function<void()>& pass) {
    while (true) {
        try {
            pass();
        } catch (const Restart&) {
            continue;
        }
    }
}

ExitChoice repeat_calculation(ScreenMode mode, const std::function<void()>& calculation) {
    while (true) {
        calculation();
        const ExitChoice choice = choose_exit_menu(mode);
        if (choice != ExitChoice::MoreCalculations) return choice;
    }
}

std::string result_line(std::string_view picture, double result) {
    // Tested while still a double, so to_single gets a value it can hold.
    if (!fits_single(result)) return std::string(result_too_large);
    return format_picture(picture, to_single(result));
}

}  // namespace kit
