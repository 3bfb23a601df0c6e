/*
 * Runs the sound program of a board from a table of titles, on a Z80 with a YM2151 and an MSM6295.
 * Init picks the title, sizes the image by its sample ROMs, loads them and creates the chips with
 * the title's volumes. WriteCommand leaves codes in two latches without an interrupt; the program
 * finds them through Read and plays through Write. These methods share m_pMemory, which keeps the
 * latches at their Z80 addresses.
 */
#include "boards/frame.h"

#include <utility>

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    // Names left out are null. Init sizes the image by the number of names present, so they must
    // stand at the front.
    std::array<const char*, 2> sampleRoms;
    int defaultCommand;
    // F0 or above in each entry, so that it also reaches the control latch.
    int stopCode;
    // Scaled for each chip in Init, with the fraction dropped: 1024 becomes 819 for the YM2151 and
    // 414 for the MSM6295.
    int volume;
    // The chip divides its clock by 132 with the pin at 1 and by 165 at 0, so 1 MHz gives about
    // 7,576 or 6,061 samples a second.
    int ssPin; // of the MSM6295
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {180, "caj-s.bin",   {"caj30.bin", "caj31.bin"},     0x01, 0xF7, 1024, 1,
     "US NAVY (c)CAPCOM"},
    {181, "sf2_09.rom",  {"sf2_18.rom", "sf2_19.rom"},   0x01, 0xF7, 1024, 1,
     "STREET FIGHTERII (c)CAPCOM"},
    {182, "unsquad.09",  {"unsquad.18"},                 0x01, 0xF1, 1500, 1,
     "UN SQUADRON(AREA88) (c)CAPCOM"},
    {183, "4123.BIN",    {"4130.BIN", "4131.BIN"},       0x40, 0xF7, 810,  1,
     "1941 (c)CAPCOM"},
    {184, "3wonders.09", {"3wonders.18", "3wonders.19"}, 0x20, 0xF7, 1700, 1,
     "3WONDERS(WONDER 3) (c)CAPCOM"},
    {186, "CC_09.ROM",   {"CC_18.ROM", "CC_19.ROM"},     0x80, 0xF7, 1600, 1,
     "CAPTAIN COMMANDO (c)CAPCOM"},
    {187, "FF23.BIN",    {"FF30.BIN", "FF31.BIN"},       0x40, 0xF7, 1300, 1,
     "FINAL FIGHT (c)CAPCOM"},
    {188, "KOD09.ROM",   {"KOD18.ROM", "KOD19.ROM"},     0x00, 0xF7, 1900, 1,
     "KING OF DRAGONS (c)CAPCOM"},
    {189, "KR_09.ROM",   {"KR_18.ROM", "KR_19.ROM"},     0x00, 0xF7, 2860, 1,
     "KNIGHTS OF THE ROUND (c)CAPCOM"},
    {190, "MS_9.ROM",    {"MS_18.ROM", "MS_19.ROM"},     0x00, 0xF7, 1024, 1,
     "MAGIC SWORD (c)CAPCOM"},
    {191, "CH_09.ROM",   {"CH_18.ROM", "CH_19.ROM"},     0x00, 0xF7, 810,  1,
     "MEGA TWINS(CHIKI CHIKI BOYS) (c)CAPCOM"},
    {192, "SO2_23.BIN",  {"SO2_30.BIN", "SO2_31.BIN"},   0x01, 0xF7, 1200, 1,
     "戦場の狼II(MERCS) (c)CAPCOM"},
    {194, "NM_09.ROM",   {"NM_18.ROM", "NM_19.ROM"},     0x00, 0xF7, 1650, 1,
     "NEMO (c)CAPCOM"},
    {196, "QDU_23.ROM",  {"QDU_30.ROM", "QDU_31.ROM"},   0x20, 0xF7, 2150, 1,
     "QUIZ & DRAGONS (c)CAPCOM"},
    {198, "STRIDER.09",  {"STRIDER.18", "STRIDER.19"},   0x00, 0xF1, 1740, 1,
     "ストライダー飛竜(STRIDER) (c)CAPCOM"},
    {199, "VA_09.ROM",   {"VA_18.ROM", "VA_19.ROM"},     0x00, 0xF7, 859,  1,
     "VARTH (c)CAPCOM"},
    {201, "WL_09.ROM",   {"WL_18.ROM", "WL_19.ROM"},     0x00, 0xF1, 1024, 1,
     "WILLOW (c)CAPCOM"},
    {203, "RCM09.BIN",   {"RCM18.BIN", "RCM19.BIN"},     0x01, 0xF7, 2867, 1,
     "ROCKMAN (MEGAMAN JPN.ver) (c)CAPCOM"},
    {204, "dmu.26",      {},                             0x01, 0xF1, 1843, 1,
     "GHOULS'N GHOSTS(大魔界村) (c)CAPCOM"},
    {205, "lwu-00.14a",  {"lw-03u", "lw-04u"},           0x01, 0xF1, 2048, 0,
     "FORGOTTON WORLD (c)CAPCOM 1988"},
    {206, "pnij17.bin",  {"pnij24.bin", "pnij25.bin"},   0x20, 0xF7, 2150, 1,
     "PNICKIES (c)CAPCOM"},
    {207, "23.BIN",      {"30.BIN", "31.BIN"},           0x01, 0xF1, 1638, 1,
     "天地を食らう (c)CAPCOM"},
    {208, "lw00.bin",    {"lw03.bin", "lw04.bin"},       0x01, 0xF1, 2048, 0,
     "LOST WORLD (c)CAPCOM"},
    {209, "Q523.BIN",    {"Q530.BIN", "Q531.BIN"},       0x00, 0xF7, 1400, 1,
     "CAPCOM WORLD2 (c)CAPCOM"},
    {210, "tn2j_09.rom", {"tn2j_18.rom", "tn2j_19.rom"}, 0x01, 0xF0, 2048, 1,
     "クイズ殿様の野望２全国版 (QUIZ TONOSAMA NO YABOU 2) (c)CAPCOM"},
    {211, "pa3-11.11f",  {"pa3-05.10d", "pa3-06.11d"},   0x01, 0xF0, 2048, 1,
     "PANG! 3 (c)MITCHELL 1995"},
    {220, "sfz09",       {"sfz18", "sfz19"},             0x01, 0xF0, 2048, 1,
     "STREET FIGHTER ZERO (CPS CHANGER.ver) (c)CAPCOM 1995"},
};
// clang-format on

} // namespace

