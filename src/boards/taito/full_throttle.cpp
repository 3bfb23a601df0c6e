/*
 * Plays one game on the shared YM2151 board and adds an MSM5205 for samples. The program writes
 * the last page to B800 and then the first page to B000, which starts playback at once.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

// An MSM5205 plays the 256-byte pages between two registers.
class CBoardFullThrottle final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        if (!Build({.imageSize = 0x40000,
                    .roms = {"B14-67.BIN", "B14-103.BIN", "B14-109.BIN"},
                    .banking = kCtZeroIsBank1,
                    .volume = 432,
                    .latchInterrupt = IRQKIND_NMI}))
            return false;
        m_pMsm = AddMSM5205({.clock = 384'000, .volume = 360, .lowPassHz = 8'000});
        Describe(
            {.title = "FULL THROTTLE (c)TAITO", .cpus = "Z-80", .chips = "YM2151 MSM5205", .defaultCommand = 0x03});
        return true;
    }

    // Each write also goes on to the base class, which serves the YM2151 and the latch.
    void Write(int address, int value) override {
        switch (address) {
        case 0xB000: PlayFrom(value << 8); break;
        case 0xB800: m_nSampleEnd = value << 8 | 0xFF; break;
        case 0xD000: MSM5205_SetVolume(*m_pMsm, Bits(value, 4, 4)); break;
        }
        CBoardLatchOpm::Write(address, value);
    }

    // Both ends are included. With 13 in B800 and 12 in B000, the sample runs from 1200 to 13FF,
    // which is 0x200 bytes.
    void PlayFrom(int start) {
        MSM5205_SetPrescaler(*m_pMsm, 0);
        MSM5205_Play(*m_pMsm, m_pMemory.From(kSampleRom + start), m_nSampleEnd - start + 1);
    }

    Chips<MSM5205Chip> m_pMsm;
    int m_nSampleEnd = 0;
};

template BoardMaker MakeBoard<CBoardFullThrottle>;

} // namespace vorna
