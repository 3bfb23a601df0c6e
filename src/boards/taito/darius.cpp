#include "boards/taito/comm_latch.h"

namespace vorna {

namespace {

struct Sample {
    int first;
    int last;
};

// Samples 1 to 23, as places in the ADPCM ROM.
// clang-format off
constexpr Sample kSamples[] = {
    {0xAA97, 0xEAF7}, {0x0500, 0x1260}, {0x1261, 0x19D1}, {0x19D2, 0x2409}, {0x240A, 0x2B4A}, {0x2B4B, 0x36FB},
    {0x36FC, 0x40D4}, {0x40D5, 0x4BE5}, {0x4BE6, 0x55DE}, {0x55DF, 0x5E1F}, {0x5E40, 0x6440}, {0x6481, 0x6A81},
    {0x6AC2, 0x70C2}, {0x70E3, 0x7603}, {0x7604, 0x7A82}, {0x7A83, 0x7DC3}, {0x7DC4, 0x8284}, {0x8285, 0x87C5},
    {0x87C6, 0x9006}, {0x9007, 0x975B}, {0x975C, 0x9E94}, {0x9E85, 0xA8D5}, {0xA8D6, 0xAA96},
};
// clang-format on

} // namespace

// Two YM2203 that can be panned across the three screens. The board stands in for the second Z80, which plays the
// samples on an MSM5205.
class CBoardDarius final : public CBoardCommLatch<CBoardMappedOpn> {
public:
    using CBoardCommLatch::CBoardCommLatch;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000,
                 {FixedProgram(), BankedProgram(0), Ram(0x80, 0x8F), Handled(0x90, 0xFF)});
        if (!LoadRoms({{"A96_57.33", kProgramRom}, {"A96_56.18", kSampleRom}}))
            return false;
        MapOpn({0x9000, 0xA000}, {.clock = 4'000'000, .volume = 768, .ssgGain = -60});
        m_pOpn.Stream(0, CFmOPN::kFm).panMode = m_pOpn.Stream(1, CFmOPN::kFm).panMode = PAN_LINEAR;
        m_pMsm = AddMSM5205({.clock = 384'000, .volume = 300, .lowPassHz = 4'000});
        MapLatch(0xB000, IRQKIND_NMI);
        QueueStartUp({kEnableSound});
        Describe({.title = "DARIUS (c)TAITO", .cpus = "Z-80x2", .chips = "YM2203x2 MSM5205", .defaultCommand = 0x06});
        return true;
    }

    // Nothing is stored, so whatever is not a register reads 0.
    void Write(int address, int value) override {
        switch (address) {
        case 0x9000 ... 0x9001:
        case 0xA000 ... 0xA001:
        case 0xB000: return CBoardCommLatch::Write(address, value);
        case 0xC000: return PanFm(0, value);
        case 0xC400: return PanFm(1, value);
        case 0xD000: return MSM5205_SetVolumeLR(*m_pMsm, Bits(value, 4, 4), Bits(value, 0, 4));
        case 0xD400: return PlaySample(value & 0x7F);
        case 0xDC00: return SetBank(value & 3);
        }
    }

    void PanFm(int chip, int pan) { m_pOpn.Stream(chip, CFmOPN::kFm).pan = std::min(pan + 16, 255); }

    void PlaySample(int number) {
        if (!InRange(number, 1, std::size(kSamples)))
            return;
        const Sample& sample = kSamples[number - 1];
        MSM5205_SetPrescaler(*m_pMsm, 0);
        MSM5205_Play(*m_pMsm, m_pMemory.From(kSampleRom + sample.first), sample.last - sample.first + 1);
    }

    Chips<MSM5205Chip> m_pMsm;
};

template BoardMaker MakeBoard<CBoardDarius>;

} // namespace vorna
