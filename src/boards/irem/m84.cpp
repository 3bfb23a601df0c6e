/*
 * Prepares games that have separate files for the sound program and the samples, and adds two port
 * rules to what CBoardIremOpmDac does. Init loads the files, then hands the title's volume and
 * sample unit to the shared code. Port 0x80 has two meanings: the program reads the command there,
 * and writes the low half of a sample address.
 */
#include "boards/irem/opm_dac.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    // Bytes for each count of the sample latch: a latch of 0x0100 starts at byte 0x2000 with 32,
    // but at byte 0x0100 with 1.
    int sampleUnit;
    bool startsUp; // needs command 0 first
    int fmVolume;
    int defaultCommand;
    int stopCode;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1020, "RT2_SP.BIN",   "RT2_VO.BIN",  32, false, 768,  0x02, 0x20,
     "R-TYPE II (c)IREM"},
    {1021, "KEN_D-SP.ROM", "KEN_M14.ROM", 32, true,  768,  0x01, 0x00,
     "剣豪 (KEN-GO) (c)IREM"},
    {1022, "A-SP-0.ROM",   "A-V0-0.ROM",  32, true,  768,  0x01, 0x00,
     "大工の源さん 海外版 (HUMMERING HARRY) (c)IREM"},
    {1023, "GEN-A-SP.BIN", "GEN-VO.BIN",  32, true,  768,  0x01, 0x00,
     "大工の源さん (HUMMERING HARRY JPN.Ver) (c)IREM"},
    {1024, "g05_c02.bin",  "d04_c01.bin", 1,  false, 768,  0x00, 0x20,
     "VIGILANTE (c)IREM"},
    {1025, "sis2_sp.rom",  nullptr,       1,  true,  768,  0x01, 0x20,
     "四川省２(SHISENSHO 2) (c)IREM"},
    {1026, "mqj-sp",       "mqj-v0",      1,  false, 768,  0x00, 0x20,
     "迷宮島 (MEIKYU-JIMA) (c)IREM"},
    {1071, "rc_sp.rom",    "rc_v0.rom",   32, true,  768,  0x01, 0x20,
     "ぐっすんおよよ (RISKY CHALLENGE) (c)IREM"},
    {1072, "12finish.sp",  "12finish.v0", 32, true,  768,  0x01, 0x20,
     "クイズ１・２FINISH (QUIZ 12FINISH) (c)IREM"},
    {1073, "bbm2sp-b.bin", "bbm2_vo.bin", 32, true,  1536, 0x01, 0x20,
     "BOMBER MAN WORLD (c)IREM"},
};
// clang-format on

} // namespace

// The M84, the M97 and their kin. The sound program has a ROM of its own, and can switch the NMI off.
class CBoardM84 final : public CBoardIremOpmDac {
public:
    using CBoardIremOpmDac::CBoardIremOpmDac;

private:
    // A write to it goes to the sample latch, and leaves a command that waits.
    static constexpr int kCommandPort = 0x80;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80();
        // The program lands at address 0 of what the Z80 sees as RAM. The samples lie above its 64
        // KB, out of its direct reach.
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        AddSound(title->fmVolume);
        m_nSampleUnit = title->sampleUnit;
        if (title->startsUp)
            QueueStartUp({0x00});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 D/A",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(kCommandPort, code, IRQKIND_DATA, kRst18); }

    void PortWrite(int port, int value) override {
        // The Z80 can put a register on the upper half of the port address, so only the low byte
        // is compared.
        switch (port & 0xFF) {
        // This must return: the base class would also store the value in the port image, over the
        // command.
        case kCommandPort: return SetSampleLatchLow(value);
        // With bit 0 clear, the DAC's ticks go by without an NMI until the program sets it again.
        case 0x87: m_bNmiEnable = Bit(value, 0); break;
        }
        CBoardIremOpmDac::PortWrite(port, value);
    }
};

template BoardMaker MakeBoard<CBoardM84>;

} // namespace vorna
