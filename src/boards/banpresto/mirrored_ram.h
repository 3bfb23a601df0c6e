#pragma once

#include "boards/frame.h"

namespace vorna {

// Banpresto's later boards: a Z80 with a ROM window that port 0 switches, and RAM at C000 that shows again at E000.
class CBoardBanprestoMirroredRam : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kLatch = 0x30;

    void SetUpZ80(int clock, int imageSize) {
        SetUpCpu(m_pHost->AddCpuZ80(clock), imageSize,
                 {Rom(0x00, 0x3F, kProgramRom), Banked(0x40, 0x7F, {.data = kProgramRom, .size = 0x4000, .bank = 1}),
                  Ram(0xC0, 0xDF), Ram(0xE0, 0xFF, -0x2000)});
    }

    void SelectRomBank(int value) { SetBank(value & 0x1F); }
};

} // namespace vorna
