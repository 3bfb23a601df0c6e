/*
 * Runs a Z80 sound program whose port accesses reach a YM2151 and two MSM6295, and hands it
 * commands through two latches and an NMI. Init loads the ROMs, rearranges the samples and creates
 * the chips; from then on the program drives them through PortWrite and reads them back through
 * PortRead.
 */
#include "boards/banpresto/mirrored_ram.h"

namespace vorna {

// A YM2151 and two banked MSM6295. The commands from 100 on go to a second latch.
class CBoardAirGallet final : public CBoardBanprestoMirroredRam {
public:
    using CBoardBanprestoMirroredRam::CBoardBanprestoMirroredRam;

private:
    static constexpr int kSampleRom = 0x90000;
    // Eight banks of 0x40000 bytes fill 0x200000 from each start, so the first region ends where
    // this one begins, and this one ends at the image size of 0x490000.
    static constexpr int kSecondSampleRom = 0x290000;
    static constexpr int kSecondLatch = 0x40;

    bool Init() override {
        SetUpZ80(5'000'000, 0x490000);
        if (!LoadRoms({{"ag-u9", kProgramRom}, {"ag-u48", kSampleRom}, {"ag-u47", kSecondSampleRom}}))
            return false;
        SpreadSampleBanks(kSampleRom);
        SpreadSampleBanks(kSecondSampleRom);
        m_pHost->SetStartDelay(400, false);
        m_pOpm = AddOpm({.clock = 4'000'000, .volume = 350});
        WireFmIrq(IRQKIND_IRQ);
        m_pOki = AddMSM6295({.count = 2,
                             .clock = 2'112'000,
                             .rom = {kSampleRom, kSecondSampleRom},
                             .volume = 716,
                             .lowPassHz = 12'000});
        for (MSM6295Chip& oki : m_pOki) {
            MSM6295_SetBankMode(oki, MSM6295_BANK_256K);
            MSM6295_SetBank(oki, 0, 1);
        }
        Describe({.title = "アクウギャレット (AIR GALETTE) (c)GAZELLE / BANPRESTO 1996",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295x2",
                  .defaultCommand = 0x01,
                  .stopCode = 0x1F});
        return true;
    }

    // Only the lower 128 KB of a chip's addresses are switched; the upper show the ROM's first block. This lays out
    // each of the eight banks whole, from the last, so that no block is overwritten before it has moved.
    void SpreadSampleBanks(int rom) {
        constexpr int kBlock = 0x20000;
        const auto block = [&](int number) { return m_pMemory.Slice(rom + number * kBlock, kBlock); };
        for (int bank = 7; bank >= 0; --bank) {
            // Bank 7 takes block 7 to 14 and puts block 0 in 15; bank 1 takes block 1 to 2 and
            // puts block 0 in 3. For bank 0 the block is already in place, and std::ranges::copy
            // must not copy a range onto itself.
            if (bank > 0)
                std::ranges::copy(block(bank), block(2 * bank).begin());
            std::ranges::copy(block(0), block(2 * bank + 1).begin());
        }
    }

    void WriteCommand(int code) override {
        const bool second = code >= 0x100;
        // The latch that is not addressed gets 0, so that no older code is left in it. This one is
        // set before the NMI makes the program look.
        m_pPorts[kSecondLatch] = second ? code : 0;
        PortAndInterrupt(kLatch, second ? 0 : code, IRQKIND_NMI);
    }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x51: return m_pOpm->ReadStatus();
        case 0x60: return MSM6295_ReadStatus(m_pOki[0]);
        case 0x80: return MSM6295_ReadStatus(m_pOki[1]);
        // Other ports give back what was last stored for them, which is how the second latch
        // reaches the program.
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00: SelectRomBank(value); break;
        case 0x50 ... 0x51: WriteFm(*m_pOpm, port, value); break;
        case 0x60: MSM6295_Write(m_pOki[0], value); break;
        case 0x70: MSM6295_SetBank(m_pOki[0], 0, value); break;
        case 0x80: MSM6295_Write(m_pOki[1], value); break;
        case 0xC0: MSM6295_SetBank(m_pOki[1], 0, value); break;
        }
        // Stored for the chips' ports too, though PortRead answers 51, 60 and 80 with a chip's
        // status instead.
        m_pPorts[port] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardAirGallet>;

} // namespace vorna
