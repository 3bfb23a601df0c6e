#include "boards/data_east/opl_opn.h"

namespace vorna {

// The program runs from the 4 kHz interrupt that feeds the MSM5205, and reads neither FM chip. The MSM5205 is not
// played, so the window onto its samples stays on the first bank.
class CBoardCaptainSilver final : public CBoardDataEastFm {
public:
    using CBoardDataEastFm::CBoardDataEastFm;

private:
    static constexpr int kId = 1245;
    static constexpr int kProgramRom = 0x10000;

    bool Init() override {
        if (m_nBoardId != kId)
            return false;
        SetUpCpu(m_pHost->AddCpuM6502(1'500'000), 0x20000,
                 {Ram(0x00, 0x07), Handled(0x08, 0x3F), Banked(0x40, 0x7F, {.data = kProgramRom, .size = 0x4000}),
                  Rom(0x80, 0xFF, kProgramRom)});
        Decode({.latch = 0x3000, .opl = 0x1000, .opn = 0x0800});
        if (!LoadRoms({{"a6", kProgramRom}}))
            return false;
        m_pHost->SetTiming(1, 10);
        AddIrqTimer(25);
        AddSound({.oplType = kYM3812, .oplVolume = 256, .opnVolume = 1400, .ssgGain = -80});
        Describe({.title = "CAPTAIN SILVER (c)DATA EAST 1987",
                  .cpus = "6502",
                  .chips = "YM2203 YM3812 MSM5205",
                  .defaultCommand = 0x31,
                  .stopCode = 0x2E});
        return true;
    }

    int Read(int address) override { return m_pMemory[address]; }
};

template BoardMaker MakeBoard<CBoardCaptainSilver>;

} // namespace vorna
