/*
 * Runs a Z80 sound program that plays a YM2203 through ports 50 and 51 and takes its commands by
 * NMI. Init loads the program and creates the chip, and PortWrite and PortRead then carry the
 * program's traffic.
 */
#include "boards/banpresto/mirrored_ram.h"

namespace vorna {

// A YM2203 with its status at a port of its own. The MSM6295 is not played.
class CBoardMazingerZ final : public CBoardBanprestoMirroredRam {
public:
    using CBoardBanprestoMirroredRam::CBoardBanprestoMirroredRam;

private:
    bool Init() override {
        SetUpZ80(4'000'000, 0x290000);
        if (!LoadRoms({{"mzs.bin", kProgramRom}}))
            return false;
        QueueStartUp({0x55});
        m_pOpn = AddOpn({.clock = 4'000'000, .volume = 1350, .ssgGain = -80});
        Describe({.title = "マジンガーＺ (MAZINGER Z) BANPRESTO",
                  .cpus = "Z-80",
                  .chips = "YM2203 MSM6295",
                  .stopCode = 0x1F});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(kLatch, code, IRQKIND_NMI); }

    int PortRead(int port) override {
        // The Z80 puts a value on the upper half of the address too during a port access, so the
        // lower byte alone names the port.
        port &= 0xFF;
        return port == 0x52 ? m_pOpn->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00: SelectRomBank(value); break;
        case 0x50 ... 0x51: WriteFm(*m_pOpn, port, value); break;
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

template BoardMaker MakeBoard<CBoardMazingerZ>;

} // namespace vorna
