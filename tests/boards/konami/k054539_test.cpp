#include "boards/wiring.h"

namespace vorna::test {
namespace {

Voice K054539(Place chip, int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom + 0x100, SquareWave(0x2000, 0x90, 0x70));
        for (const auto& [reg, value] :
             Writes{{0x001, 0x80}, {0x003, 0x00}, {0x005, 0x18}, {0x00D, 0x01}, {0x22F, 0x01}, {0x214, 0x01}})
            rig.Write(chip + reg, value);
        EXPECT_EQ(rig.Read(chip + 0x22C), 0x01) << "the channels that play";
    };
}

// clang-format off
const BoardRow kRows[] = {
    {.name = "BuckyOHare", .id = 51, .arrives = {0xF002, {0xF003, 0}}, .interrupt = kIrq,
     .voices = {Opm(0xEC00), K054539(0xE000, 0x50000)}},
    {.name = "GiJoe", .id = 49, .arrives = {0xFC02}, .interrupt = kIrq, .voices = {K054539(0xF800, 0x10000)}},
    {.name = "MartialChampion", .id = 60, .arrives = {0xF002, {0xF003, 0}}, .interrupt = kIrq,
     .voices = {K054539(0xE000, 0x30000)}},
    {.name = "RunAndGun", .id = 55, .arrives = {0xF002, {0xF003, 0}}, .interrupt = kIrq,
     .voices = {K054539(0xE000, 0x50000), K054539(0xE400, 0x50000)}},
    {.name = "Xexex", .id = 17, .arrives = {0xF002, {0xF003, 1}}, .interrupt = kIrq,
     .voices = {Opm(0xEC00), K054539(0xE000, 0x30000)}},
    {.name = "XMen", .id = 54, .arrives = {0xF002, {0xF003, 1}}, .interrupt = kIrq,
     .voices = {Opm({0xE800, 0xEC01}), K054539(0xE000, 0x30000)}},
};
// clang-format on

VORNA_WIRING(Konami054539, kRows);

int Mailbox(CBoardRig& rig) {
    return rig.Read(0xF002) << 8 | rig.Read(0xF003);
}

TEST(RunAndGun, TwoTitlesMarkTheirFirst256Commands) {
    const struct { int id, low, high, stop; } cases[] = {{64, 0x2380, 0x2300, 0x0080}, {65, 0xF923, 0x2300, 0x0000}};
    for (const auto& [id, low, high, stop] : cases) {
        SCOPED_TRACE(id);
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        rig.Deliver(0x23);
        EXPECT_EQ(Mailbox(rig), low);
        rig.Deliver(0x123);
        EXPECT_EQ(Mailbox(rig), high);
        rig.DeliverStop();
        EXPECT_EQ(Mailbox(rig), stop);
    }
}

} // namespace
} // namespace vorna::test
