#include "boards/mapped_fm.h"

namespace vorna {

// The program polls its latch. The set must have its two sample ROMs, although the MSM5205 are not played.
class CBoardStreetFighter final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(8'000'000), 0x50000, {Rom(0x00, 0x7F), Handled(0x80, 0xFF), Ram(0xC0, 0xC7)});
        if (!LoadRoms({{"SF-02.BIN", 0}, {"SF-00.BIN", 0x10000}, {"SF-01.BIN", 0x30000}}))
            return false;
        MapOpm(0xE000, {.clock = 3'579'545, .volume = 1024});
        WireFmIrq(IRQKIND_IRQ);
        Describe(
            {.title = "STREET FIGHTER (c)CAPCOM", .cpus = "Z-80", .chips = "YM2151 MSM5205x2", .defaultCommand = 0x28});
        return true;
    }

    void WriteCommand(int code) override { m_pMemory[0xC800] = code; }
};

template BoardMaker MakeBoard<CBoardStreetFighter>;

} // namespace vorna
