/*
 * Runs two titles on the shared YM2151 board. Init looks up the row and hands its ROM names and
 * volume to Build, which does the hardware work; this class overrides no reads or writes of its
 * own.
 */
#include "boards/taito/latch_opm.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    int volume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {340, "OPWLF_S.10", "OPWLF_S.21", 1536, 0x06, "OPERATION WOLF (c)TAITO"},
    {368, "C17-07.BIN", "C17-06.BIN",  982, 0x04, "MAZE OF FLOTT (c)TAITO 1989"},
};
// clang-format on

} // namespace

// The MSM5205 is not played.
class CBoardOperationWolf final : public CBoardLatchOpm {
public:
    using CBoardLatchOpm::CBoardLatchOpm;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Image size, banking and the NMI from the latch are the same for both titles, so a new
        // row must suit them too. If Build fails, Init stops before the title is described.
        if (!Build({.imageSize = 0xA0000,
                    .roms = {title->programRom, title->sampleRom},
                    .banking = kCtIsBank,
                    .volume = title->volume,
                    .latchInterrupt = IRQKIND_NMI}))
            return false;
        Describe(
            {.title = title->text, .cpus = "Z-80", .chips = "YM2151 MSM5205", .defaultCommand = title->defaultCommand});
        return true;
    }
};

template BoardMaker MakeBoard<CBoardOperationWolf>;

} // namespace vorna
