#pragma once

namespace traffic {

/// Erlang C from the Erlang B blocking of the same group: 1 or more unless there are more channels
/// than erlangs.
double delay_from_blocking(double blocking, double traffic_erlangs, int channels);

/// A group that is offered a fixed traffic, above 0, and grows or shrinks a channel at a time.
///
/// It recurses on 1/B: the terms A^k / k! overflow long before the ratio does. When the ratio does
/// overflow, the blocking is 0, as it should be.
class ErlangRecursion {
public:
    explicit ErlangRecursion(double traffic_erlangs, int channels = 0) : traffic_(traffic_erlangs) {
        grow_to(channels);
    }

    void add_channel() { reciprocal_ = reciprocal_ * (++channels_ / traffic_) + 1; }

    /// Rounding errors stay small only while the count stays above the traffic.
    void remove_channel() { reciprocal_ = (reciprocal_ - 1) * (traffic_ / channels_--); }

    void grow_to(int channels) {
        while (channels_ < channels)
            add_channel();
    }

    /// Adds channels until the blocking is at most the grade. False if max_channels are too few.
    bool grow_to_blocking(float grade);
    /// The same for the probability of delay. Needs at least one channel.
    bool grow_to_delay(float grade);

    double traffic() const { return traffic_; }
    int channels() const { return channels_; }
    double blocking() const { return 1 / reciprocal_; }
    double delay() const { return delay_from_blocking(blocking(), traffic_, channels_); }

private:
    double traffic_;
    int channels_ = 0;
    double reciprocal_ = 1;
};

/// Erlang B or Erlang C, for the procedures that come in both forms.
using Congestion = double (ErlangRecursion::*)() const;

}  // namespace traffic
