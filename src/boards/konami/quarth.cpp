#include "boards/konami/opm_only.h"

namespace vorna {

class CBoardQuarth final : public CBoardOpmOnly {
public:
    using CBoardOpmOnly::CBoardOpmOnly;

private:
    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'580'000), 0x20000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"quarth.g6", 0}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'580'000, .volume = 3840});
        Describe({.title = "QUARTH (c)Konami", .cpus = "Z-80", .chips = "YM2151", .defaultCommand = 0x86});
        return true;
    }

    void Stop() override { m_pHost->QueueCommand(0); }
};

template BoardMaker MakeBoard<CBoardQuarth>;

} // namespace vorna
