/*
 * Joins a YM3812 to the 053260 that the base handles. The FM chip is added here and not mapped by
 * a base, so Read and Write pick out its addresses first and pass the others down.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

// A YM3812 in place of the YM2151.
class CBoardRollerGames final : public CBoardK053260 {
public:
    using CBoardK053260::CBoardK053260;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x110000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"roller_g.m01", 0}, {"roller_g.h09", kSampleRom}}))
            return false;
        m_pOpl = AddOpl2({.clock = 3'579'545, .volume = 410});
        m_pOpl->SetFrequencyRescale(true);
        MapPcm(0xA000, {.clock = 31'400, .rom = kSampleRom, .volume = 1376, .lowPassHz = 12'000});
        AddEventTimer(103);
        m_pHost->SetStartDelay(800, false);
        Describe({.title = "ROLLER GAMES (c)Konami", .cpus = "Z-80", .chips = "YM3812 053260", .defaultCommand = 0x81});
        return true;
    }

    // Status is read at C000. A read of C001 goes to the base like other addresses.
    int Read(int address) override { return address == 0xC000 ? m_pOpl->ReadStatus() : CBoardK053260::Read(address); }

    void Write(int address, int value) override {
        switch (address) {
        // The address is passed on whole, since its low bit is what tells the two ports apart.
        case 0xC000 ... 0xC001: return WriteFm(*m_pOpl, address, value);
        default: return CBoardK053260::Write(address, value);
        }
    }

    Chips<CFmOPL> m_pOpl;
};

template BoardMaker MakeBoard<CBoardRollerGames>;

} // namespace vorna