// The program runs from the YM2151's timer and polls two latches. The second carries the control codes from F0 up, and
// reads FF once it has been read.
class CBoardCps1 final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    // Above the 64 KB that the Z80 can address, which leaves the lower part of m_pMemory free for
    // what the program writes.
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRom = 0x20000;
    static constexpr int kSampleRomSize = 0x20000;
    static constexpr int kLatch = 0xF008;
    static constexpr int kControlLatch = 0xF00A;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Two sample ROMs make an image of 0x60000 bytes, one makes 0x40000, and none 0x20000.
        const int sampleRoms =
            std::ranges::count_if(title->sampleRoms, [](const char* name) { return name != nullptr; });
        // The first 32 KB of the program are fixed at 0000. At 8000, bank 0 shows the image from
        // 0x18000 and bank 1 from 0x1C000, the last 16 KB before the samples.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), kSampleRom + sampleRoms * kSampleRomSize,
                 {Rom(0x00, 0x7F, kProgramRom), Banked(0x80, 0xBF, {.data = kProgramRom + 0x8000, .size = 0x4000}),
                  Ram(0xD0, 0xD7), Handled(0xF0, 0xF0)});
        if (!LoadRoms({{title->programRom, kProgramRom}}) || !LoadRomRun(title->sampleRoms, kSampleRom, kSampleRomSize))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = title->volume * 8 / 10});
        m_pOki = AddMSM6295(
            {.clock = 1'000'000, .rom = kSampleRom, .volume = title->volume * 405 / 1000, .lowPassHz = 10'000});
        MSM6295_SetSSPin(*m_pOki, title->ssPin);
        WireFmIrq(IRQKIND_IRQ);
        // Nothing has been sent yet, and a 0 could be taken for a command, as it is the default
        // one of several titles.
        m_pMemory[kLatch] = 0xFF;
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[kLatch] = code;
        // F7 goes into both latches. 20 goes into the first alone and clears the second, so that
        // an older control code still unread is dropped.
        m_pMemory[kControlLatch] = code >= 0xF0 ? code : 0;
    }

    int Read(int address) override {
        switch (address) {
        case 0xF001: return m_pOpm->ReadStatus();
        case 0xF002: return MSM6295_ReadStatus(*m_pOki);
        // Hands out the code and leaves FF behind, so that the next poll does not find F7 a second
        // time. The first latch takes the default case and keeps its value however often it is
        // read.
        case kControlLatch: return std::exchange(m_pMemory[address], 0xFF);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        // The addresses of the chips and the bank return from here without being stored; other
        // writes end up in m_pMemory, where Read finds them.
        switch (address) {
        case 0xF000 ... 0xF001: return WriteFm(*m_pOpm, address, value);
        case 0xF002: return MSM6295_Write(*m_pOki, value);
        case 0xF004: return SetBank(value & 1);
        }
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardCps1>;

} // namespace vorna
