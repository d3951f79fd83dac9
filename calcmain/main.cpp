/*
 * Runs the calculator under the platform's wrapper, whose result becomes the exit status.
 */
#include "calcmain/calcmain.h"
#include "platform/program.h"

int main() {
    return platform::run_program(calcmain::run);
}
