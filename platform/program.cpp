/*
 * Runs a main flow inside a Machine and turns the way it ends into an exit code and a report.
 * Exceptions do the ending: ProgramEnd, from end_program or the break key, unwinds to failure_of,
 * which counts it as normal, while the errors it knows come back as values. Then the printer is
 * finished, an error is shown on the screen, and the display is brought up to date before the
 * Machine goes.
 */
#include "platform/program.h"

#include <cstdio>
#include <new>
#include <stdexcept>

#include "platform/console.h"
#include "platform/errors.h"
#include "platform/host/charset.h"
#include "platform/machine.h"
#include "platform/printer.h"

namespace platform {
namespace {

/// Runs one stretch of the program, and gives the error that ended it, if one did.
std::optional<RunError> failure_of(const std::function<void()>& stretch) {
    // ProgramEnd and Restart have done their work by unwinding, so they fall through to the empty
    // result. Exceptions of kinds not caught here pass on to the caller.
    try {
        stretch();
    } catch (const ProgramEnd&) {
    } catch (const Restart&) {
    } catch (const RunError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return RunError(ErrorCode::OutOfMemory, "out of memory");
    } catch (const std::out_of_range&) {
        return RunError(ErrorCode::IndexOutOfRange, "an index is out of range");
    }
    return std::nullopt;
}

std::string error_line(const RunError& error) {
    return "Error" + number_text(static_cast<int>(error.code())) +
           " at pgm-ctr:" + number_text(error.place());
}

}  // namespace

Outcome run_program_on(host::Host& host, const std::function<void()>& main_flow) {
    Machine running(host);
    std::optional<RunError> error = failure_of(main_flow);
    // Runs after a failure too, so that an unended line is still sent. Its own error counts only
    // if the main flow had none.
    const std::optional<RunError> printer_error = failure_of(finish_printing);
    if (!error) error = printer_error;

    Outcome outcome;
    if (error) {
        // Showing the error can itself fail or meet the break key; that result is dropped so that
        // the outcome is still filled in.
        failure_of([&] {
            set_colours(Colour::White, Colour::Black);
            end_print_line();
            print_text(error_line(*error));
        });
        outcome = {1, error_line(*error) + '\n' + host::to_utf8(error->what()) + '\n'};
    }
    if (running.printer.has_printed)
        outcome.report += "Printer output went to " + std::string(printer_file_name) +
                          " in the working directory.\n";
    // check_break may have held back the latest changes until its next deadline, so they are shown
    // here.
    running.present();
    return outcome;
}

int run_program(const std::function<void()>& main_flow) {
    const Outcome outcome = run_program_on(*host::open_host(), main_flow);
    std::fputs(outcome.report.c_str(), stderr);
    return outcome.exit_code;
}

void end_program() {
    throw ProgramEnd{};
}

void check_break() {
    machine().check_break();
}

}  // namespace platform
