#include "boards/taito/latch_opnb.h"

namespace vorna {

namespace {

// Which of the latch's ports a command comes through.
enum Ports {
    kFirstPort,
    kBothPorts,  // the low byte through the first, the high byte through the second
    kEitherPort, // the low byte only: through the second for commands above FF
};

struct Title {
    int id;
    Ports ports;
    std::optional<int> startUp;
    int volume;
    int defaultCommand;
    int highestCommand;
    const char* text;
    CBoardLatchOpnb::Roms roms;
};

// clang-format off
constexpr Title kTitles[] = {
    {363, kFirstPort,  0xEF,  512, 0xB1, 0xFF,  "WARRIOR BLADE (c)TAITO 1992",
     {"d24-17.bin", "d24-09.bin", {"d24-12.bin", "d24-10.bin", "d24-11.bin"}, 0x100000}},
    {364, kFirstPort,  {},   1000, 0x02, 0xFF,  "クイズ世界はSHOW BYショーバイ!! (c)TAITO",
     {"D72-11.BIN", nullptr, {"D72-01.BIN"}}},
    {525, kEitherPort, {},    387, 0x02, 0xFF,  "サイキックフォース(PSYCHIC FORCE)(c)TAITO 1995",
     {"e22-07", nullptr, {"e22-01"}}},
    {526, kBothPorts,  0x1A,  430, 0x02, 0x1A0, "まじかるで～と (MAGICAL DATE) (c)TAITO 1996",
     {"e32-07.bin", nullptr, {}}},
    {527, kBothPorts,  0x1A,  430, 0x02, 0x1A0, "まじかるで～と EX (MAGICAL DATE EX) (c)TAITO 1996",
     {"e32-10.bin", nullptr, {}}},
};
// clang-format on

} // namespace

// A YM2610B. The FX1-SYSTEM games have more commands than fit in a byte.
class CBoardWarriorBlade final : public CBoardLatchOpnb {
public:
    using CBoardLatchOpnb::CBoardLatchOpnb;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        if (!Build({.model = CFmOPNB::kYM2610B}, title->roms, title->volume))
            return false;
        m_ports = title->ports;
        if (title->startUp)
            QueueStartUp({*title->startUp});
        Describe({.title = title->text,
                  .cpus = "Z80",
                  .chips = "YM2610B",
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = title->highestCommand});
        return true;
    }

    void WriteCommand(int code) override {
        m_pHost->WriteCommLatch(code & 0xFF, m_ports == kEitherPort && code > 0xFF ? 1 : 0);
        if (m_ports == kBothPorts)
            m_pHost->WriteCommLatch(Bits(code, 8, 8), 1);
    }

    Ports m_ports = kFirstPort;
};

template BoardMaker MakeBoard<CBoardWarriorBlade>;

} // namespace vorna
