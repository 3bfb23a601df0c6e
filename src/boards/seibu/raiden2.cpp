/*
 * Runs a Z80 sound program with a YM2151 and two MSM6295 chips, for three titles that differ in
 * ROM names and volumes. Init lays out one memory image for program and samples, then attaches the
 * chips. WriteCommand leaves a command in that image and interrupts the CPU, and the program
 * fetches it through Read, whose default case returns the same memory. Write passes chip accesses
 * to the chips and stores the others.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    std::array<const char*, 2> sampleRoms;
    int opmVolume;
    int okiVolume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1961, "Snd",  {"Voi1", "Voi2"},      3000, 1000, "RAIDEN II (c)SEIBU 1993"},
    {1964, "rd25", {"rd26", "raiden2.5"}, 3000, 1000, "雷電 II (RAIDEN 2 JPN) (c)SEIBU 1993"},
    {1965, "rdd5", {"rdd6", "raiden2.5"}, 2160, 650,  "雷電 DX (RAIDEN DX) (c)SEIBU 1994"},
};
// clang-format on

// The sound program's functions, by the high byte of a command.
constexpr std::array<u8, 10> kFunctions = {0x80, 0x81, 0x84, 0x82, 0xB0, 0xB1, 0xA0, 0xA1, 0xD0, 0x90};

} // namespace

// Seibu's sound system. A command is a function and its parameter, and each source of interrupts has its own RST.
class CBoardRaiden2 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRom = 0x30000;
    static constexpr int kSecondSampleRom = 0xB0000;
    static constexpr int kBankSize = 0x8000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Pages are 256 bytes, so the banked part is 0x8000-0xFFFF. Bank n starts at 0x18000 + n *
        // 0x8000 in the image, which puts bank 1 at 0x20000; the copy below fills that place and
        // so must follow the load.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x130000,
                 {Rom(0x00, 0x1F, kProgramRom), Ram(0x20, 0x27), Handled(0x28, 0x7F),
                  Banked(0x80, 0xFF, {.data = kProgramRom + kBankSize, .size = kBankSize})});
        if (!LoadRoms({{title->programRom, kProgramRom},
                       {title->sampleRoms[0], kSampleRom},
                       {title->sampleRoms[1], kSecondSampleRom}}))
            return false;
        // Bank 0 is the upper half of the program ROM, and bank 1 the lower.
        std::ranges::copy(m_pMemory.Slice(kProgramRom, kBankSize), m_pMemory.From(kProgramRom + 2 * kBankSize).begin());
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = title->opmVolume});
        WireFmIrq(IRQKIND_DATA, kRst10);
        m_pOki = AddMSM6295({.count = 2,
                             .clock = 1'056'000,
                             .rom = {kSampleRom, kSecondSampleRom},
                             .volume = title->okiVolume,
                             .lowPassHz = 10'000});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295x2",
                  .defaultCommand = 0x04,
                  .highestCommand = 0x2FF,
                  .stopCode = 0x3FF});
        return true;
    }

    void WriteCommand(int code) override {
        // A code whose high byte has no entry is dropped without an interrupt. 0x204 becomes
        // function 0x84 with parameter 0x04, and the stop code 0x3FF becomes 0x82 with 0xFF.
        if (!InRange(code >> 8, 0, kFunctions.size() - 1))
            return;
        m_pMemory[0x4010] = code;
        m_pMemory[0x4011] = kFunctions[code >> 8];
        m_pMemory[0x4012] = 0;
        // Comes last, so that the handler finds all three bytes in place.
        Interrupt(IRQKIND_DATA, kRst18);
    }

    int Read(int address) override {
        switch (address) {
        case 0x4009: return m_pOpm->ReadStatus();
        case 0x6000: return MSM6295_ReadStatus(m_pOki[0]);
        case 0x6002: return MSM6295_ReadStatus(m_pOki[1]);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x4008 ... 0x4009: return WriteFm(*m_pOpm, address, value);
        // Unlike the chip writes, this one goes on to the store below, so the program can read
        // back the bank it set.
        case 0x401A: SetBank(value); break;
        case 0x6000: return MSM6295_Write(m_pOki[0], value);
        case 0x6002: return MSM6295_Write(m_pOki[1], value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardRaiden2>;

} // namespace vorna
