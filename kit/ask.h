#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Fields that are asked until their entry is accepted. Esc in any of them throws Restart.
namespace kit {

struct Field {
    int row;
    int column;
    std::string_view prompt;
    int blanks = 0;                          ///< printed on the row before each attempt
    std::optional<int> blanks_column{};      ///< where they start, if not at the prompt
    std::function<void()> before_attempt{};  ///< whatever else is drawn, after the blanks
};

/// A check makes its own complaint when it refuses an entry. An empty one accepts anything.
using TextCheck = std::function<bool(std::string_view text)>;
using NumberCheck = std::function<bool(float value)>;

std::string ask_text(const Field& field, const TextCheck& accept = {});

/// The number that the entry begins with. One beyond 32-bit range reaches `accept` as an infinity,
/// so that a range check can refuse it in its own words; otherwise it is refused here.
float ask_number(const Field& field, const NumberCheck& accept = {});

/// The same for an entry that must pass a validator (see validators.h) first.
float ask_validated(const Field& field, const TextCheck& validator, const NumberCheck& accept = {});

/// Asks for "CALL HOLDING TIME" until it lies from low to high.
float input_call_holding_time(int row, int column, float low, float high);

}  // namespace kit
