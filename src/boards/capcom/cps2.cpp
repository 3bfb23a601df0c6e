/*
 * Runs the sound program of a title from a table on a Z80 with Q-Sound. Init finds the title,
 * loads its program and sample ROMs and prepares the shared RAM that the program will look at.
 * WriteCommand then puts a 16-bit command there, with a flag byte to announce it, and Write
 * answers in the main CPU's place when the program asks for a reply.
 */
#include "boards/capcom/q_sound.h"

namespace vorna {

namespace {

struct Title {
    int id;
    int defaultCommand;
    int volume;
    const char* text;
    // A second name left out is null. The ROMs follow each other in steps of kProgramRomSize.
    std::array<const char*, 2> programRoms;
    // The size of one ROM, not of the set: eight of 0x80000 or two of 0x200000 make 0x400000
    // bytes, and four of 0x200000 or two of 0x400000 make 0x800000.
    int sampleRomSize;
    std::array<const char*, 8> sampleRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {230, 1, 640, "SUPER STREET FIGHTER II (c)CAPCOM 1993",
     {"ssfj01.bin"},                 0x80000,  {"ssf-q1.bin", "ssf-q2.bin", "ssf-q3.bin", "ssf-q4.bin",
                                                "ssf-q5.bin", "ssf-q6.bin", "ssf-q7.bin", "ssf-q8.bin"}},
    {231, 1, 640, "DUNGEONS & DRAGONS - TOWER OF DOOM - (c)CAPCOM 1994",
     {"dad-01.bin"},                 0x200000, {"dad-11m.bin", "dad-12m.bin"}},
    {232, 1, 640, "SUPER STREET FIGHTER II X (c)CAPCOM 1996",
     {"sfx_01.bin", "sfx_02.bin"},   0x200000, {"ssf_s11.bin", "ssf_s12.bin"}},
    {233, 1, 640, "ALIEN VS PREDATOR (c)CAPCOM 1994",
     {"avsp.1"},                     0x200000, {"avsp.11", "avsp.12"}},
    {234, 0, 640, "ULTIMATE ECOLOGY (ECO FIGHTERS) (c)CAPCOM / GAMEST 1994",
     {"uec01.bin"},                  0x200000, {"uec-11m.bin", "uec-12m.bin"}},
    {235, 0, 700, "VAMPIRE (DARK STALKERS) (c)CAPCOM 1994",
     {"vm_01.bin", "vm_02.bin"},     0x200000, {"vm_s11.bin", "vm_s12.bin"}},
    {236, 1, 440, "SUPER MUSTLE BOMBER (RING OF DESTRUCTION -SLUM MASTERS II-) (c)CAPCOM 1994",
     {"smb-01.rom", "smb-02.rom"},   0x200000, {"smb-11m.rom", "smb-12m.rom"}},
    {237, 1, 500, "POWERED GEAR (ARMORED WARRIORS) (c)CAPCOM 1994",
     {"pwga.01", "pwga.02"},         0x200000, {"pwga.11", "pwga.12"}},
    {238, 1, 960, "X-MEN - CHILDREN OF THE ATOM - (c)CAPCOM 1994",
     {"xcota.1", "xcota.2"},         0x200000, {"xcota.11", "xcota.12"}},
    {239, 1, 640, "VAMPIRE HUNTER (DARK STALKERS REVENGE) (c)CAPCOM 1995",
     {"vph_01.bin", "vph_02.bin"},   0x200000, {"vphj_s11.bin", "vphj_s12.bin"}},
    {240, 1, 640, "CYBERBOTS (c)CAPCOM 1995",
     {"cyb.01", "cyb.02"},           0x200000, {"cyb.11", "cyb.12"}},
    {241, 1, 640, "STREET FIGHTER ZERO (STREET FIGHTER ALPHA) (c)CAPCOM 1995",
     {"sfz_01.rom", "sfz_02.rom"},   0x200000, {"sfzj_s11.bin", "sfzj_s12.bin"}},
    {242, 1, 960, "MARVEL SUPER HEROES (c)CAPCOM 1995",
     {"msh.1", "msh.2"},             0x200000, {"msh.11", "msh.12"}},
    {243, 1, 640, "19XX (c)CAPCOM 1996",
     {"19x.01"},                     0x200000, {"19x.11", "19x.12"}},
    {245, 1, 640, "STREET FIGHTER ZERO 2 (STREET FIGHTER ALPHA 2) (c)CAPCOM 1996",
     {"sz2_01a.bin", "sz2_02a.bin"}, 0x200000, {"sz2j_s11.bin", "sz2j_s12.bin"}},
    {247, 1, 960, "ROCKMAN 2 THE POWER FIGHTERS (c)CAPCOM 1996",
     {"rm2.1", "rm2.2"},             0x200000, {"rm2.11", "rm2.12"}},
    {250, 1, 640, "X-MEN VS SUPER STREET FIGHTER (c)CAPCOM 1996",
     {"xmnvssf.1", "xmnvssf.2"},     0x200000, {"xmnvssf.11", "xmnvssf.12"}},
    {251, 1, 512, "BATTLE CIRCUIT (c)CAPCOM",
     {"btc.01", "btc.02"},           0x200000, {"btc.11", "btc.12"}},
    {252, 1, 640, "VAMPIRE SAVIOR (c)CAPCOM",
     {"vm3_01.bin", "vm3_02.bin"},   0x400000, {"vm3_s11.bin", "vm3_s12.bin"}},
    {253, 1, 640, "MARVEL SUPER HEROES VS STREET FIGHTER (c)CAPCOM",
     {"mvssf.1", "mvssf.2"},         0x400000, {"mvssf.11", "mvssf.12"}},
    {258, 1, 640, "MARVEL VS CAPCOM (c)CAPCOM",
     {"mvsc.1", "mvsc.2"},           0x200000, {"mvsc.11a", "mvsc.11b", "mvsc.12a", "mvsc.12b"}},
    {259, 1, 640, "STREET FIGHTER ZERO 3 (STREET FIGHTER ALPHA 3) (c)CAPCOM 1997",
     {"sfa3.1", "sfa3.2"},           0x200000, {"sfa3.11a", "sfa3.11b", "sfa3.12a", "sfa3.12b"}},
};
// clang-format on

} // namespace

// The program polls the shared RAM for a 16-bit command.
class CBoardCps2 final : public CBoardCapcomQSound {
public:
    using CBoardCapcomQSound::CBoardCapcomQSound;

private:
    static constexpr int kLatch = 0xC000; // high byte first
    // FF while no command waits, and 0 once WriteCommand has put one in.
    static constexpr int kLatchEmpty = 0xC00F;

