#pragma once

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/machine.h"
#include "tests/support/keystrokes.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_host.h"

namespace test_support {

/// For tests that call procedures directly: a running machine in an empty directory. Type the keys
/// first; a procedure that wants more of them throws ProgramEnd. For whole programs see
/// program_run.h.
class MachineTest : public testing::Test {
protected:
    Screenshot screen() const { return Screenshot(machine_.screen().frame()); }

    ScriptedHost host;

private:
    Sandbox sandbox_;
    platform::Machine machine_{host};
};

/// The number of the RunError that the action raises, or 0.
template <typename Action>
int error_number_of(const Action& action) {
    try {
        action();
    } catch (const platform::RunError& error) {
        return static_cast<int>(error.code());
    }
    return 0;
}

}  // namespace test_support
