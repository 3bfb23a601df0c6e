/*
 * Checks the Irem boards that pair a YM2151 with a DAC which the sound CPU feeds byte by byte. The
 * helpers play the part of the sound program: they set a sample address through ports 0x80 and
 * 0x81, then answer each NMI by copying a byte from port 0x84 to port 0x82. The table uses them as
 * voices, and the tests below go on to program loading, the NMI rate, the end of a sample and the
 * start-up command.
 */
#include "boards/wiring.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

// These are the opcodes a Z80 takes from the bus in interrupt mode 0. RST is 0xC7 plus its target,
// so 0x18 gives 0xDF and 0x28 gives 0xEF.
constexpr Interrupt kRst18{IRQKIND_DATA, 0xDF};
constexpr Interrupt kRst28{IRQKIND_DATA, 0xEF};

void SetSampleAddress(CBoardRig& rig, int address) {
    rig.Write(Port(0x80), address & 0xFF);
    rig.Write(Port(0x81), address >> 8);
}

// Moves a byte to the DAC at each NMI.
void Pump(CBoardRig& rig, int blocks) {
    for (int block = 0; block < blocks; ++block) {
        // Without this the NMIs of the block before would be answered a second time.
        rig.interrupts.clear();
        rig.Run(0.001);
        for (auto nmis = std::ranges::count(rig.interrupts, kNmi); nmis > 0; --nmis)
            rig.Write(Port(0x82), rig.Read(Port(0x84)));
    }
}

// The place in the image must match address 0x1234, whose unit depends on the board. M72 and M84
// count in 32 bytes, so it is 0x10000 + 0x1234 * 32 = 0x34680, while Vigilante counts in single
// bytes and has 0x11234.
Voice Sample(int rom) {
    return [=](CBoardRig& rig) {
        rig.Poke(rom, SquareWave(0x400, 0x20, 0xE0));
        SetSampleAddress(rig, 0x1234);
        Pump(rig, 30);
    };
}

const Voice kOpm = Opm(Port(0x00), {.interrupt = kRst28});

// clang-format off
const BoardRow kRows[] = {
    {.name = "M72", .id = 1000, .arrives = {Port(0x02)}, .interrupt = kRst18, .stopCode = 32,
     .voices = {kOpm, Sample(0x34680)}},
    {.name = "M84", .id = 1021, .arrives = {Port(0x80)}, .interrupt = kRst18, .voices = {kOpm, Sample(0x34680)}},
    {.name = "Vigilante", .id = 1024, .arrives = {Port(0x80)}, .interrupt = kRst18, .stopCode = 32,
     .voices = {Sample(0x11234)}},
};
// clang-format on

VORNA_WIRING(IremOpmDac, kRows);

TEST(M72, SoundProgramComesOutOfTheMainProgramBeforeTheSamplesCoverIt) {
    const Bytes even = RandomBytes(0x20000, 1);
    const Bytes odd = RandomBytes(0x20000, 2);
    CBoardRig rig;
    ASSERT_TRUE(
        rig.StartHalted(1002, {{"IF-C-L3.BIN", even}, {"IF-C-H3.BIN", odd}, {"IF-C-V1.BIN", Bytes(0x20000, 7)}}));
    // The two files interleave, and the sound program starts at 0x22000 of the result. Address 3,
    // for example, is byte 0x11001 of the odd file.
    for (int address = 0; address < 0x10000; ++address)
        ASSERT_EQ(rig.Read(address), (address & 1 ? odd : even)[(0x22000 + address) / 2]) << address;
    SetSampleAddress(rig, 0x10000 / 32);
    EXPECT_EQ(rig.Read(Port(0x84)), 7);

    ASSERT_TRUE(rig.StartHalted(1001, {{"DB_A2.BIN", {1, 2, 3}}}));
    EXPECT_THAT(rig.Image().Slice(0, 3), testing::ElementsAre(1, 2, 3));
}

TEST(IremOpmDac, NmiTicksUnlessThereAreNoSamplesOrTheM84ProgramStopsIt) {
    // This is about 136 µs, or some 734 ticks in 0.1 s.
    constexpr double kPeriod = 1.0 / 8600 + 20e-6; // the slice of a tick does not count
    for (const auto& [id, enable, ticks] :
         {std::tuple{1000, 0, true}, {1001, 1, false}, {1020, 1, true}, {1020, 0xFE, false}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(id));
        // For title 1020 bit 0 decides: 1 lets the NMI tick, and 0xFE, with all the other bits
        // set, stops it. Title 1000 ticks even after a 0.
        rig.Write(Port(0x87), enable);
        rig.Render(0.1);
        EXPECT_NEAR(std::ranges::count(rig.interrupts, kNmi), ticks ? 0.1 / kPeriod : 0, 2) << id;
    }
}

TEST(IremOpmDac, DacRestsAtTheEndOfASampleAndOfTheRom) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1000));
    rig.Poke(0x10000, Bytes{0xF0, 0xF0, 0x00});
    rig.Poke(0x4FFE0, Bytes(32, 0xF0));
    // Address 0x1FFF times 32 is 0x3FFE0, which is where the last 32 bytes poked above begin.
    for (const auto& [address, length] : Writes{{0x0000, 2}, {0x1FFF, 32}}) {
        SetSampleAddress(rig, address);
        for (int written = 1; written <= length; ++written) {
            rig.Write(Port(0x82), rig.Read(Port(0x84)));
            // The output has to fall silent with the last byte itself, not one write later.
            EXPECT_EQ(rig.Render(0.005).back().left > 100, written < length) << address << " + " << written;
        }
        EXPECT_EQ(rig.Read(Port(0x84)), 0);
    }
}

TEST(M84, SampleAddressLeavesTheCommandThatWaits) {
    CBoardRig rig;
    ASSERT_TRUE(rig.StartHalted(1020));
    rig.Deliver(kCommand);
    SetSampleAddress(rig, 0x1234);
    // Writing port 0x80 sets the low byte of the sample address, but reading it gives the command.
    EXPECT_EQ(rig.Read(Port(0x80)), kCommand);
}

TEST(IremOpmDac, SomeTitlesStartWithCommand0) {
    for (const auto& [id, port, found] :
         {std::tuple{1008, 0x02, 0}, {1009, 0x02, 1}, {1073, 0x80, 0}, {1026, 0x80, 1}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.Start(id));
        rig.host.SetStartDelay(0, false);
        // The 1 is a marker in the command port. A start-up command 0 overwrites it, and otherwise
        // it is still there after the render.
        rig.host.GetMemoryMap(0).ports[port] = 1;
        rig.Render(0.05);
        EXPECT_EQ(rig.Read(Port(port)), found) << id;
    }
}

} // namespace
} // namespace vorna::test
