/*
 * Runs three programs on a 6502 with a YM2203 and a YM3812, where opcodes are fetched from a
 * second, decoded copy of the program. Init fills that copy once the ROM is in memory, and after
 * that the memory map decides which copy an access uses. Commands and writes are left to the base
 * class, while Read answers for both chips' status.
 */
#include "boards/data_east/opl_opn.h"
#include "boards/data_east/scrambling.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1240, "dy04.bin",  0x29, "SUPER REAL DARWIN (c)DATA EAST 1987"},
    {1241, "du_12.rom", 0x29, "PSYCHONICS OSCAR (c)DATA EAST "},
    {1242, "dz-06.rom", 0x35, "THE REAL GHOST BUSTERS (c)DATA EAST "},
};
// clang-format on

} // namespace

// The 6502 exchanges bits 5 and 6 of its opcodes, but not of operands or data.
class CBoardSuperRealDarwin final : public CBoardDataEastFm {
public:
    using CBoardDataEastFm::CBoardDataEastFm;

private:
    // Offset of the decoded copy. The opcode for address 0x8000 lies at 0x18000, and the image of
    // 0x20000 bytes ends right after the opcode for 0xFFFF.
    static constexpr int kOpcodes = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuM6502(1'500'000), 0x20000,
                 {Ram(0x00, 0x07), Handled(0x08, 0x7F), SplitRom(0x80, 0xFF, 0, kOpcodes)});
        Decode({.latch = 0x6000, .opl = 0x4000, .opn = 0x2000});
        if (!LoadRoms({{title->programRom, 0x8000}}))
            return false;
        // This has to follow LoadRoms, as it works on the loaded bytes, which stay as they are for
        // operands and data. An opcode stored as 0x20 becomes 0x40, while 0x60 has both bits set
        // and stays 0x60.
        for (int address = 0x8000; address <= 0xFFFF; ++address)
            m_pMemory[kOpcodes + address] = SwapDataLines(m_pMemory[address], 5, 6);
        m_pHost->SetTiming(1, 10);
        AddSound({.oplType = kYM3812, .oplVolume = 230, .opnVolume = 1260, .ssgGain = -80});
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = title->text,
                  .cpus = "6502",
                  .chips = "YM2203 YM3812",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0x01});
        return true;
    }

    // The YM3812's status is found beside the YM2203's, not at its own registers.
    int Read(int address) override {
        switch (address) {
        case 0x2000: return m_pOpn->ReadStatus();
        case 0x2001: return m_pOpl->ReadStatus();
        default: return m_pMemory[address];
        }
    }
};

template BoardMaker MakeBoard<CBoardSuperRealDarwin>;

} // namespace vorna
