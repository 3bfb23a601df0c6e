/*
 * Runs a Z-80 with a YM2151 and a 007232, whose samples are spread over eight files. Init loads
 * the ROMs and adds the chips, while bus accesses and commands are left to the base.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

class CBoardSuperContra final : public CBoardPlain007232 {
public:
    using CBoardPlain007232::CBoardPlain007232;

private:
    // The order matters, because the files are laid out one after another at steps of 10000: the
    // third starts 20000 into the samples.
    static constexpr const char* kSampleFiles[] = {"775-A04A.BIN", "775-A04B.BIN", "775-A04C.BIN", "775-A04D.BIN",
                                                   "775-F04E.BIN", "775-F04F.BIN", "775-F04G.BIN", "775-F04H.BIN"};

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x90000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{"775-c01.bin", 0}}) || !LoadRomRun(kSampleFiles, kSampleRom, 0x10000))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = 5800});
        m_pPcm =
            AddK007232({.clock = kPcmClock, .rom = kSampleRom, .layout = 0x10, .volume = 200, .lowPassHz = 18'000});
        m_pHost->SetTiming(1, 50);
        Describe({.title = "SUPER CONTRA (c)Konami", .cpus = "Z-80", .chips = "YM2151 007232", .defaultCommand = 0x80});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardSuperContra>;

} // namespace vorna
