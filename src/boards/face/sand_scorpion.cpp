/*
 * Runs one program on a Z80 with a YM2203 and an MSM6295. A command is left in the image of port
 * 0x07 and announced by NMI, and the program gets it by reading that port. Other port accesses go
 * to a chip where one is decoded, and otherwise mostly to the port image.
 */
#include "boards/frame.h"

namespace vorna {

// A YM2203 and an MSM6295 on ports.
class CBoardSandScorpion final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRom = 0x30000;

    bool Init() override {
        // The program area of 0x20000 bytes holds banks 0 to 7. Bank 2, at 0x18000, carries on
        // where the fixed 0x8000 bytes end.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x70000,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom, .size = 0x4000, .bank = 2}),
                  Ram(0xC0, 0xDF)});
        if (!LoadRoms({{"sandscrp.8", kProgramRom}, {"sandscrp.7", kSampleRom}}))
            return false;
        m_pOpn = AddOpn({.clock = 4'000'000, .volume = 716, .ssgGain = -80});
        // ChipEvent passes kRst38 along with the interrupt.
        WireFmIrq(IRQKIND_DATA, kRst38);
        m_pOki = AddMSM6295({.clock = 2'000'000, .rom = kSampleRom, .volume = 460, .lowPassHz = 16'000});
        Describe({.title = "蠍SAND SCORPION (c)FACE 1992",
                  .cpus = "Z-80",
                  .chips = "YM2203 MSM6295",
                  .defaultCommand = 0x82,
                  .stopCode = 0x80});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(0x07, code, IRQKIND_NMI); }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x02 ... 0x03: return ReadOpn(*m_pOpn, port);
        case 0x04: return MSM6295_ReadStatus(*m_pOki);
        // The answer is fixed, so a value written to port 0x08 is stored but not read back.
        case 0x08: return 0x40; // the latches' status
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        // The bank number also goes into the port image, while the chip writes below return
        // without storing.
        case 0x00: SetBank(value); break;
        case 0x02 ... 0x03: return WriteFm(*m_pOpn, port, value);
        case 0x04: return MSM6295_Write(*m_pOki, value);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPN> m_pOpn;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardSandScorpion>;

} // namespace vorna