    // The program waits on these for signs of life from the main CPU.
    static constexpr int kReply = 0xCFFD;
    static constexpr int kMainCpuReady = 0xCFFE;
    // A write of any value here asks for the reply.
    static constexpr int kReplyTrigger = 0xCFFF;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80(0xCE);
        // Either set failing to load fails the board, and the samples are not tried once the
        // program has failed.
        if (!LoadRomRun(title->programRoms, kProgramRom, kProgramRomSize) ||
            !LoadRomRun(title->sampleRoms, kSampleRom, title->sampleRomSize))
            return false;
        // A 0 here would announce a command before one has been sent.
        m_pMemory[kLatchEmpty] = 0xFF;
        m_pMemory[kMainCpuReady] = 1;
        // The table's 640 becomes 768. Multiplying first keeps the loss of the integer division
        // below one.
        AddQSound(title->volume * 12 / 10);
        // Commands fill both bytes of the latch and so go up to FFFF. The stop code FF00 puts FF
        // in C000 and 0 in C001.
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "Q-SOUND",
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = 0xFFFF,
                  .stopCode = 0xFF00});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[kLatch] = code >> 8;
        m_pMemory[kLatch + 1] = code;
        // Comes last, when both bytes are in place: command 1234 stands as 12 in C000 and 34 in
        // C001 before the flag announces it.
        m_pMemory[kLatchEmpty] = 0;
    }

    void Write(int address, int value) override {
        if (address != kReplyTrigger)
            return CBoardCapcomQSound::Write(address, value);
        // The value written is dropped. FF here and 88 in kReply are there at once, so the program
        // does not wait for an answer that no main CPU would give.
        m_pMemory[kReplyTrigger] = 0xFF;
        m_pMemory[kReply] = 0x88;
    }
};

template BoardMaker MakeBoard<CBoardCps2>;

} // namespace vorna
