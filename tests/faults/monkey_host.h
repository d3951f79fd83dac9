#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/support/scripted_host.h"

namespace test_support {

/// A host that types at random, extreme numbers above all, until its keys are used up. It presses
/// the break key when a program works on and on without asking for a key.
class MonkeyHost : public ScriptedHost {
public:
    /// `phrases` are entries worth making often in this program.
    /// `patience` is counted in break checks, not in time, so that a seed always gives the same
    /// run.
    MonkeyHost(std::uint32_t seed, long key_limit, std::vector<std::string> phrases, long patience);

    long keys_taken() const { return keys_taken_; }
    bool lost_patience() const { return checks_since_key_ > patience_; }

    void show(const platform::host::Frame& /*frame*/) override {}
    void sleep(platform::host::Seconds length) override { elapsed += length; }
    std::optional<platform::Key> take_key() override;
    /// Only reached when the keys are used up.
    void wait_for_key() override { press_break(); }
    bool break_requested() const override;

private:
    std::string next_keys();

    std::mt19937 random_;
    long key_limit_;
    std::vector<std::string> phrases_;
    long patience_;
    long keys_taken_ = 0;
    mutable long checks_since_key_ = 0;
};

}  // namespace test_support
