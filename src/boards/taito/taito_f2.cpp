/*
 * Plays a table of YM2610 titles on the shared latch board, with a roomier memory image. Init
 * finds the row, passes the enlarged layout and the row's ROMs to Build, and then queues the
 * start-up command and describes the title. There are no overrides for reads, writes or commands,
 * so once Init has returned true the base class does all the work.
 */
#include "boards/taito/latch_opnb.h"

namespace vorna {

namespace {

// Rows are filled by position, so the fields must keep this order. Several rows have nullptr for
// the ADPCM B ROM, and two of them for ADPCM A as well, so code that uses these names has to allow
// for null.
struct Title {
    int id;
    const char* programRom;
    const char* adpcmBRom;
    const char* adpcmARom;
    // Build derives two levels from this, with the SSG at the default 210 percent: 1000 would give
    // 350 for the chip and 2100 for its SSG.
    int volume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    { 440, "d12-13.bin",   "d12-05.bin",   "d12-02.bin",    615, 0x0A, "METAL BLACK (c)TAITO 1991"},
    { 441, "c38-08.bin",   nullptr,        "c38-03.bin",   1038, 0x08, "CAMEL TRY (c)TAITO"},
    { 442, "c11-12",       "c11-02",       "c11-01",        512, 0x09, "MEGA BLAST (c)TAITO 1989"},
    { 443, "b82-10.bin",   "b82-01.bin",   "b82-02.bin",    470, 0x09, "FINAL BLOW (c)TAITO"},
    { 444, "growl_12.rom", "growl_05.rom", "growl_04.rom",  512, 0x0D, "GROWL(RUNARK) (c)TAITO 1990"},
    { 445, "nk_snd.rom",   "nk_sch-b.rom", "nk_sch-a.rom",  512, 0x63, "NINJA KIDS (c)TAITO 1990"},
    { 446, "drex_12.rom",  "drex_08m.rom", "drex_07m.rom",  410, 0x7E, "DINOREX (c)TAITO 1992"},
    { 447, "ssi_09.rom",   nullptr,        "ssi_m02.rom",  1024, 0x0A, "SUPER SPACE INVADERS 91(MJ-12) (c)TAITO 1991"},
    { 449, "c98-14.rom",   nullptr,        "c98-01.rom",    665, 0x09, "PULIRULA (c)TAITO 1991"},
    { 450, "lq08.bin",     nullptr,        "lk_snd.bin",    512, 0x08, "LIQUID KIDS(ミズバク大冒険) (c)TAITO 1990"},
    { 451, "c92-07.rom",   nullptr,        "c92-04.rom",    390, 0x09, "クイズクエスト(QUIZ QUEST) (c)TAITO"},
    { 452, "c77-10.rom",   nullptr,        "c77-03.rom",    870, 0x05, "マージャンクエスト (c)TAITO"},
    { 453, "b95-08.rom",   nullptr,        "b95-04.rom",    410, 0x07, "DON DOKO DON! (c)TAITO"},
    { 454, "c71-12.bin",   nullptr,        "c71-01.bin",    730, 0x37, "GUN FRONTIER (c)TAITO 1990"},
    { 455, "c28-14.bin",   "c28-05.bin",   "c28-06.bin",    610, 0x09, "THUNDER FOX (c)TAITO"},
    { 457, "c41-06.bin",   nullptr,        "c41-03.bin",   1037, 0x09, "苦胃頭捕物帳 (c)TAITO"},
    { 458, "c53-08.bin",   nullptr,        "c53-04.bin",    488, 0x08, "QUIZ H.Q. (c)TAITO"},
    { 459, "c80-15.bin",   nullptr,        "c80-03.bin",    549, 0x09, "HAT TRICK HERO (c)TAITO"},
    { 460, "c83-11.bin",   nullptr,        "c83-04.bin",    670, 0x08, "ゆうゆのクイズでGO!GO! (c)TAITO"},
    { 461, "d19-07.bin",   nullptr,        "d19-04.bin",    610, 0x09, "クイズ地球防衛軍 (c)TAITO"},
    { 462, "d20-06.bin",   nullptr,        nullptr,         915, 0x0A, "Yes.No心理トキメキチャート (c)TAITO"},
    { 463, "d28-10.bin",   nullptr,        "d28-03.bin",    400, 0x5F, "DEAD CONNECTION (c)TAITO"},
    { 464, "d48-11.bin",   nullptr,        "d48-05.bin",    732, 0x0C, "クイズ人生劇場 (c)TAITO"},
    { 465, "d55-15.bin",   nullptr,        "d55-01.bin",   1159, 0x0C, "クイズ・クレヨンしんちゃん (c)TAITO"},
    { 466, "d63-11.bin",   nullptr,        "d63-02.bin",    793, 0x0B, "クレヨンしんちゃん・オラと遊ぼ (c)TAITO"},
    { 467, "c81-12.bin",   "c81-06.bin",   "c81-05.bin",    915, 0x09, "嗚呼栄光の甲子園 (c)TAITO"},
    { 468, "d15-01.bin",   nullptr,        nullptr,        1260, 0x2E, "ARCANUM (c)TAITO"},
    {1602, "do_50.rom",    nullptr,        "do_snd.rom",    660, 0x18, "DRIFT OUT (c)VISCO 1991"},
};
// clang-format on

} // namespace

// The F2-SYSTEM has room for larger ROMs.
class CBoardTaitoF2 final : public CBoardLatchOpnb {
public:
    using CBoardLatchOpnb::CBoardLatchOpnb;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Moving ADPCM B to 0x50000 leaves the program 0x40000 bytes from 0x10000, twice the
        // default, and ADPCM B itself gets 0x100000 before ADPCM A begins. The image grows with
        // it, to 0x450000 bytes. The single ADPCM A name fills the first of the five places, and
        // the other four stay null.
        if (!Build({.adpcmB = 0x50000, .adpcmA = 0x150000, .firstBank = 1},
                   {title->programRom, title->adpcmBRom, {title->adpcmARom}}, title->volume))
            return false;
        QueueStartUp({kEnableSound});
        Describe({.title = title->text, .cpus = "Z80", .chips = "YM2610", .defaultCommand = title->defaultCommand});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardTaitoF2>;

} // namespace vorna
