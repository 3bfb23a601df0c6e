#pragma once

// What a sound program does to make a chip sound, for a chip at a given place on the bus.

#include "boards/board_rig.h"

#include <functional>
#include <optional>

namespace vorna::test {

using Voice = std::function<void(CBoardRig&)>;
using Writes = std::initializer_list<std::pair<int, int>>;

// An FM chip or a PSG: an address register, and a data register that usually follows it.
struct RegisterPair {
    RegisterPair(Place first) : address(first), data(first + 1) {}
    RegisterPair(int first) : RegisterPair(Place(first)) {}
    RegisterPair(Place first, Place second) : address(first), data(second) {}

    void Write(CBoardRig& rig, Writes writes) const;

    Place address;
    Place data;
};

// An FM voice also runs out timer A, finds its flag at `status`, and expects it to raise `interrupt` if that is given.
// Without `status` it is where the chip has it: the data register of a YM2151, the address register of the others.
struct FmWiring {
    std::optional<Place> status;
    bool readable = true; // false where the board decodes no status
    Interrupt interrupt;
};

Voice Opm(RegisterPair chip, FmWiring wiring = {});
Voice Opn(RegisterPair chip, FmWiring wiring = {}); // also the first bank of the YM2610 and the YM3438
Voice Opl(RegisterPair chip, FmWiring wiring = {});
Voice Psg(RegisterPair chip);               // an AY8910, or the SSG of an OPN chip
Voice Sn76496(Place chip);                  // a tone whose period is 254
Voice Scc(Place chip, int controls = 0x80); // the SCC+ has its controls at 0xA0

// The sample chips find their sound at the image offset `rom` alone, so they also show where the ROM and banks are.
Voice AdpcmA(Place opnb, int rom); // of the YM2610 whose four registers start at `opnb`
Voice AdpcmB(Place opnb, int rom);
Voice Msm6295(Place chip, int rom);
Voice K007232(Place chip, int rom, int channel = 0);

// A uPD7759 that stands alone, with its sample number latched at `number`. `start` makes its START line rise.
Voice Upd7759(Place number, std::vector<std::pair<Place, int>> start, int rom);

// An MSM5205 whose 1 KB sample at `rom` is played, by the chip or by the board, after the writes of `start`.
Voice Msm5205(std::vector<std::pair<Place, int>> start, int rom);

// An MSM5205 that the sound program feeds through `data`, at 4 kHz, with the same nibble in both halves of each byte.
// Its VCK is expected to raise `interrupt` if that is given.
Voice Msm5205Fed(Place data, Interrupt interrupt = {});

// A square wave of about 500 Hz.
Voice Dac(Place data, int low = 0x40, int high = 0xC0);

// Writes to the bus first, to select a bank for instance.
Voice After(std::vector<std::pair<Place, int>> writes, Voice voice);

// 4-bit ADPCM that swings up and down, for any of the decoders.
Bytes AdpcmWave(int length);

// What a uPD7759 takes as a sample, from its ROM or as a slave: a header byte and the data.
Bytes Upd7759Sample(int length);

// A square wave of 32 bytes a period.
Bytes SquareWave(int length, int low, int high);

} // namespace vorna::test
