/*
 * Runs the THUNDER DRAGON 2 sound program on the banked Z80 design, with a YM2203 for FM and two
 * MSM6295 for samples. The program bank is switched through memory at E001, while the chips and
 * their sample banks are on ports. Commands are left at F000 for the program to poll.
 */
#include "boards/raizing/banked.h"

namespace vorna {

// A YM2203 and two MSM6295, each with four bank registers. The program polls the latch.
class CBoardThunderDragon2 final : public CBoardRaizingBanked {
public:
    using CBoardRaizingBanked::CBoardRaizingBanked;

private:
    static constexpr int kSampleRom = 0x30000;
    // It lies 0x200000 above the first, which is room for the 32 banks of 64 KB that a five-bit
    // bank number can reach.
    static constexpr int kSecondSampleRom = 0x230000;

    bool Init() override {
        SetUpZ80(0x430000);
        if (!LoadRoms({{"td2-5", kProgramRom}, {"93091-6.bin", kSampleRom}, {"93091-5.bin", kSecondSampleRom}}))
            return false;
        m_pHost->SetTiming(1, 50);
        m_pOpn = AddOpn({.clock = 1'500'000, .volume = 8800, .ssgGain = -130});
        WireFmIrq(IRQKIND_IRQ);
        m_pOki = AddOki({.count = 2,
                         .clock = 4'000'000,
                         .rom = {kSampleRom, kSecondSampleRom},
                         .volume = {580, 928},
                         .lowPassHz = 14'000},
                        0);
        Describe({.title = "雷龍２(THUNDER DRAGON 2) (c)NMK 1993",
                  .cpus = "Z-80",
                  .chips = "YM2203 MSM6295x2",
                  .defaultCommand = 0x02});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xF000] = code; }

    void Write(int address, int value) override {
        switch (address) {
        // Eight banks of 0x4000 bytes from 0x10000 end at 0x30000, just where the samples begin,
        // so a wider mask would run into them.
        case 0xE001: return SetBank(value & 7);
        }
        m_pMemory[address] = value;
    }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return ReadOpn(*m_pOpn, port);
        case 0x80: return MSM6295_ReadStatus(m_pOki[0]);
        case 0x88: return MSM6295_ReadStatus(m_pOki[1]);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return WriteFm(*m_pOpn, port, value);
        case 0x80: return MSM6295_Write(m_pOki[0], value);
        case 0x88: return MSM6295_Write(m_pOki[1], value);
        // Bit 2 picks the chip and the low two bits its bank register: port 95 sets register 1 of
        // the second chip.
        case 0x90 ... 0x97: return MSM6295_SetBank(m_pOki[Bit(port, 2)], port & 3, value & 0x1F);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPN> m_pOpn;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardThunderDragon2>;

} // namespace vorna
