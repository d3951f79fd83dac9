/*
 * Hands the dimensioning session to the platform's program runner.
 */
#include "batch/dimension/dimension.h"
#include "platform/program.h"

int main() {
    return platform::run_program(dimension::run);
}
