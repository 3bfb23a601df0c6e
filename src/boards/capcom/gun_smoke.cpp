/*
 * Sets up one of several boards that have a Z80, two YM2203 and the same memory layout. Init looks
 * the title up in a table, and the base class builds the board from its program ROM and interrupt
 * period and later leaves commands in the latch at C800.
 */
#include "boards/capcom/opn_pair.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    // 450 ticks of 10 microseconds make 4.5 ms. It must be above 0, or Build wires the chips'
    // interrupt instead of adding the timer.
    int irqPeriod; // in ticks
    int defaultCommand;
    int stopCode;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {151, "14H.ROM",      420, 0x1C, 0x7F, "魔界村(MAKAIMURA) (c)CAPCOM"},
    {152, "GS02_14H.ROM", 420, 0x20, 0x1F, "GUN SMOKE (c)CAPCOM"},
    {153, "11E_SZ04.BIN", 450, 0x18, 0xF7, "SECTION Z (c)CAPCOM"},
    {154, "troj-02.rom",  450, 0x30, 0x7F, "TROJAN(闘いの挽歌) (c)CAPCOM"},
    {156, "A_11E.ROM",    450, 0x20, 0x00, "アレスの翼 (c)CAPCOM"},
    {158, "02.15h",       450, 0x20, 0x00, "AVENGER(必殺無頼拳) (c)CAPCOM"},
    {160, "1943.05",      420, 0x20, 0x7F, "1943 (c)CAPCOM"},
    {165, "1943KAI.05",   420, 0x20, 0x7F, "1943改 (c)CAPCOM"},
};
// clang-format on

} // namespace

// The program runs from an interrupt every 4.2 or 4.5 ms.
class CBoardGunSmoke final : public CBoardCapcomOpnPair {
public:
    using CBoardCapcomOpnPair::CBoardCapcomOpnPair;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        // Without a title there is no ROM name to load, so Init ends before anything is built.
        if (!title)
            return false;
        if (!Build(title->programRom, {.clock = 1'500'000, .volume = 300, .ssgGain = -20},
                   {.map = {Rom(0x00, 0x7F), Ram(0xC0, 0xC7), Handled(0xC8, 0xFF)},
                    .opn = {0xE000, 0xE002},
                    .latch = 0xC800,
                    .irqPeriod = title->irqPeriod}))
            return false;
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM2203x2",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardGunSmoke>;

} // namespace vorna
