/*
 * Plays a table of YM2610 titles that differ in ROMs, volume and stereo wiring. Init finds the
 * row, has Build load the ROMs and create the chip, and then sets the panning of the FM and ADPCM
 * streams. While the program runs, Write catches E400 to E403 on titles with gain registers and
 * passes them to WriteGain, which changes the mixer streams directly; other writes go to the base
 * class. m_stereo ties the two phases together: Init copies it from the row, and Write consults it
 * for those addresses.
 */
#include "boards/taito/latch_opnb.h"

namespace vorna {

namespace {

enum Stereo {
    kFixed,       // each output to its own speaker
    kFolded,      // both outputs to both
    kGains,       // by the registers at E400
    kCoarseGains, // the same with four bits
};

// The table fills this by position, so a change in the order of the fields needs the same change
// in every row. An adpcmB of nullptr or an empty adpcmA list means that the title names no such
// ROM.
struct Title {
    int id;
    Stereo stereo;
    // Build scales this: 600 becomes 210 for the chip's general volume and, at the 50 percent that
    // Init passes, 300 for the SSG.
    int volume;
    int defaultCommand;
    const char* text;
    CBoardLatchOpnb::Roms roms;
};

// clang-format off
constexpr Title kTitles[] = {
    {342, kFixed,        600, 0x07, "OPERATION THUNDERBOLT (c)TAITO",
     {"b67-13", "b67-07", {"b67-08"}}},
    {343, kFixed,        530, 0x0A, "WGP (c)TAITO 1990",
     {"c32-24.bin", "c32-12.bin", {"c32-11.bin"}}},
    {349, kFixed,        390, 0x09, "地獄巡り(BONZE ADVENTURE) (c)TAITO 1988",
     {"b41-13", "b41-04", {}}},
    {350, kFixed,        390, 0x05, "SUPERMAN (c)TAITO 1989",
     {"d18_10.bin", nullptr, {"e18_01.bin"}}},
    {352, kFixed,        410, 0x37, "SPACE INVADERS DX (c)TAITO 1994",
     {"d89-07", nullptr, {"d89-03"}}},
    {353, kFixed,        768, 0x01, "SILENT DRAGON (c)EAST TECHNOLOGY / TAITO",
     {"sr_13.rom", "sd_m02.rom", {"sd_m01.rom"}}},
    {355, kGains,        486, 0x09, "CONTINENTAL CIRCUS (c)TAITO",
     {"b33-30", "b33-08", {"b33-09", "b33-10"}}},
    {356, kFixed,        870, 0x22, "阿修羅BLASTER(ASHURA BLASTER) (c)VISCO / TAITO",
     {"c43-16.bin", nullptr, {"c43-01.bin"}}},
    {357, kFixed,        416, 0x01, "龍神(RYUJIN) (c)EAST TECHNOLOGY / TAITO",
     {"ruj05.bin", nullptr, {"ruj08.bin"}}},
    {358, kFolded,       609, 0x01, "S.C.I. (JPN.Ver) (c)TAITO",
     {"c09-51", "c09-11", {"c09-10", "c09-09", "c09-08"}}},
    {359, kFolded,       609, 0x01, "S.C.I. (US.Ver) (c)TAITO",
     {"c09-34.31", "c09-15.29", {"c09-14.42", "c09-13.43", "c09-12.44"}}},
    {361, kFixed,       1100, 0x05, "RAIMAIS (c)TAITO",
     {"B36-06.bin", "b36-03.bin", {}}},
    {362, kGains,        800, 0x01, "AQUA JACK (c)TAITO 1989",
     {"b77-20.bin", "b77-08.bin", {"b77-09.bin"}}},
    {367, kFixed,        410, 0x09, "DYNAMITE LEAGUE (c)TAITO",
     {"c02-23.rom", nullptr, {"c02-01.rom"}}},
    {370, kFixed,        900, 0x09, "TETRIS (c)TAITO 1989",
     {"c12-06.bin", "b81-01.bin", {"b81-02.bin"}}},
    {373, kGains,        900, 0x70, "CHASE H.Q. (US.Ver) (c)TAITO 1988",
     {"b52-137.rom", "b52-m116.rom", {"b52-m115.rom", "b52-m114.rom", "b52-m113.rom"}}},
    {374, kGains,        900, 0x70, "CHASE H.Q. (JPN.Ver) (c)TAITO 1988",
     {"b52-134", "b52-42", {"b52-41", "b52-40", "b52-39"}}},
    {375, kFixed,        530, 0x0A, "WGP 2 (c)TAITO",
     {"c73-05", "c32-12.bin", {"c32-11.bin"}}},
    {376, kGains,        900, 0x1E, "SONIC BLASTMAN (c)TAITO",
     {"c69-23.bin", nullptr, {"c69-03.bin"}}},
    {390, kFixed,        600, 0x09, "AIR INFERNO (c)TAITO 1990",
     {"c45-23", "c45-06", {"c45-01", "c45-02", "c45-03", "c45-04", "c45-05"}, 0x20000}},
    {391, kFixed,        500, 0x01, "TOP LANDING (c)TAITO 1993",
     {"b62-42.34", "b62-18.31", {"b62-17.5", "b62-16.4", "b62-15.3", "b62-14.2", "b62-13.1"}, 0x20000}},
    {392, kFixed,        450, 0x08, "CRIME CITY (c)TAITO",
     {"b99-08", nullptr, {"b99-03.roa"}}},
    {393, kFixed,        360, 0x2C, "RASTAN SAGA2 (c)TAITO 1989",
     {"b81-11.bin", "b81-01.bin", {"b81-02.bin"}}},
    {394, kFixed,        360, 0x05, "RAMBO 3 (c)TAITO 1989",
     {"ramb3-10.bin", nullptr, {"ramb3-05.bin"}}},
    {400, kFixed,        600, 0x38, "SYVALION (c)TAITO 1988",
     {"b51-23.bin", "b51-18.bin", {"b51-17.bin"}}},
    {421, kGains,        512, 0x51, "NINJA WARRIRORS (c)TAITO 1987",
     {"b31-37", "b31-08", {"b31-09", "b31-10", "b31-11"}}},
    {422, kGains,        500, 0x0A, "DARIUS2 (3 SCREEN.Ver) (c)TAITO 1990",
     {"c07-28", "c07-12", {"c07-10", "c07-11"}}},
    {423, kCoarseGains,  500, 0x0A, "DARIUS2 (2 SCREEN.Ver) (c)TAITO 1990",
     {"c07-17.bin", "c07-12.bin", {"c07-10.bin", "c07-11.bin"}}},
    {424, kGains,        500, 0x3C, "NIGHT STRIKER (c)TAITO 1989",
     {"b91-41.bin", "b91-14.bin", {"b91-13.bin", "b91-12.bin"}}},
    {426, kGains,       7200, 0x09, "ENFORCE (c)TAITO",
     {"b58-32.bin", "b58-10.bin", {"b58-07.bin", "b58-08.bin"}}},
};
// clang-format on

} // namespace

// On some of these boards the program sets how much of each of the YM2610's outputs reaches each speaker.
class CBoardOperationThunderbolt final : public CBoardLatchOpnb {
public:
    using CBoardLatchOpnb::CBoardLatchOpnb;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Has to precede the stream settings, because it creates the chip that they reach through
        // m_pOpnb. Only the SSG share differs from the default hardware, 50 percent in place of
        // 210.
        if (!Build({.ssgPercent = 50}, title->roms, title->volume))
            return false;
        m_stereo = title->stereo;
        if (m_stereo != kFixed) {
            // FM and ADPCM each have a left and a right stream, and all four get the same mode.
            // Folded titles need nothing more, while the gain titles depend on WriteGain for their
            // levels. With kFixed the loop is skipped and the streams keep the mode they were
            // created with.
            for (const int stream : {CFmOPNB::kFmLeft, CFmOPNB::kFmRight, CFmOPNB::kAdpcmLeft, CFmOPNB::kAdpcmRight})
                m_pOpnb.Stream(0, stream).panMode = m_stereo == kFolded ? PAN_MONO_FOLD : PAN_GAINS;
        }
        QueueStartUp({kEnableSound});
        Describe({.title = title->text, .cpus = "Z80", .chips = "YM2610", .defaultCommand = title->defaultCommand});
        return true;
    }

