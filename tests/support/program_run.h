#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/program.h"
#include "tests/support/keystrokes.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_host.h"

namespace test_support {

/// A whole program, worked as its user would. It runs only inside the constructor and type(), each
/// time until it waits for a key that has not been typed, or ends. One runs at a time.
///
///     ProgramRun program(powercalc::run);
///     program.type(up + enter);
///     EXPECT_TRUE(program.screen().shows(3, 28, "   DC  POWER CALCULATOR"));
class ProgramRun {
public:
    explicit ProgramRun(std::function<void()> main_flow);
    /// Presses the break key if the program is still running.
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    /// Forgets the pauses and tones so far, so that those of `host` belong to these keys.
    ProgramRun& type(std::string_view key_texts);

    Screenshot screen() const { return host.screen(); }
    /// None while the program is running.
    std::optional<int> exit_code() const;
    /// What an ended program says on standard error.
    std::string report() const { return outcome_.value().report; }

    ScriptedHost host;

private:
    enum class Turn { Test, Program };
    void give_turn(Turn turn);
    void await_turn(Turn turn);

    std::optional<platform::Outcome> outcome_;
    std::mutex mutex_;
    std::condition_variable turn_changed_;
    Turn turn_ = Turn::Program;
    std::thread thread_;
};

/// For tests of whole programs: a temporary directory with the installation's data files.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() { install_data_files(); }

private:
    Sandbox sandbox_;
};

}  // namespace test_support
