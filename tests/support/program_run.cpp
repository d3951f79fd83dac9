/*
 * Runs the program on a second thread but lets only one side move at a time: turn_ says whether
 * the test or the program may go on, and each side hands it over before it waits. That is why host
 * and outcome_ have no lock of their own. The program gives up its turn when it waits with no keys
 * left, and when it ends.
 */
#include "tests/support/program_run.h"

namespace test_support {

ProgramRun::ProgramRun(std::function<void()> main_flow) {
    host.on_idle = [this] {
        give_turn(Turn::Test);
        await_turn(Turn::Program);
    };
    thread_ = std::thread([this, flow = std::move(main_flow)] {
        outcome_ = platform::run_program_on(host, flow);
        give_turn(Turn::Test);
    });
    await_turn(Turn::Test);
}

ProgramRun::~ProgramRun() {
    // A waiting program wakes with the break set, so it can run to its end and the thread can be
    // joined. After an ended one the turn goes to nobody.
    host.press_break();
    give_turn(Turn::Program);
    thread_.join();
}

ProgramRun& ProgramRun::type(std::string_view key_texts) {
    if (key_texts.empty()) return *this;
    // Once the program has ended nobody would give the turn back, and await_turn below would hang.
    if (outcome_) {
        ADD_FAILURE() << "keys were typed after the program had ended\n" << report() << screen();
        return *this;
    }
    host.pauses.clear();
    host.tones.clear();
    host.type(key_texts);
    give_turn(Turn::Program);
    await_turn(Turn::Test);
    return *this;
}

std::optional<int> ProgramRun::exit_code() const {
    if (!outcome_) return std::nullopt;
    return outcome_->exit_code;
}

void ProgramRun::give_turn(Turn turn) {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
    turn_changed_.notify_all();
}

void ProgramRun::await_turn(Turn turn) {
    std::unique_lock lock(mutex_);
    turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace test_support
