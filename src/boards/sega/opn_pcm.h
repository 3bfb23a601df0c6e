#pragma once

#include "boards/sega/pcm_board.h"

namespace vorna {

// The earliest SEGA PCM boards have a YM2203 at D000, and their samples are not banked.
class CBoardOpnPcm : public CBoardSegaPcm {
public:
    using CBoardSegaPcm::CBoardSegaPcm;

protected:
    static constexpr const char* kChips = "YM2203 PCM";
    static constexpr int kMailbox = 0xC000; // where some programs look for the command

    // The Z80, and sample ROM sockets that are still empty.
    void SetUpMemory(bool pcmWritesReachRam = false) {
        SetUpCpu(m_pHost->AddCpuZ80(kClock), 0x30000,
                 {Rom(0x00, 0xBF), Ram(0xC0, 0xCF), Handled(0xD0, 0xDF), PcmRegisters(0xE0, pcmWritesReachRam),
                  Ram(0xE1, 0xFF)});
        FillWithSilence(kSampleRom, 0x2FFFF);
    }

    void AddSound(int opnVolume, int pcmVolume) {
        m_pOpn = AddOpn({.clock = kClock, .volume = opnVolume, .ssgGain = -60});
        AddPcm({.bankMode = kNoBanks, .pitchBase = 31'400, .volume = pcmVolume, .lowPassHz = 10'000});
    }

private:
    int Read(int address) override {
        switch (address) {
        case 0xD000 ... 0xD001: return ReadOpn(*m_pOpn, address);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xD000 ... 0xD001: return WriteFm(*m_pOpn, address, value);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;
};

} // namespace vorna
