/*
 * Runs the sound programs of System II games on the shared 6809, YM2151 and C140 board, and adds
 * what sets these games apart. Init places the ROMs and fills in what the main CPU would have left
 * in RAM. WriteCommand turns the 3xx commands into a mode flag and an ordinary command. Read and
 * Write watch two addresses in shared RAM to answer a program that calls the main CPU, and pass
 * the rest to the base class.
 */
#include "boards/namco/opm_c140.h"

#include <utility>

namespace vorna {

namespace {

struct Title {
    int id;
    int defaultCommand;
    int stopCode;
    // The lowest of three. With 0x7100, commands 1xx go there, 0xx to 0x7200 and 2xx to 0x7400.
    int mailbox;
    bool callsMainCpu;
    int volume;
    const char* text;
    std::array<const char*, 2> programRoms;
    std::array<const char*, 2> voiceRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {1360, 0x01, 0x30, 0x7100, false, 2048, "FINAL LAP (c)namco 1987",
     {"fl1-snd0.bin"}, {"fl1-voi1.bin", "fl1-voi2.bin"}},
    {1362, 0x12, 0xFF, 0x7100, false, 2048, "ASSAULT (c)namco 1988",
     {"AT1.S0"}, {"AT_VOI"}},
    {1364, 0x06, 0xFF, 0x7100, false, 3840, "METAL HAWK (c)namco 1988",
     {"mh1s0.7j"}, {"mhvoi-1.3m", "mhvoi-2.3l"}},
    {1370, 0x01, 0x00, 0x7111, false, 3072, "DRAGON SABER (c)namco 1990",
     {"SND0.BIN", "SND1.BIN"}, {"VOI1.BIN", "VOI2.BIN"}},
    {1372, 0x05, 0x30, 0x7110, true,  5100, "BUBBLE TROUBLE (c)namco 1992",
     {"bt1-snd0.bin"}, {"bt1-voi1.bin"}},
    {1373, 0x00, 0x50, 0x7110, true,  3070, "BURNING FORCE (c)namco 1989",
     {"bu1-snd0.bin"}, {"bu1-voi1.bin"}},
    {1374, 0x08, 0x80, 0x7110, false, 2048, "COSMOGANG THE VIDEO(JPN) (c)namco 1991",
     {"co1-snd0.bin"}, {"co1-voi1.bin", "co1-voi2.bin"}},
    {1375, 0x08, 0x80, 0x7110, false, 2048, "COSMOGANG THE VIDEO(US) (c)namco 1991",
     {"co2-snd0.bin"}, {"co2-voi1.bin", "co2-voi2.bin"}},
    {1376, 0x04, 0x40, 0x7100, false, 2048, "DIRT FOX (c)namco 1989",
     {"df1-snd0.bin"}, {"df1-voi1.bin"}},
    {1378, 0x01, 0x30, 0x7100, false, 2048, "FINAL LAP2 (c)namco 1990",
     {"fls-snd0.bin"}, {"fls-voi1.bin", "fls-voi2.bin"}},
    {1379, 0x01, 0x30, 0x7100, false, 3072, "FINAL LAP3 (c)namco 1992",
     {"flt-snd0.bin"}, {"flt-voi1.bin", "flt-voi2.bin"}},
    {1380, 0x08, 0x40, 0x7100, false, 1400, "FINEST HOUR (c)namco 1989",
     {"fh1-snd0.bin"}, {"fh1-voi1.bin"}},
    {1381, 0x02, 0x30, 0x7100, false, 2048, "FOURTRAX (c)namco 1989",
     {"fx1-snd0.bin"}, {"fx1-voi1.bin"}},
    {1382, 0x02, 0x80, 0x7100, false, 1433, "ワルキューレの伝説(LEGEND OF VALKYRIE) (c)namco 1989",
     {"wd1-snd0.bin"}, {"wd1-voi1.bin", "wd1-voi2.bin"}},
    {1383, 0x02, 0x30, 0x7110, true,  1800, "MARVEL LAND (c)namco 1989",
     {"mv1-snd0.bin"}, {"mv1-voi1.bin"}},
    {1384, 0x60, 0x40, 0x7100, false, 2048, "未来忍者(MIRAI NINJA) (c)namco 1988",
     {"mn1-snd0.bin"}, {"mn1-voi1.bin", "mn1-voi2.bin"}},
    {1385, 0x00, 0x50, 0x7100, false, 2048, "ORDYNE (c)namco 1988",
     {"or1-snd0.bin"}, {"or1-voi1.bin", "or1-voi2.bin"}},
    {1386, 0x15, 0x80, 0x7100, false, 4000, "PHELIOS (c)namco 1988",
     {"ps1-snd0.bin"}, {"ps1-voi1.bin"}},
    {1387, 0x02, 0x80, 0x7110, false, 1640, "SUPER WORLD STADIUM (c)namco 1991",
     {"ss1-snd0.bin"}, {"ss1-voi1.bin"}},
    {1390, 0x11, 0x60, 0x7110, false, 1600, "ROLLING THUNDER 2 (c)namco",
     {"snd0.bin", "snd1.bin"}, {"voi1.bin", "voi2.bin"}},
    {1391, 0x02, 0xFF, 0x7110, false, 3000, "SUZUKA 8HOURS (c)namco 1992",
     {"eh1-snd0.bin"}, {"eh1-voi1.bin", "eh1-voi2.bin"}},
    {1392, 0x04, 0x80, 0x7110, false, 1740, "STEEL GUNNER (c)namco 1990",
     {"sg1-snd0.bin"}, {"sg1-voi1.bin", "sg1-voi2.bin"}},
    {1393, 0x05, 0x8F, 0x7110, false, 1480, "STEEL GUNNER 2 (c)namco 1991",
     {"sg21-snd0.bin"}, {"sg21-voi1.bin", "sg21-voi2.bin"}},
    {1394, 0x03, 0x8F, 0x7110, false, 5920, "LUCKY & WILD (c)namco 1993",
     {"lw-snd0.bin"}, {"lw-voi1.bin", "lw-voi2.bin"}},
    {1395, 0x00, 0x30, 0x7110, true,  5100, "GOLLY GHOST (c)namco 1991",
     {"gh-snd0.bin"}, {"gh-voi1.bin"}},
};
// clang-format on

constexpr int kFourTrax = 1381;
constexpr int kLegendOfValkyrie = 1382;

} // namespace

// Writes to the program window change bank 0. Some sound programs call the main CPU at power-on and wait for its reply.
class CBoardNamcoSystem2 final : public CBoardOpmC140 {
public:
    using CBoardOpmC140::CBoardOpmC140;

private:
    static constexpr int kModeFlag = 0x7FF9;
    // Static, because m_reply only points into these bytes and does not own them.
    static constexpr std::array<u8, 2> kReply = {kReady, 0x6A};

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        MemoryRegion window = ProgramWindow();
        window.writeKind = REGION_RAM;
        // The shared RAM is handled by the board instead of being plain RAM, or Read and Write
        // would not see the call at 0x77FE and the reply at 0x77FD.
        SetUp6809(0x1E0000, window, Handled(0x70, 0x7F));
        // The C140 sees memory from 0x50000 on, so these places are 0xC0000 and 0x80000 to the
        // chip, and the second voice ROM is at 0x100000.
        const int firstVoiceRom = m_nBoardId == kLegendOfValkyrie ? 0x110000 : 0xD0000;
        // A program ROM takes up 0x20000, or eight banks. Bank 8 is therefore the start of the
        // second one, at 0x30000.
        if (!LoadRomRun(title->programRoms, kProgramRom, 0x20000) ||
            !LoadRoms({{title->voiceRoms[0], firstVoiceRom}, {title->voiceRoms[1], 0x150000}}))
            return false;
        m_nMailbox = title->mailbox;
        // Titles that do not call count as answered already, so for them m_reply stays empty and
        // 0x77FD reads as ordinary RAM.
        m_bHandshakeDone = !title->callsMainCpu;
        if (m_nBoardId == kFourTrax)
            m_pMemory[0x75FF] = 0x65; // a second byte from the main CPU
        // The C140 is set a fifth louder than the YM2151, rounded down: 2048 gives 2457.
        AddSound(title->volume, title->volume * 6 / 5, 0);
        m_pHost->SetTiming(10, 100);
        Describe({.title = title->text,
                  .cpus = kCpus,
                  .chips = kChips,
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = 0x3FF,
                  .stopCode = title->stopCode});
        return true;
    }

