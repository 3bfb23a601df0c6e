#pragma once

// The generators of a PSG. They run far faster than the output, which gets their average over each sample.

#include "common/types.h"

namespace vorna {

// Times count in 1/65536 of an output sample.
inline constexpr s64 kPsgSampleTime = 0x10000;

struct PsgCounter {
    s64 period = 0;
    s64 count = 0; // time left until the next event
};

struct PsgChannel : PsgCounter {
    bool high = false;
    int volume = 0;
};

// Runs a channel, whose output takes the value of `next()` at each event, and returns how much of the time it was high.
template <typename Next>
s64 RunChannel(PsgChannel& channel, s64 time, Next next) {
    s64 highTime = channel.high ? channel.count : 0;
    for (channel.count -= time; channel.count <= 0; channel.count += channel.period) {
        channel.high = next();
        highTime += channel.high ? channel.period : 0;
    }
    return highTime - (channel.high ? channel.count : 0);
}

inline s64 RunSquareWave(PsgChannel& channel, s64 time) {
    return RunChannel(channel, time, [&channel] { return !channel.high; });
}

} // namespace vorna
