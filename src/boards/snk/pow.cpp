/*
 * Plays the sound of five SNK games on a Z80 that reaches its two sound chips through ports. Init
 * looks up the board's row in kTitles, loads the program and sample ROMs, adds the chips and
 * queues the enable commands. After that a command goes into a latch at F800 and raises NMI, while
 * the FM timers use IRQ, so the program can tell the two apart.
 */
#include "boards/snk/snk_opl.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int fmVolume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {560, "dg8",       "dg7",       256, 0x43, "P.O.W.(脱獄) (c)SNK 1989"},
    {561, "gt.1",      "gt.4",      256, 0x41, "PREHISTORIC ISLE(原始島) (c)SNK 1989"},
    {569, "bh.5",      "bh.v1",     384, 0x43, "SAR (SEARCH AND RESCUE) (c)SNK 1989"},
    {570, "s2-5.16c",  "s2-6.18d",  256, 0x46, "STREET SMART (c)SNK 1989"},
    {571, "ik3-5.bin", "ik3-6.bin", 230, 0x41, "怒III (IKARI 3) (c)SNK"},
};
// clang-format on

} // namespace

// A YM3812 and a uPD7759 on ports. Writing a sample's number also starts it.
class CBoardPow final : public CBoardSnkOpl {
public:
    using CBoardSnkOpl::CBoardSnkOpl;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // The Z80 sees only the first 0x10000 bytes of the image. The samples start right behind
        // them, which leaves 0x40000 of the 0x50000 bytes for the sample ROM.
        SetUpCpu(m_pHost->AddCpuZ80(kClock), 0x50000, {Rom(0x00, 0xEF), Ram(0xF0, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pOpl = AddOpl2({.clock = kClock, .volume = title->fmVolume});
        m_pOpl->SetFrequencyRescale(true);
        WireFmIrq(IRQKIND_IRQ);
        m_pUpd = AddUPD7759({.clock = 640'000, .rom = kSampleRom, .volume = 120, .lowPassHz = 12'000});
        m_pHost->SetTiming(1, 10);
        QueueEnables();
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM3812 uPD7759",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0x40});
        return true;
    }

    void WriteCommand(int code) override { LatchAndInterrupt(0xF800, code, IRQKIND_NMI); }

    // Only the low byte selects a port, so 0x1220 is port 20. Apart from the FM status at 00, a
    // read gives back what m_pPorts holds.
    int PortRead(int port) override {
        port &= 0xFF;
        return port == 0x00 ? m_pOpl->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00: return m_pOpl->WriteAddress(value);
        case 0x20: return m_pOpl->WriteData(value);
        case 0x40: PlaySample(value); break;
        }
        m_pPorts[port] = value;
    }

    // The number has to be in place before the start pin moves. Taking the pin low and then high
    // makes an edge on every write, so the same sample can be started twice in a row.
    void PlaySample(int number) {
        UPD7759_SetSampleNumber(*m_pUpd, number);
        UPD7759_SetStartPin(*m_pUpd, 0);
        UPD7759_SetStartPin(*m_pUpd, 1);
    }

    Chips<CFmOPL> m_pOpl;
    Chips<UPD7759Chip> m_pUpd;
};

template BoardMaker MakeBoard<CBoardPow>;

} // namespace vorna
