/*
 * Configures the shared YM2151 board for either of two games. Init takes the ROM name, volume and
 * first command from kTitles, and the base classes then handle commands, registers and banks.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int volume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {1600, "EJ02.27",   2400, 0x04, "EARTH JOKER (c)VISCO 1993"},
    {1601, "gm_snd.27", 4096, 0x03, "GALMEDES (c)VISCO 1992"},
};
// clang-format on

} // namespace

// Visco's games on Taito's board.
class CBoardEarthJoker final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        // A board id without a row fails here, before a CPU is added.
        if (!title)
            return false;
        // No interrupt announces a command, so both programs poll the latch. Neither has a sample
        // ROM, and the remaining names stay null.
        if (!Build({.imageSize = 0x20000,
                    .roms = {title->programRom},
                    .banking = kCtIsBank,
                    .volume = title->volume,
                    .latchInterrupt = IRQKIND_NONE}))
            return false;
        Describe({.title = title->text, .cpus = "Z-80", .chips = "YM2151", .defaultCommand = title->defaultCommand});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardEarthJoker>;

} // namespace vorna
