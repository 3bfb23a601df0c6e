/*
 * Runs the BATTLE GAREGGA sound program on the banked Z80 design. A command goes into the latch at
 * E01C and raises an interrupt. The program then plays it through the YM2151 and the MSM6295,
 * whose registers Read and Write pick out of the E0 page, leaving other addresses to plain memory.
 */
#include "boards/raizing/banked.h"

namespace vorna {

// One MSM6295, and everything in the memory space.
class CBoardBattleGaregga final : public CBoardRaizingBanked {
public:
    using CBoardRaizingBanked::CBoardRaizingBanked;

private:
    // From here to the end of the image are 16 banks of 64 KB, as many as a nibble can select.
    static constexpr int kSampleRom = 0x90000;

    bool Init() override {
        SetUpZ80(0x190000);
        if (!LoadRoms({{"bg-snd", kProgramRom}, {"ga01rom5.bin", kSampleRom}}))
            return false;
        QueueStartUp({0x55});
        m_pOpm = AddOpm({.clock = 4'000'000, .volume = 690});
        m_pOki = AddOki({.clock = 2'010'000, .rom = kSampleRom, .volume = 690, .lowPassHz = 12'000}, 1);
        Describe({.title = "BATTLE GAREGGA (c)RAIZING 1996",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295",
                  .defaultCommand = 0x01,
                  .stopCode = 0xF0});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE01C, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0xE001: return m_pOpm->ReadStatus();
        case 0xE004: return MSM6295_ReadStatus(*m_pOki);
        case 0xE01D: return 0; // the latch's status
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE000 ... 0xE001: return WriteFm(*m_pOpm, address, value);
        case 0xE004: return MSM6295_Write(*m_pOki, value);
        // Of four bank registers this sets 0 and 1, and E008 sets 2 and 3, the low nibble going to
        // the lower one.
        case 0xE006: SelectSampleBanks(*m_pOki, 0, value); break;
        case 0xE008: SelectSampleBanks(*m_pOki, 2, value); break;
        // Three bits cover eight program banks of 0x4000 bytes, 0x20000 in all.
        case 0xE00A: return SetBank(value & 7);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardBattleGaregga>;

} // namespace vorna
