/*
 * Runs a banked Z-80 program with a YM2151 at F800 and a 053260 at FC00. Write watches for the
 * bank register and WriteCommand prepares memory, then both hand over to the base.
 */
#include "boards/konami/k053260_board.h"

namespace vorna {

// 128 KB of program, in banks of 16 KB.
class CBoardSimpsons final : public CBoardOpm053260 {
public:
    using CBoardOpm053260::CBoardOpm053260;

private:
    static constexpr int kProgramRom = 0x10000;
    // The program's 128 KB take up 10000 to 2FFFF, so the samples start right after.
    static constexpr int kSampleRomAboveBanks = 0x30000;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x230000,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000, .bank = 2}),
                  Ram(0xF0, 0xF7), Handled(0xF8, 0xFF)});
        if (!LoadRoms({{"simp_g03.rom", kProgramRom}, {"simp_1f.rom", kSampleRomAboveBanks}}))
            return false;
        MapOpm({.address = 0xF800}, {.clock = 3'579'545, .volume = 1290});
        MapPcm(0xFC00, {.clock = 31'400, .rom = kSampleRomAboveBanks, .volume = 967, .lowPassHz = 12'000});
        AddEventTimer(207);
        m_pHost->SetTiming(4, 100);
        m_pHost->SetStartDelay(200, false);
        Describe({.title = "THE SIMPSONS (c)KONAMI", .cpus = "Z-80", .chips = "YM2151 053260", .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[m_nPcmBase + 1] = 0;
        CBoardOpm053260::WriteCommand(code);
    }

    void Write(int address, int value) override {
        // The mask keeps the bank within the eight there are: bank 7 starts at 2C000 and ends at
        // 2FFFF. The write still goes on to the base.
        if (address == 0xFE00)
            SetBank(value & 7);
        CBoardOpm053260::Write(address, value);
    }
};

template BoardMaker MakeBoard<CBoardSimpsons>;

} // namespace vorna