    void Write(int address, int value) override {
        // Fixed and folded titles let these addresses fall through to the base class. For
        // kCoarseGains the low four bits move to the top of the byte, so 0x0F becomes 0xF0 and
        // 0x13 becomes 0x30; the upper bits of the value are ignored. Both kinds thus reach
        // WriteGain on the same scale.
        if (InRange(address, 0xE400, 0xE403) && (m_stereo == kGains || m_stereo == kCoarseGains))
            return WriteGain(address, m_stereo == kGains ? value : Bits(value, 0, 4) << 4);
        CBoardLatchOpnb::Write(address, value);
    }

    // A1 picks one of the chip's two outputs, and A0 the speaker.
    void WriteGain(int address, int gain) {
        // E400 sets how much of the left output goes to the right speaker, and E401 how much goes
        // to the left. E402 and E403 do the same for the right output. An even address therefore
        // means the right speaker.
        const bool rightOutput = Bit(address, 1);
        for (const int kind : {rightOutput ? CFmOPNB::kFmRight : CFmOPNB::kFmLeft,
                               rightOutput ? CFmOPNB::kAdpcmRight : CFmOPNB::kAdpcmLeft}) {
            // A reference, so that the gain lands in the mixer's own stream and not in a copy. FM
            // and ADPCM of the same side always get equal gains.
            MixerStream& stream = m_pOpnb.Stream(0, kind);
            (Bit(address, 0) ? stream.gainLeft : stream.gainRight) = gain;
        }
        // Stores the gain after scaling: on a coarse title, a write of 0x0F leaves 0xF0 in memory.
        // The base class does not see this write.
        m_pMemory[address] = gain;
    }

    // Changes only in Init, once Build has succeeded.
    Stereo m_stereo = kFixed;
};

template BoardMaker MakeBoard<CBoardOperationThunderbolt>;

} // namespace vorna
