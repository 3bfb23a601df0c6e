#pragma once

#include "boards/sega/pcm_board.h"

namespace vorna {

// The later SEGA PCM boards have a YM2151 on ports 0 and 1.
class CBoardOpmPcm : public CBoardSegaPcm {
public:
    using CBoardSegaPcm::CBoardSegaPcm;

protected:
    static constexpr const char* kChips = "YM2151 PCM";
    static constexpr int kMailbox = 0xF800; // where some programs look for the command too

    void AddSound(int opmVolume, const PcmSetup& pcm) {
        m_pOpm = AddOpm({.clock = kClock, .volume = opmVolume});
        AddPcm(pcm);
    }

    int PortRead(int port) override {
        port &= 0xFF;
        return port == 0x01 ? m_pOpm->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x01: return WriteFm(*m_pOpm, port, value);
        }
        m_pPorts[port] = value;
    }

private:
    Chips<CFmOPM> m_pOpm;
};

// Port 0 reads back the YM2151's address.
class CBoardOpmPcmReadBack : public CBoardOpmPcm {
public:
    using CBoardOpmPcm::CBoardOpmPcm;

private:
    void PortWrite(int port, int value) override {
        m_pPorts[port & 0xFF] = value;
        CBoardOpmPcm::PortWrite(port, value);
    }
};

} // namespace vorna
