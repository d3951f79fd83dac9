/*
 * Hands the calculator's run function to the platform and returns its result as exit status.
 */
#include "calculators/powercalc/powercalc.h"
#include "platform/program.h"

int main() {
    return platform::run_program(powercalc::run);
}
