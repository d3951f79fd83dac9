/*
 * Hands the calculators' main menu to the platform's program runner.
 */
#include "calculators/mathcalc/mathcalc.h"
#include "platform/program.h"

int main() {
    return platform::run_program(mathcalc::run);
}
