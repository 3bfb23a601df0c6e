#pragma once

#include "boards/tecmo/sample_range.h"

namespace vorna {

// The board of Tehkan's sports games: two YM2149, through whose ports the program sets and reads the address counter of
// an MSM5205.
class CBoardTehkanSports : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    struct Setup {
        int cpuClock = 0;
        const char* programRom = nullptr;
        const char* sampleRom = nullptr;
        u8 blank = 0; // what memory holds where no ROM is
        int psgVolume = 0;
        int msmVolume = 0;
        int defaultCommand = 0;
        const char* title = "";
    };

    bool Build(const Setup& setup);

private:
    void WriteCommand(int code) override;
    void Write(int address, int value) override;
    int PortRead(int port) override;
    void PortWrite(int port, int value) override;
    int ChipEvent(int chip, const Event& event) override;

    void PlaySample();

    Chips<AY8910Chip> m_pPsg;
    Chips<MSM5205Chip> m_pMsm;
    SampleRange m_sample;
};

} // namespace vorna
