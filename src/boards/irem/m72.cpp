/*
 * Prepares games whose Z80 program has to be cut out of the main CPU's ROMs, and leaves the
 * playing to CBoardIremOpmDac. Init sets up the memory, extracts the program, and only then loads
 * the samples over the ROMs it came from. Commands arrive through port 0x02 with RST 18h, which
 * keeps them apart from the FM chip's RST 28h.
 */
#include "boards/irem/opm_dac.h"

namespace vorna {

namespace {

struct Title {
    int id;
    std::array<const char*, 2> mainRoms; // the even and the odd bytes, or one file
    // Counted in the joined program, after the even and odd bytes are interleaved. It can be
    // 0x30000 at most, because 64 KB are copied from there and the sample room is 0x40000 bytes
    // long.
    int soundProgramOffset;
    std::array<const char*, 2> sampleRoms;
    bool startsUp; // needs command 0 first
    int defaultCommand;
    int stopCode;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1000, {"NIN-C-L3.ROM", "NIN-C-H3.ROM"}, 0x11000, {"NIN-V0.ROM"},                 false, 0x00, 0x20,
     "最後の忍道 (NINJA SPIRIT) (c)IREM"},
    {1001, {"DB_A2.BIN"},                    0x00000, {},                             false, 0x01, 0x00,
     "R-TYPE (c)IREM"},
    {1002, {"IF-C-L3.BIN", "IF-C-H3.BIN"},   0x22000, {"IF-C-V0.BIN", "IF-C-V1.BIN"}, false, 0x00, 0x20,
     "IMAGE FIGHT (c)IREM"},
    {1003, {"TOM_C-L3.ROM", "TOM_C-H3.ROM"}, 0x30000, {"TOM_M44.ROM"},                false, 0x00, 0x20,
     "LEGEND OF HERO TONMA (c)IREM"},
    {1005, {"cl0.l0", "ch0.h0"},             0x0E000, {"t52.v0"},                     false, 0x00, 0x20,
     "X-MULTIPLY (c)IREM"},
    {1006, {"DB_C-L3.ROM", "DB_C-H3.ROM"},   0x30000, {"DB_C-V0.ROM"},                false, 0x00, 0x20,
     "DRAGON BREED (c)IREM"},
    {1007, {"C-L1-B.ROM", "C-H1-B.ROM"},     0x00400, {"C-V0-B.ROM"},                 false, 0x00, 0x20,
     "MR.HELIの大冒険 (BATTLE CHOPPER) (c)IREM"},
    {1008, {"CC-C-L0.BIN", "CC-C-H0.BIN"},   0x30000, {"CC-C-V0.BIN"},                true,  0x01, 0x20,
     "GALLOP (c)IREM"},
    {1009, {"AD-C-L3.BIN", "AD-C-H3.BIN"},   0x30000, {"AD-C-V0.BIN"},                false, 0x02, 0x20,
     "AIR DUEL (c)IREM"},
};
// clang-format on

} // namespace

// The Z80 has no ROM. The main CPU copies the sound program into its RAM, out of the game's own program.
class CBoardM72 final : public CBoardIremOpmDac {
public:
    using CBoardIremOpmDac::CBoardIremOpmDac;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80();
        // The order of the two calls matters: the other way round, the main program would
        // overwrite the samples. A second sample file goes to 0x20000.
        if (!LoadSoundProgram(*title) || !LoadRomRun(title->sampleRoms, kSampleRom, 0x10000))
            return false;
        AddSound(768);
        // A title without samples gets no NMI from the DAC's ticks. Nothing changes the flag later
        // on this board.
        m_bNmiEnable = title->sampleRoms[0] != nullptr;
        if (title->startsUp)
            QueueStartUp({0x00});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 D/A",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    // The main program passes through the room that the samples take afterwards.
    bool LoadSoundProgram(const Title& title) {
        const auto [low, high] = title.mainRoms;
        // Without a `high` file, `low` is a complete program and is copied straight; the second
        // entry is then an empty socket.
        if (!LoadRoms({{low, kSampleRom, high ? ROMCOPY_TO_EVEN : ROMCOPY_PLAIN}, {high, kSampleRom, ROMCOPY_TO_ODD}}))
            return false;
        // An offset of 0x30000 copies image bytes 0x40000 to 0x4FFFF, the last there are. The
        // source starts at 0x10000 or above, so it cannot overlap the target.
        std::ranges::copy(m_pMemory.Slice(kSampleRom + title.soundProgramOffset, 0x10000), m_pMemory.From(0).begin());
        return true;
    }

    void WriteCommand(int code) override { PortAndInterrupt(0x02, code, IRQKIND_DATA, kRst18); }
};

template BoardMaker MakeBoard<CBoardM72>;

} // namespace vorna