    // Commands 3xx are 0xx with a flag set.
    void WriteCommand(int code) override {
        // The flag is set before the command is posted, so it is in place when the program finds
        // the new command. 0x312 sets it to 0x80 and goes on as 0x12, while 0x012 clears it first.
        // Commands 1xx and 2xx leave it alone.
        switch (code & 0xFF00) {
        case 0x000: m_pMemory[kModeFlag] = 0x00; break;
        case 0x300:
            m_pMemory[kModeFlag] = 0x80;
            code &= 0xFF;
            break;
        }
        // The base class chooses the mailbox by the high byte and has no case for 3, which is why
        // it was removed above.
        CBoardOpmC140::WriteCommand(code);
    }

    // Each read of 0x77FD uses up one byte of the reply, first 0xA6 and then 0x6A. After that the
    // address gives what is stored in RAM again.
    int Read(int address) override {
        if (address != 0x77FD || m_reply.empty())
            return CBoardOpmC140::Read(address);
        const u8 byte = m_reply.front();
        m_reply = m_reply.subspan(1);
        return byte;
    }

    void Write(int address, int value) override {
        // The exchange must stay last in the condition. It then runs only for a real call, and
        // other writes cannot use up the one reply.
        if (address == 0x77FE && value == 0xFF && !std::exchange(m_bHandshakeDone, true))
            m_reply = kReply;
        // The call is stored in RAM too, like any other write.
        CBoardOpmC140::Write(address, value);
    }

    bool m_bHandshakeDone = false;
    std::span<const u8> m_reply; // what has not been read yet
};

template BoardMaker MakeBoard<CBoardNamcoSystem2>;

} // namespace vorna
