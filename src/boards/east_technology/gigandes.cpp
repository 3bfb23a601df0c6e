/*
 * Runs two programs on a Z80 with a YM2610. Init lays out the program and both sample ROMs in one
 * image, hands the chip its two sample areas and sets up the latch. A command goes out as two
 * bytes through the latch, and the program fetches them at 0xE201 in its own time, so no interrupt
 * is wired for it.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* adpcmBRom;
    const char* adpcmARom;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {2500, "snd33.rom", "sndu42.rom", "sndu36.rom", "GIGANDES (c)EAST TECHNOLOGY"},
    {2501, "8d",        "east-11",    "east-10",    "BALLOON BROTHERS (c)EAST TECHNOLOGY"},
};
// clang-format on

} // namespace

// A YM2610, and Taito's communication latch, which the program polls. The commands from 100 on are a second set.
class CBoardGigandes final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    // The program has 0x10000 bytes before this area, or four banks. Both sample areas are 0x80000
    // bytes long, and the second ends at the image size of 0x120000.
    static constexpr int kAdpcmB = 0x20000;
    static constexpr int kAdpcmA = 0xA0000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Bank 1 starts the window at 0x14000, so that addresses 0x0000 to 0x7FFF at first show
        // the start of the program in one piece.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x120000,
                 {Rom(0x00, 0x3F, kProgramRom), Banked(0x40, 0x7F, {.data = kProgramRom, .size = 0x4000, .bank = 1}),
                  Ram(0xC0, 0xDF), Handled(0xE0, 0xFF)});
        if (!LoadRoms({{title->programRom, kProgramRom}, {title->adpcmBRom, kAdpcmB}, {title->adpcmARom, kAdpcmA}}))
            return false;
        m_pOpnb = AddOpnb({.clock = 8'000'000,
                           .adpcmA = kAdpcmA,
                           .adpcmB = kAdpcmB,
                           .volume = 120,
                           .ssgVolume = 120,
                           .adpcmLowPassHz = 12'000});
        m_pHost->InitCommLatch(0, IRQKIND_NONE);
        Describe(
            {.title = title->text, .cpus = "Z80", .chips = "YM2610", .defaultCommand = 0x01, .highestCommand = 0x1FF});
        return true;
    }

    // The program takes the high nibble first.
    void WriteCommand(int code) override {
        // The nibbles of the low byte change places, and the byte after it names the set. Code
        // 0x12A goes out as 0xA2, then 0x10, and code 0x05 as 0x50, then 0x01.
        m_pHost->WriteCommLatch(Bits(code, 0, 4) << 4 | Bits(code, 4, 4), 1);
        m_pHost->WriteCommLatch(code > 0xFF ? 0x10 : 0x01, 0);
    }

    // Code 0 is queued for both sets, since one command reaches only one of them. This takes the
    // place of a stop code, which Describe is not given here.
    void Stop() override {
        m_pHost->QueueCommand(0x000);
        m_pHost->QueueCommand(0x100);
    }

    int Read(int address) override {
        switch (address) {
        case 0xE000 ... 0xE003: return ReadOpnb(*m_pOpnb, address);
        case 0xE200: return 0;
        case 0xE201: return m_pHost->ReadCommLatch();
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE000 ... 0xE003: return WriteFmBanks(*m_pOpnb, address, value);
        case 0xE200: return m_pHost->WriteCommLatchControl(value);
        case 0xE201: return; // the latch is read here, not written
        // The value is stored as well, so a read of 0xF200 gives back the last bank written.
        case 0xF200: SetBank(value); break;
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPNB> m_pOpnb;
};

template BoardMaker MakeBoard<CBoardGigandes>;

} // namespace vorna
