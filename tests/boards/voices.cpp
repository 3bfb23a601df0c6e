/*
 * Makes the voices that the board tests play. Each factory returns a function that holds its
 * arguments by value and, when called with a rig, loads sample data where needed and writes the
 * registers that start a sound. The FM voices also start a chip timer and end in CheckTimer, which
 * looks at the status and the interrupt. The wave builders at the end supply the sample data.
 */
#include "boards/voices.h"

#include <gmock/gmock.h>

namespace vorna::test {

namespace {

// Clears the log first, so that only an interrupt from the next 5 ms counts. The status is read at
// `usualStatus` unless the wiring names another place, and either check is skipped when the wiring
// rules it out.
void CheckTimer(CBoardRig& rig, const FmWiring& wiring, Place usualStatus, int flag) {
    rig.interrupts.clear();
    rig.Run(0.005);
    if (wiring.readable) {
        EXPECT_EQ(rig.Read(wiring.status.value_or(usualStatus)) & flag, flag) << "the status";
    }
    if (wiring.interrupt.kind != IRQKIND_NONE) {
        EXPECT_THAT(rig.interrupts, testing::Contains(wiring.interrupt)) << "the timer's interrupt";
    }
}

} // namespace

void RegisterPair::Write(CBoardRig& rig, Writes writes) const {
    for (const auto& [reg, value] : writes) {
        rig.Write(address, reg);
        rig.Write(data, value);
    }
}

Voice Opm(RegisterPair chip, FmWiring wiring) {
    return [=](CBoardRig& rig) {
        chip.Write(rig, {{0x20, 0xC7}, {0x28, 0x4A}, {0x40, 0x01}, {0x60, 0x00}, {0x80, 0x1F}, {0x08, 0x08}});
        // The timer value is 0xF0 * 4 = 960 of 1024, so it overflows after 64 steps, well within
        // the 5 ms of CheckTimer.
        chip.Write(rig, {{0x10, 0xF0}, {0x11, 0x00}, {0x14, 0x05}});
        CheckTimer(rig, wiring, chip.data, 0x01);
    };
}

Voice Opn(RegisterPair chip, FmWiring wiring) {
    return [=](CBoardRig& rig) {
        // Uses channel 1, since the YM2610, which is played through this voice too, has no channel
        // 0.
        chip.Write(rig, {{0xB1, 0x07}, {0xB5, 0xC0}, {0x31, 0x01}, {0x41, 0x00}, {0x51, 0x1F}});
        // 0xA5 must precede 0xA1: the chip holds the high part of the pitch until the low part is
        // written.
        chip.Write(rig, {{0xA5, 0x24}, {0xA1, 0x0E}, {0x28, 0x11}, {0x24, 0xF8}, {0x25, 0x00}, {0x27, 0x05}});
        CheckTimer(rig, wiring, chip.address, 0x01);
    };
}

Voice Opl(RegisterPair chip, FmWiring wiring) {
    return [=](CBoardRig& rig) {
        // 0x3F in register 0x40 turns the modulator down as far as it goes, which leaves the
        // carrier as a plain tone.
        chip.Write(rig, {{0x40, 0x3F}, {0x23, 0x21}, {0x43, 0x00}, {0x63, 0xF0}, {0x83, 0x00}, {0xA0, 0x44}});
        chip.Write(rig, {{0xB0, 0x32}, {0x02, 0xF0}, {0x04, 0x01}});
        CheckTimer(rig, wiring, chip.address, 0x40);
    };
}

Voice Psg(RegisterPair chip) {
    return [=](CBoardRig& rig) { chip.Write(rig, {{0, 0xFE}, {7, 0x3E}, {8, 0x0F}}); };
}

Voice Scc(Place chip, int controls) {
    return [=](CBoardRig& rig) {
        // Steps are signed bytes, so 0x7F and 0x80 are the two extremes of a square wave.
        for (int step = 0; step < 32; ++step)
            rig.Write(chip + step, step < 16 ? 0x7F : 0x80);
        for (const auto& [reg, value] : Writes{{0x0, 0xFE}, {0x1, 0x00}, {0xA, 0x0F}, {0xF, 0x01}})
            rig.Write(chip + controls + reg, value);
    };
}

Voice Sn76496(Place chip) {
    return [=](CBoardRig& rig) {
        // The first two bytes set the period, 0x0F * 16 + 0xE = 0xFE, and the third sets tone 0 to
        // full volume.
        for (const int byte : {0x8E, 0x0F, 0x90})
            rig.Write(chip, byte);
    };
}

Voice AdpcmA(Place opnb, int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom + 0x100, AdpcmWave(0x400));
        // Addresses count in units of 0x100, so start 0x0001 matches the data poked at 0x100.
        // Register 0 starts the channel and has to come last.
        RegisterPair(opnb + 2).Write(
            rig, {{0x01, 0x3F}, {0x08, 0xDF}, {0x10, 0x01}, {0x18, 0x00}, {0x20, 0x04}, {0x28, 0x00}, {0x00, 0x01}});
    };
}

