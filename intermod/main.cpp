/*
 * Hands the study to run_program and returns its result as exit status.
 */
#include "intermod/intermod.h"
#include "platform/program.h"

int main() {
    return platform::run_program(intermod::run);
}
