/*
 * Plays two games that share a Z80, a YM3812, a 007232 and an SCC but differ in ROMs and volumes.
 * Init finds the game's row in kTitles and builds the board from it; without a row it fails before
 * any hardware is added. While the program runs, Read and Write route addresses to the three chips
 * and treat the others as memory, the command latch at D000 among them.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    // A row may name fewer than four files. The rest are null pointers, three of them in the
    // second row.
    std::array<const char*, 4> sampleRoms;
    int oplVolume;
    int pcmVolume;
    int sccVolume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {20, "e02.rom", {"e01-a.rom", "e01-b.rom", "e01-c.rom", "e01-d.rom"}, 180, 210, 255, "CITY BOMBER (c)konami"},
    {47, "e01.e4",  {"d93.e17"},                                          137, 500, 280, "悪魔城ドラキュラ (HAUNTED CASTLE) (c)konami 1988"},
};
// clang-format on

} // namespace

// A YM3812, a 007232 and an SCC.
class CBoardCityBomber final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(3'579'545), 0x90000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x88, 0xFF)});
        // Four files 0x20000 apart fill the image from 0x10000 to its end at 0x90000.
        if (!LoadRoms({{title->programRom, 0}}) || !LoadRomRun(title->sampleRoms, kSampleRom, 0x20000))
            return false;
        m_pOpl = AddOpl2({.clock = 3'579'545, .volume = title->oplVolume});
        m_pPcm = AddK007232(
            {.clock = 15'700, .rom = kSampleRom, .layout = 0x10, .volume = title->pcmVolume, .lowPassHz = 16'000});
        m_pScc = Connect(m_pHost->AddSCC(1, 1'789'772, false), {.volume = title->sccVolume, .lowPassHz = 16'000});
        Describe({.title = title->text, .cpus = "Z-80", .chips = "YM3812 007232 SCC", .defaultCommand = 0x50});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xD000, code, IRQKIND_IRQ); }

    int Read(int address) override {
        switch (address) {
        case 0x9800 ... 0x98FF: return SCC_Read(*m_pScc, address & 0xFF);
        case 0xA000: return m_pOpl->ReadStatus();
        // Only the low nibble reaches the chip, so its registers repeat every 16 bytes: B01D is
        // B00D again.
        case 0xB000 ... 0xB0FF: return K007232_ReadReg(*m_pPcm, address & 0xF);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9800 ... 0x98FF: return SCC_Write(*m_pScc, address & 0xFF, value);
        case 0xA000 ... 0xA001: return WriteFm(*m_pOpl, address, value);
        case 0xB000 ... 0xB0FF: return K007232_WriteReg(*m_pPcm, address & 0xF, value);
        // The bank write returns without a store, so a read of C000 does not give the banks back.
        case 0xC000: return K007232_SetBanks(*m_pPcm, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPL> m_pOpl;
    Chips<K007232Chip> m_pPcm;
    Chips<SccChip> m_pScc;
};

template BoardMaker MakeBoard<CBoardCityBomber>;

} // namespace vorna