Voice AdpcmB(Place opnb, int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom + 0x100, AdpcmWave(0x400));
        RegisterPair(opnb).Write(rig, {{0x11, 0xC0}, {0x12, 0x01}, {0x13, 0x00}, {0x14, 0x04}, {0x15, 0x00}});
        RegisterPair(opnb).Write(rig, {{0x19, 0x00}, {0x1A, 0x40}, {0x1B, 0xFF}, {0x10, 0x80}});
    };
}

Voice Msm6295(Place chip, int rom) {
    return [=](CBoardRig& rig) {
        // The entry gives the start 0x000400 and the end 0x000800, which frame the wave poked
        // below.
        rig.Poke(rom + 8, Bytes{0x00, 0x04, 0x00, 0x00, 0x08, 0x00}); // phrase 1
        rig.Poke(rom + 0x400, AdpcmWave(0x400));
        // 0x81 selects phrase 1, and the second byte starts it on the first channel without
        // attenuation.
        rig.Write(chip, 0x81);
        rig.Write(chip, 0x10);
    };
}

Voice K007232(Place chip, int rom, int channel) {
    return [=](CBoardRig& rig) {
        // The samples have 7 bits, as the chip takes bit 7 for the end mark.
        rig.Poke(rom + 0x100, SquareWave(0x2000, 0x00, 0x7F));
        for (const auto& [reg, value] : Writes{{0, 0x80}, {1, 0x01}, {2, 0x00}, {3, 0x01}, {4, 0x00}})
            rig.Write(chip + 6 * channel + reg, value);
        rig.Write(chip + 12, 0xFF);
        rig.Read(chip + 6 * channel + 5); // a read starts it too
    };
}

Voice Upd7759(Place number, std::vector<std::pair<Place, int>> start, int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom, Bytes{0x01, 0x5A, 0xA5, 0x69, 0x55, 0xFF, 0xFF, 0x00, 0x80, 0x02, 0x80}); // only sample 1 sounds
        rig.Poke(rom + 0x101, Upd7759Sample(0x400));
        // The number has to be in place before the writes that start the sample.
        rig.Write(number, 1);
        for (const auto& [place, value] : start)
            rig.Write(place, value);
    };
}

Voice Msm5205(std::vector<std::pair<Place, int>> start, int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom, AdpcmWave(0x400));
        for (const auto& [place, value] : start)
            rig.Write(place, value);
    };
}

Voice Msm5205Fed(Place data, Interrupt interrupt) {
    return [=](CBoardRig& rig) {
        rig.interrupts.clear();
        for (int step = 0; step < 128; ++step) {
            // Four bytes up and four down, 0.25 ms each, make a cycle of 2 ms, or 500 Hz.
            rig.Write(data, step & 4 ? 0xFF : 0x77);
            rig.Run(0.00025);
        }
        if (interrupt.kind != IRQKIND_NONE) {
            EXPECT_THAT(rig.interrupts, testing::Contains(interrupt)) << "the interrupt of VCK";
        }
    };
}

Voice Dac(Place data, int low, int high) {
    return [=](CBoardRig& rig) {
        for (int step = 0; step < 32; ++step) {
            rig.Write(data, step & 1 ? high : low);
            rig.Run(0.001);
        }
    };
}

Voice After(std::vector<std::pair<Place, int>> writes, Voice voice) {
    return [=](CBoardRig& rig) {
        // The writes come first, so that levels are set before the voice starts.
        for (const auto& [place, value] : writes)
            rig.Write(place, value);
        voice(rig);
    };
}

// Bytes of 0x77 drive the ADPCM level up and bytes of 0xFF down. Both nibbles are equal, so it
// doesn't matter which one a chip plays first.
Bytes AdpcmWave(int length) {
    Bytes bytes(length);
    for (int i = 0; i < length; ++i)
        bytes[i] = i % 2 ? 0xFF : 0x77;
    return bytes;
}

Bytes Upd7759Sample(int length) {
    Bytes bytes = AdpcmWave(length);
    // Needs a length of at least 1.
    bytes[0] = 0x53;
    return bytes;
}

Bytes SquareWave(int length, int low, int high) {
    Bytes bytes(length);
    for (int i = 0; i < length; ++i)
        bytes[i] = i & 16 ? high : low;
    return bytes;
}

} // namespace vorna::test
