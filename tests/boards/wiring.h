#pragma once

// The test that every board class takes: each maker's tests instantiate `Wiring` with a row for each class.

#include "boards/voices.h"

#include <gtest/gtest.h>

namespace vorna::test {

// The command that the test sends.
inline constexpr int kCommand = 0x5A;

// What the sound program finds after a command.
struct Arrival {
    Arrival(Place at, int byte = kCommand) : place(at), value(byte) {}
    Arrival(int at, int byte = kCommand) : place(at), value(byte) {}

    Place place;
    int value;
};

struct BoardRow {
    std::string name;
    int id = 0;

    // What the sound program does before it can take a command, if anything.
    Voice prepare;

    // Read in this order, after the command has raised `interrupt` and no other.
    std::vector<Arrival> arrives;
    Interrupt interrupt;

    // In place of `arrives`, where the program has to do more than read: returns the command that it finds.
    std::function<int(CBoardRig&)> fetch;

    // What a stop leaves where the command came; nothing for a board that stops in another way.
    std::optional<int> stopCode = 0;

    // One for each chip that can sound, or more where banks matter. Each plays on a board that has just started.
    std::vector<Voice> voices;
};

std::ostream& operator<<(std::ostream& out, const BoardRow& row);

class Wiring : public testing::TestWithParam<BoardRow> {};

#define VORNA_WIRING(maker, rows)                                                                                      \
    INSTANTIATE_TEST_SUITE_P(maker, Wiring, testing::ValuesIn(rows), testing::PrintToStringParamName())

} // namespace vorna::test
