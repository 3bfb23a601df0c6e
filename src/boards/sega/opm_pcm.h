#pragma once

#include "boards/sega/opm_on_ports.h"
#include "boards/sega/pcm_board.h"

namespace vorna {

// The later SEGA PCM boards have a YM2151.
class CBoardOpmPcm : public CBoardOpmOnPorts<CBoardSegaPcm> {
public:
    using CBoardOpmOnPorts::CBoardOpmOnPorts;

protected:
    static constexpr const char* kChips = "YM2151 PCM";
    static constexpr int kMailbox = 0xF800; // where some programs look for the command too

    void AddSound(int opmVolume, const PcmSetup& pcm) {
        m_pOpm = AddOpm({.clock = kClock, .volume = opmVolume});
        AddPcm(pcm);
    }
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
