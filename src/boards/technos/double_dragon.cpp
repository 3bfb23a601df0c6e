/*
 * Plays one title on a 6809 with a YM2151 and two MSM5205. Init accepts a single board ID, loads
 * the program and two sample ROMs and creates the chips; Read then answers the program's status
 * polls and leaves other addresses to the base class.
 */
#include "boards/technos/m6809.h"

namespace vorna {

// A YM2151, and a busy bit for each of two MSM5205.
class CBoardDoubleDragon final : public CBoardTechnos6809<CBoardMappedOpm> {
public:
    using CBoardTechnos6809::CBoardTechnos6809;

private:
    static constexpr int kId = 2305;

    bool Init() override {
        if (m_nBoardId != kId)
            return false;
        SetUp6809(0x50000, {Ram(0x00, 0x0F), Handled(0x10, 0x7F), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"a_s2_d01.bin", 0x8000}, {"a_s6_d07.bin", 0x10000}, {"a_r6_d08.bin", 0x20000}}))
            return false;
        MapOpm(0x2800, {.clock = 3'579'545, .volume = 1792});
        m_pMsm = AddIdleMSM5205(2, 256);
        Describe({.title = "DOUBLE DRAGON (c)TECHNOS JAPAN 1987",
                  .cpus = "6809",
                  .chips = "YM2151 MSM5205x2",
                  .defaultCommand = 0x01,
                  .stopCode = 0xFF});
        return true;
    }

    int Read(int address) override {
        // The first chip is bit 0 and the second bit 1, so 2 means that only the second is playing
        // and 0 that both are idle.
        if (address == 0x1800)
            return MSM5205_IsPlaying(m_pMsm[0]) | MSM5205_IsPlaying(m_pMsm[1]) << 1;
        return CBoardMappedOpm::Read(address);
    }

    Chips<MSM5205Chip> m_pMsm;
};

template BoardMaker MakeBoard<CBoardDoubleDragon>;

} // namespace vorna
