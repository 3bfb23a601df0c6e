/*
 * Lets one Z80 drive two FM chips and two sample chips for two players' sides. Init gives each FM
 * chip to one side and each sample chip its own ROM area. In the sample registers the lowest
 * address bit picks the chip, or the side when levels are set. Writing a start page also plays the
 * sample, so the end page has to be written first.
 */
#include "boards/tecmo/sample_range.h"

namespace vorna {

// A cabinet with two screens: each side has a YM3526 of its own, and a level for each of the two MSM5205.
class CBoardTecmoBowl final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    // In chip order: chip 0 plays from 0x20000 and chip 1 from 0x10000. Init loads by the same
    // entries, so the ROMs follow if these change.
    static constexpr std::array kSampleRoms = {0x20000, 0x10000};

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x30000, {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xD0, 0xFF)});
        if (!LoadRoms({{"6206A.1", 0}, {"6206A.2", kSampleRoms[1]}, {"6206A.3", kSampleRoms[0]}}))
            return false;
        m_pOpl = AddOpl({.count = 2, .clock = 4'000'000, .volume = 266});
        for (int side = 0; side < 2; ++side) {
            m_pOpl[side].SetSpeakers(side);
            m_pOpl[side].SetFrequencyRescale(true);
            m_pOpl.Stream(side).panMode = PAN_LINEAR;
            m_pOpl.Stream(side).pan = side * 255;
        }
        WireFmIrq(IRQKIND_IRQ);
        m_pMsm = AddMSM5205({.count = 2, .clock = 384'000, .volume = 820, .lowPassHz = 4'000});
        m_pHost->SetTiming(1, 10);
        Describe({.title = "TECMO BOWL (c)TECMO",
                  .cpus = "Z-80",
                  .chips = "YM3526x2 MSM5205x2",
                  .defaultCommand = 0x30,
                  .stopCode = 0xFF});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xE010, code, IRQKIND_NMI); }

    int Read(int address) override {
        switch (address) {
        case 0xD000: return m_pOpl[0].ReadStatus();
        case 0xD800: return m_pOpl[1].ReadStatus();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xD000 ... 0xD001: return WriteFm(m_pOpl[0], address, value);
        case 0xD800 ... 0xD801: return WriteFm(m_pOpl[1], address, value);
        case 0xE000 ... 0xE001: return m_samples[address & 1].SetEndPage(value);
        case 0xE002 ... 0xE003: return PlaySample(address & 1, value);
        case 0xE004 ... 0xE005: return SetSampleLevels(address & 1, value);
        }
        m_pMemory[address] = value;
    }

    void PlaySample(int chip, int startPage) {
        m_samples[chip].SetStartPage(startPage);
        // End page 1F at E000 and then start page 10 at E002 make chip 0 play 0x1000 bytes from
        // 0x21000 in the image.
        m_samples[chip].Play(m_pMsm[chip], m_pMemory.From(kSampleRoms[chip]));
    }

    // The two sides have the chips' nibbles in opposite order.
    void SetSampleLevels(int side, int value) {
        m_levels[side] = value;
        // One byte carries a level for both chips, so both are set again. A5 for side 0 gives chip
        // 0 level 10 and chip 1 level 5 on the left. The same byte for side 1 gives them 5 and 10
        // on the right.
        MSM5205_SetVolumeLR(m_pMsm[0], Bits(m_levels[0], 4, 4), Bits(m_levels[1], 0, 4));
        MSM5205_SetVolumeLR(m_pMsm[1], Bits(m_levels[0], 0, 4), Bits(m_levels[1], 4, 4));
    }

    Chips<CFmOPL> m_pOpl;
    Chips<MSM5205Chip> m_pMsm;
    std::array<SampleRange, 2> m_samples;
    // Starting at zero keeps a side silent until its own levels are written.
    std::array<int, 2> m_levels{};
};

template BoardMaker MakeBoard<CBoardTecmoBowl>;

} // namespace vorna
