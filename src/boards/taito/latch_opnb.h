/*
 * Common base for boards with a Z80 and an OPNB. A derived class calls Build from its Init with a
 * hardware layout, ROM names and a volume; Build loads the image, connects the latch and creates
 * the chip. Read and Write then split the CPU's accesses between chip, bank register and latch
 * base. Build sets m_pOpnb last, so the chip's addresses may be used only after it has succeeded.
 */
#pragma once

#include "boards/taito/comm_latch.h"

namespace vorna {

// A Z80, a YM2610 or YM2610B at E000, the latch at E200 and the program's bank register at F200.
class CBoardLatchOpnb : public CBoardCommLatch<CBoardFrame> {
public:
    using CBoardCommLatch::CBoardCommLatch;

    struct Roms {
        const char* program;
        const char* adpcmB;
        std::array<const char*, 5> adpcmA;
        // Distance in the image from one ADPCM A ROM to the next: starting at 0xB0000, the second
        // goes to 0x130000.
        int adpcmAStep = 0x80000;
    };

protected:
    struct Hardware {
        CFmOPNB::Model model = CFmOPNB::kYM2610;
        int adpcmB = 0x30000; // image offsets
        int adpcmA = 0xB0000;
        int firstBank = 0;
        int ssgPercent = 210; // of the title's volume
    };

    bool Build(const Hardware& hardware, const Roms& roms, int volume) {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), hardware.adpcmB + kAdpcmSize,
                 {FixedProgram(), BankedProgram(hardware.firstBank), Ram(0x80, 0xDF), Handled(0xE0, 0xFF)});
        // Must come before the loading, or it would wipe the samples.
        std::ranges::fill(m_pMemory.From(hardware.adpcmB), kAdpcmSilence);
        if (!LoadRoms({{roms.program, kProgramRom}, {roms.adpcmB, hardware.adpcmB}}) ||
            !LoadRomRun(roms.adpcmA, hardware.adpcmA, roms.adpcmAStep))
            return false;
        MapLatch(0xE200, IRQKIND_NMI);
        m_pHost->SetTiming(1, 100);

        // Integer percentages: a volume of 512 gives 179, and 1075 for the SSG at 210 percent.
        const OpnbSetup setup = {.clock = 8'000'000,
                                 .adpcmA = hardware.adpcmA,
                                 .adpcmB = hardware.adpcmB,
                                 .volume = volume * 35 / 100,
                                 .ssgVolume = volume * hardware.ssgPercent / 100,
                                 .adpcmLowPassHz = 13'000};
        m_pOpnb = hardware.model == CFmOPNB::kYM2610B ? AddOpnbB(setup) : AddOpnb(setup);
        return true;
    }

    int Read(int address) override {
        switch (address) {
        case 0xE000 ... 0xE002: return ReadOpnb(*m_pOpnb, address);
        default: return CBoardCommLatch::Read(address);
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE000 ... 0xE003: return WriteFmBanks(*m_pOpnb, address, value);
        // Goes on to the base class as well, unlike a chip write.
        case 0xF200: SetBank(value & 7); break;
        }
        CBoardCommLatch::Write(address, value);
    }

    Chips<CFmOPNB> m_pOpnb;

private:
    static constexpr int kAdpcmSize = 0x400000;
};

} // namespace vorna
