/*
 * Starts trafgen under the platform's program runner, whose result becomes the exit code.
 */
#include "batch/trafgen/trafgen.h"
#include "platform/program.h"

int main() {
    return platform::run_program(trafgen::run);
}
