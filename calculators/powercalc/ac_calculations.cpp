/*
 * Works out currents from watts or volt-amps for three kinds of connection, and the vars needed to
 * bring a load to unity power factor. Each public function hands one round of questions and result
 * to kit::repeat_calculation, which gives back the way out. The two current screens look up their
 * titles and saved voltage by Connection and end in show_current. The correction screen needs no
 * supply voltage: it asks for a power factor, then for the load.
 */
#include "calculators/powercalc/ac_calculations.h"

#include "calculators/powercalc/calculation.h"
#include "kit/calculation.h"
#include "kit/colours.h"
#include "kit/labels.h"
#include "kit/messages.h"
#include "kit/read_key.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/sound.h"

namespace powercalc {
namespace {

using namespace platform;

// What differs between the connections: the saved voltage that applies and the titles of the two
// current screens. The voltage is a pointer to member, so the table can be constant while the
// value comes from the SupplyDefaults passed in; for the star row, supply.*saved_volts reads
// supply.star_volts.
struct ConnectionDetails {
    float SupplyDefaults::*saved_volts;
    kit::Label power_title;
    kit::Label volt_amps_title;
};

/// In the order of Connection.
constexpr ConnectionDetails connections[] = {
    {&SupplyDefaults::single_phase_volts,
     {4, 18, "         SINGLE PHASE POWER CALCULATOR        "},
     {4, 22, "  CURRENT FROM SINGLE PHASE VOLT-AMPS  "}},
    {&SupplyDefaults::star_volts,
     {4, 18, " THREE PHASE STAR CONNECTED CURRENT CALCULATOR"},
     {4, 22, "CURRENT FROM THREE PHASE STAR VOLT-AMPS"}},
    {&SupplyDefaults::delta_volts,
     {4, 18, "THREE PHASE DELTA CONNECTED CURRENT CALCULATOR"},
     {4, 21, "CURRENT FROM THREE PHASE DELTA VOLT-AMPS"}},
};

// The enumerator's value is the index, so a new Connection needs a row at the same position in the
// table.
const ConnectionDetails& details_of(Connection connection) {
    return connections[static_cast<int>(connection)];
}

constexpr Rect result_box{80, 255, 350, 290};
constexpr std::string_view no_saved_voltage = "SAVED VOLTAGE MUST BE ABOVE 0";

void start_screen(kit::ScreenMode mode, std::initializer_list<kit::Label> title) {
    clear_screen();
    kit::draw_triple_frame(mode, {80, 10, 560, 90});
    kit::print_labels(title);
    kit::use_normal_colours();
}

void show_current(kit::ScreenMode mode, std::string_view line) {
    kit::print_bright(mode, 20, 13, line);
    kit::draw_outline(mode, result_box);
}

/// Takes the last entries and their result off the screen; the title and the voltage stay.
void clear_power_entries(kit::ScreenMode mode) {
    print_blanks(14, 10, 37);
    print_blanks(16, 10, 37);
    // The whole row, since a result that overflows its picture is wider than the box.
    print_blanks(20, 1, 80);
    kit::clear_area(mode, result_box);
}

// Refuses both ends of the range: 0 is below the lower limit and 1 is above 0.9999999. The message
// waits for a key before the refusal is returned.
bool accept_load_power_factor(float power_factor) {
    if (power_factor >= 0.000001 && power_factor <= 0.9999999) return true;
    const int key =
        kit::complain_until_key({{17, 10, "Power factor must be in the range 0 to 1", 41},
                                 {18, 10, "       Press any key to Continue", 41}});
    kit::restart_on_escape(key);
    return false;
}

float ask_load_power_factor() {
    return kit::ask_number(
        {.row = 14, .column = 13, .prompt = "Power factor   ", .blanks = 10, .blanks_column = 28},
        accept_load_power_factor);
}

// Unlike accept_load_power_factor, this lets a power factor of exactly 1 through. The message is
// held for two seconds, since the redraw before the next attempt wipes it.
bool accept_power_factor_to_correct(float power_factor) {
    if (power_factor >= 0.0000001f && power_factor <= 1) return true;
    kit::print_labels({{15, 13, "THE POWER FACTOR MUST BE"},
                       {16, 13, "A NUMBER BETWEEN 0 and 1"},
                       {17, 13, "     Please re-try"}});
    beep();
    wait_seconds(2);
    return false;
}

/// Every attempt starts on a fresh screen.
float ask_power_factor_to_correct(kit::ScreenMode mode) {
    const auto draw_screen = [mode] {
        start_screen(mode, {{3, 21, "   CALCULATE THE VARS THAT MUST BE"},
                            {4, 21, "   EQUALIZED FOR UNITY POWER FACTOR"},
                            {5, 21, "(Given Power Factor and Power or VA's)"}});
    };
    return kit::ask_number(
        {.row = 10, .column = 13, .prompt = "Power factor  ", .before_attempt = draw_screen},
        accept_power_factor_to_correct);
}

/// Asks for the load, in the unit that the user chooses, and gives the result line.
std::string ask_load_to_correct(kit::ScreenMode mode, float power_factor) {
    kit::draw_outline(mode, {80, 150, 200, 190});
    const kit::Choice unit = kit::choose_one_of_two(12, 12, "Volt-Amps", "Watts", mode);
    kit::use_normal_colours();
    // A load of 1000 volt-amps at a power factor of 0.8 is 800 watts, so the chosen unit must
    // decide the formula as well as the prompt.
    if (unit == kit::Choice::First) {
        const float volt_amps = ask_amount({16, 13, "Volt-Amps     ", 21});
        return kit::result_line("VARS to be compensated ######.## ",
                                vars_from_volt_amps(power_factor, volt_amps));
    }
    const float watts = ask_amount({16, 13, "Power in Watts  ", 25});
    return kit::result_line("VARS to be compensated  ######.## ",
                            vars_from_watts(power_factor, watts));
}

}  // namespace

kit::ExitChoice current_from_power(kit::ScreenMode mode, const SupplyDefaults& supply,
                                   Connection connection) {
    const ConnectionDetails& details = details_of(connection);
    start_screen(mode, {details.power_title});
    // The voltage is settled once, before the rounds begin, and every round uses it. With the
    // bypass on, the user's entry replaces the saved value.
    float volts = supply.*details.saved_volts;
    if (supply.bypass == "YES" || supply.bypass == "yes")
        volts = ask_divisor({12, 13, "Phase voltage  ", 26});
    else
        print_at(10, 13, "VOLTAGE IS     " + plain_number(volts));

    return kit::repeat_calculation(mode, [&] {
        // The title and the voltage are drawn once, outside this lambda, so each round wipes just
        // its own rows instead of the screen.
        clear_power_entries(mode);
        const float power_factor = ask_load_power_factor();
        const float watts = ask_amount({16, 13, "Power required ", 23});
        // ask_divisor yields only values above 0, so this catches a saved voltage of 0, which the
        // defaults panel accepts, and keeps it out of the formula.
        if (volts <= 0) return show_current(mode, no_saved_voltage);
        const double amps = line_current_from_power(connection, volts, power_factor, watts);
        show_current(mode, kit::result_line("LINE CURRENT IS  #####.## AMPS", amps));
    });
}

kit::ExitChoice current_from_volt_amps(kit::ScreenMode mode, const SupplyDefaults& supply,
                                       Connection connection) {
    const ConnectionDetails& details = details_of(connection);
    return kit::repeat_calculation(mode, [&] {
        start_screen(mode, {details.volt_amps_title});
        // Here the voltage is settled inside the round, because the screen is cleared each time;
        // with the bypass on, it is asked for again in every calculation.
        const float volts = supply.bypass == "YES" ? ask_divisor({12, 13, "LINE VOLTAGE  ", 24})
                                                   : supply.*details.saved_volts;
        print_at(12, 13, "LINE VOLTAGE  " + plain_number(volts));
        const float volt_amps = ask_amount({14, 13, "Volt-Amps     ", 26});
        if (volts <= 0) return show_current(mode, no_saved_voltage);
        const double amps = line_current_from_volt_amps(connection, volts, volt_amps);
        show_current(mode, kit::result_line("CURRENT IS  #####.## ", amps));
    });
}

kit::ExitChoice power_factor_correction(kit::ScreenMode mode) {
    return kit::repeat_calculation(mode, [mode] {
        const float power_factor = ask_power_factor_to_correct(mode);
        kit::print_bright(mode, 19, 13, ask_load_to_correct(mode, power_factor));
    });
}

}  // namespace powercalc
