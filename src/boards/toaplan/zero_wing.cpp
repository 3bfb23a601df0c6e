/*
 * Runs the Z80 sound programs of ten titles that share a YM3526 but differ in its port, its volume
 * and their default command. Init picks the title by board id and arms a timer, whose event writes
 * the AA that the program waits for. WriteCommand then leaves codes in RAM with no interrupt, and
 * the port methods route the title's two chip ports.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int fmPort; // the address register; the data register follows it
    int volume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {300, "O15-13.ROM", 0xA8, 200, 0x12, "ZERO WING (c)TOAPLAN"},
    {301, "b90-03.bin", 0x70, 200, 0x0F, "HELL FIRE (c)TOAPLAN"},
    {302, "B30-05",     0x00, 256, 0x0F, "究極TIGER (c)TOAPLAN"},
    {303, "B02-16.ROM", 0x00, 256, 0x09, "飛翔鮫(FLYING SHARK) (c)TOAPLAN"},
    {304, "B5609",      0x60, 256, 0x01, "TRUXTON(達人) (c)TOAPLAN"},
    {306, "O16-11.ROM", 0x00, 256, 0x01, "ホラーストーリー(HORROR STORY) (c)TOAPLAN"},
    {307, "rom11",      0x00, 256, 0x01, "DEMON WORLD (c)TOAPLAN"},
    {309, "rom9.bin",   0x00, 200, 0x02, "OUTZONE (c)TOAPLAN"},
    {311, "rb_05.bin",  0x60, 256, 0x01, "RALLY BIKE (ダッシュ野郎) (c)TOAPLAN"},
    {312, "b25-16.rom", 0x00, 256, 0x18, "PYROS (ワードナの森) (c)TAITO,TOAPLAN"},
};
// clang-format on

constexpr int kPyros = 312;

} // namespace

// The program runs from a YM3526's timer and polls shared RAM, first for the main CPU's AA and then for commands.
class CBoardZeroWing final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // RAM reaches from 8000 to FFFF so that it holds both mailboxes, the one at 8000 and the
        // one that kPyros has at C000.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x7F), Ram(0x80, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}}))
            return false;
        m_pHost->ArmOneShotTimer(m_pHost->AddOneShotTimer(0, kNoCpu), 5000);
        m_pHost->SetTiming(5, 40);
        m_pOpl = AddOpl({.clock = 3'579'545, .volume = title->volume});
        m_nFmPort = title->fmPort;
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = title->text,
                  .comment = "STOP -> SELECT",
                  .cpus = "Z-80",
                  .chips = "YM3526",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0xFE});
        return true;
    }

    // By now the sound program has cleared its RAM.
    void TimerEvent(int) override { m_pMemory[m_nBoardId == kPyros ? 0xC002 : 0x8001] = 0xAA; }

    // Nothing tells whether the program has polled yet, so a second code that comes too soon
    // replaces the first.
    void WriteCommand(int code) override { m_pMemory[m_nBoardId == kPyros ? 0xC000 : 0x8000] = code; }

    int PortRead(int port) override {
        port &= 0xFF;
        // Only the address register answers with the status. With the chip at A8, a read of A9
        // gives the byte last stored in the port image.
        return port == m_nFmPort ? m_pOpl->ReadStatus() : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        port &= 0xFF;
        // There is no return here: a chip write is also kept in the port image below.
        if (InRange(port, m_nFmPort, m_nFmPort + 1))
            WriteFm(*m_pOpl, port, value);
        m_pPorts[port] = value;
    }

    Chips<CFmOPL> m_pOpl;
    int m_nFmPort = 0;
};

template BoardMaker MakeBoard<CBoardZeroWing>;

} // namespace vorna
