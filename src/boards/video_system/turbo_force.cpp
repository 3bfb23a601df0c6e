/*
 * Runs the Z80 sound programs of two titles on a YM2610. Init stores the title entry, and the
 * command, chip and bank ports are taken from it at each access, so m_pTitle must be set before
 * any other method runs. Commands go out with an NMI, while the chip has the IRQ.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* adpcmBRom;
    const char* adpcmARom;
    int opnbPort;
    int commandPort;
    int bankPort;
    int volume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1970, "TFRC6.BIN", "TFRCU180.BIN", "TFRCU179.BIN", 0x18, 0x14, 0x00, 204,
     "TURBO FORCE (c)VIDEO SYSTEM 1991"},
    {1971, "2.153",     "IT-19-01",     "IT-19-06",     0x00, 0x0C, 0x04, 256,
     "AERO FIGHTERS (SONIC WINGS) (c)VIDEO SYSTEM 1992"},
};
// clang-format on

} // namespace

// A YM2610, and a program in 32 KB banks. The two titles have their ports in different places.
class CBoardTurboForce final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kAdpcmB = 0x50000;
    static constexpr int kAdpcmA = 0x450000;
    static constexpr int kStop = 0x05;

    bool Init() override {
        m_pTitle = FindTitle(kTitles);
        if (!m_pTitle)
            return false;
        const Title& title = *m_pTitle;
        // The RAM at 7800 hides the same stretch of the program ROM, which shows only through bank
        // 0. The window starts on bank 1, so that 8000 to FFFF first follow on from the fixed
        // part: address 8000 is ROM byte 8000, at 18000 in the image.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x850000,
                 {Rom(0x00, 0x77, kProgramRom), Ram(0x78, 0x7F),
                  Banked(0x80, 0xFF, {.data = kProgramRom, .size = 0x8000, .bank = 1})});
        if (!LoadRoms({{title.programRom, kProgramRom}, {title.adpcmBRom, kAdpcmB}, {title.adpcmARom, kAdpcmA}}))
            return false;
        // A program that reads its command port before the first command finds the stop code
        // there.
        m_pPorts[title.commandPort] = kStop;
        m_pOpnb = AddOpnb({.clock = 8'000'000,
                           .adpcmA = kAdpcmA,
                           .adpcmB = kAdpcmB,
                           .volume = title.volume,
                           .ssgVolume = title.volume,
                           .adpcmLowPassHz = 12'000});
        WireFmIrq(IRQKIND_IRQ);
        Describe({.title = title.text, .cpus = "Z80", .chips = "YM2610", .defaultCommand = 0x20, .stopCode = kStop});
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(m_pTitle->commandPort, code, IRQKIND_NMI); }

    // Dropping the low two bits makes one compare cover four ports, 18 to 1B for the first title.
    // It needs an opnbPort that is a multiple of 4.
    bool IsOpnb(int port) const { return (port & ~3) == m_pTitle->opnbPort; }

    int PortRead(int port) override {
        port &= 0xFF;
        return IsOpnb(port) ? ReadOpnb(*m_pOpnb, port) : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        port &= 0xFF;
        // Chip and bank writes do not reach the port image, so reading the bank port back does not
        // give the bank.
        if (IsOpnb(port))
            WriteFmBanks(*m_pOpnb, port, value);
        else if (port == m_pTitle->bankPort)
            SetBank(value);
        else
            m_pPorts[port] = value;
    }

    const Title* m_pTitle = nullptr;
    Chips<CFmOPNB> m_pOpnb;
};

template BoardMaker MakeBoard<CBoardTurboForce>;

} // namespace vorna
