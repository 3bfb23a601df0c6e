/*
 * Runs either of two programs on a Hu6280 with a YM2151 and an MSM6295. Init looks the title up by
 * id, maps the CPU, loads the ROMs and adds both chips, and a failed lookup or load ends it with
 * false. From then on Read and Write pick out the two chips' addresses and leave the others to the
 * base class, so both need Init to have filled the chip members.
 */
#include "boards/data_east/hu6280.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int opmVolume;
    int okiVolume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1260, "gc06.bin",     "gc05.bin",     624, 920,  "SUPER BURGER TIME (c)DATA EAST 1990"},
    {1261, "tumble_f.dat", "tumble_p.dat", 690, 1800, "TUMBLE POP (c)DATA EAST 1991"},
};
// clang-format on

} // namespace

// CAVEMAN NINJA's board without the YM2203 and the second MSM6295. Their empty sockets read 0.
class CBoardSuperBurgerTime final : public CBoardDataEastHu6280 {
public:
    using CBoardDataEastHu6280::CBoardDataEastHu6280;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpHu6280(3'000'000, 0x280000, {0x140000, IRQKIND_IRQ});
        // The samples go to the same offset that the MSM6295 is given below, so the two must
        // change together.
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pHost->SetTiming(1, 100);
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = title->opmVolume});
        // The YM2151 interrupts on IRQ2, apart from the IRQ named in the set-up above.
        WireFmIrq(IRQKIND_IRQ2);
        m_pOki = AddMSM6295({.clock = 1'006'875, .rom = kSampleRom, .volume = title->okiVolume, .lowPassHz = 14'000});
        Describe({.title = title->text,
                  .cpus = "Hu6280",
                  .chips = "YM2151 MSM6295",
                  .defaultCommand = 0x04,
                  .stopCode = kStopCode});
        return true;
    }

    int Read(int address) override {
        switch (address) {
        case 0x110001: return m_pOpm->ReadStatus();
        case 0x120000: return MSM6295_ReadStatus(*m_pOki);
        default: return CBoardDataEastHu6280::Read(address);
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        // Writes here are dropped before the base class can see them, while reads of the same
        // addresses do go to it.
        case 0x100000 ... 0x100001:
        case 0x130000: return;
        case 0x110000 ... 0x110001: return WriteFm(*m_pOpm, address, value);
        case 0x120000: return MSM6295_Write(*m_pOki, value);
        default: return CBoardDataEastHu6280::Write(address, value);
        }
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardSuperBurgerTime>;

} // namespace vorna
