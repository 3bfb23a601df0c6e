/*
 * Sets up a 6809 board with one FM chip mapped at 2800. The base class builds the CPU, wires the
 * FM interrupt and delivers commands, so what remains here is loading, chip settings and the
 * description.
 */
#include "boards/technos/m6809.h"

namespace vorna {

// A YM3526, whose status is found at its data register.
class CBoardRenegade final : public CBoardTechnos6809<CBoardMappedFm> {
public:
    using CBoardTechnos6809::CBoardTechnos6809;

private:
    bool Init() override {
        // The program fills 8000 to FFFF. The other three ROMs start at 0x10000, beyond the 6809's
        // 16-bit addresses.
        SetUp6809(0x30000, {Ram(0x00, 0x0F), Handled(0x10, 0x3F), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"ta18-00.bin", 0x8000},
                       {"ta18-07.bin", 0x10000},
                       {"ta18-08.bin", 0x18000},
                       {"ta18-09.bin", 0x20000}}))
            return false;
        m_pHost->SetTiming(1, 10);
        m_pOpl = AddOpl({.clock = 3'000'000, .volume = 400});
        m_pOpl->SetFrequencyRescale(true);
        MapFm(0x2800, *m_pOpl);
        // The result is dropped because nothing here plays the chip.
        AddIdleMSM5205(1, 300);
        Describe({.title = "熱血硬派くにお君 (RENEGADE) (c)TECHNOS JAPAN 1986",
                  .cpus = "6809",
                  .chips = "YM3526 MSM5205",
                  .defaultCommand = 0x80,
                  .stopCode = 0xA1});
        return true;
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardRenegade>;

} // namespace vorna
