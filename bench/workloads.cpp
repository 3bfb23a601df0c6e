/*
 * Builds the list of things to time: CPUs and chips on a bare board, whole boards with made-up
 * ROMs, and boards whose CPU hammers one line or runs free opcodes. A workload's set-up yields a
 * player, which the caller invokes for every note. On a bare board the set-up also adds the
 * hardware, so it has to run while the board initialises; for a title it runs after the board has
 * started. Players hold references to the host or its chips and must not be called once the host
 * is gone.
 */
#include "workloads.h"

#include "boards/frame.h"
#include "scores.h"

namespace vorna::bench {

namespace {

using Host = CBoardHost;

// The chips that take half of it get 1,789,772 Hz, as the division drops the fraction.
constexpr int kNtscClock = 3'579'545;

SampleRom TheRom() {
    // Made on the first call and kept to the end of the program, so the chips share one megabyte
    // instead of each filling its own.
    static const Bytes samples = Samples(0x100000);
    return samples;
}

std::array<SampleRom, 1> TheRoms() {
    return {TheRom()};
}

// ---- One CPU ----

// All its memory is RAM but for the output's page. The Hu6280 starts with the same 8 KB all over its logical space.
Player Run(Host& host, int cpu, const Bytes& program, int origin, AddressSpace space = AddressSpace::Narrow) {
    const bool wide = space == AddressSpace::Wide;
    // In the wide space the output is reached through an 8 KB bank, so only the offset counts:
    // 0x9800 becomes 0x1800.
    const int outputPage = (wide ? kProgramOutput & 0x1FFF : kProgramOutput) / kPageSize;
    host.AllocateMemory(cpu, 0x10000, 0);
    // Program and origin must fit in 64 KB. The 16 KB programs go to 0xC000, which puts their code
    // at 0xF000 and their vectors at the very top.
    std::ranges::copy(program, host.GetMemoryMap(cpu).memory.begin() + origin);

    DacChip& dac = host.AddDAC(1, 1, -1)[0];
    const WriteHandler play = [&dac](int, int value) { DAC_WriteUnsigned8(dac, 0, value); };
    // The wide space shows the memory from 0xE000 on, the half of the ROM that has code and
    // vectors. The Hu6280's zero page and stack fall at its beginning, below the code at 0xF000.
    host.AddRegion(cpu, {.lastPage = 0xFF, .data = wide ? 0xE000 : 0, .space = space});
    host.AddRegion(
        cpu,
        {.firstPage = outputPage, .lastPage = outputPage, .writeKind = REGION_HANDLER, .write = play, .space = space});
    // The I8039 writes its count to a port and the other CPUs to memory. With the same handler on
    // both, one function serves them all.
    host.AddPortHandler(cpu, {.write = play});
    // Comes after the regions and the port handler, which the bus is built from.
    host.BuildMemoryBus(cpu);
    // The program plays by itself, so a note has nothing to do. The player still has to be
    // callable: CRun invokes it for every note and takes an empty one for a set-up that has not
    // run.
    return [] {};
}

// ---- One chip ----

template <typename Chip>
Player Play(ChipGroup<Chip>& group, Score score, std::type_identity_t<void (*)(Chip&, int reg, int value)> write) {
    // The group is held by reference and belongs to the host. `write` takes no part in deducing
    // Chip, which lets callers pass a lambda for it.
    return [=, &group] { score([&](int reg, int value) { write(group[0], reg, value); }); };
}

// For FM chips, which take an address and then its data. Bit 8 of the register picks the pair:
// 0x1A4 sends 0xA4 to 2 and the value to 3, while 0xA4 uses 0 and 1.
template <std::derived_from<CFmInterface> Chip>
Player Play(ChipGroup<Chip>& group, Score score) {
    return Play(group, score, [](Chip& chip, int reg, int value) {
        WriteFmBanks(chip, 2 * Bit(reg, 8), reg & 0xFF);
        WriteFmBanks(chip, 2 * Bit(reg, 8) + 1, value);
    });
}

template <typename Chip>
Player PlayEnabled(ChipGroup<Chip>& group, void (*enable)(Chip&, bool), void (*write)(Chip&, int, int)) {
    // Done once at set-up, since the score writes only the voices.
    enable(group[0], true);
    return Play(group, PlayWsg, write);
}

// The register number goes last, because writing it is what stores the 16 bits latched by the two
// writes before.
void WriteQSound(QSoundChip& chip, int reg, int value) {
    QSOUND_WriteDataHigh(chip, value >> 8);
    QSOUND_WriteDataLow(chip, value);
    QSOUND_WriteReg(chip, reg);
}

// Follows PlayRf5c68, which puts the wave at 0x1000 and up and the registers below.
void WriteRf5c68(RF5C68Chip& chip, int reg, int value) {
    (reg < 0x1000 ? RF5C68_WriteReg : RF5C68_WriteRam)(chip, reg, value);
}

// The chips that have no numbered registers.

void Strike(SN76496Chip& chip) {
    // A tone takes two bytes, low four bits first: 0x8E and 0x0F make 0x0FE, or 254. A volume
    // takes one, where 0 is the loudest, so 0x90 opens the first channel. The last two bytes set
    // the noise and its volume.
    for (const int byte : {0x8E, 0x0F, 0x90, 0xAA, 0x0C, 0xB0, 0xCA, 0x0A, 0xD0, 0xE4, 0xF0})
        SN76496_Write(chip, byte);
}

void Strike(ToneChip& chip) {
    TONE_SetPeriod(chip, 254);
    TONE_SetVolume(chip, 15);
}

void Strike(K005289Chip& chip) {
    for (const int voice : {0, 1}) {
        K005289_SetControl(chip, voice, 0x2F);
        K005289_SetPitch(chip, voice, 100 + 50 * voice);
    }
}

void Strike(MSM5205Chip& chip) {
    MSM5205_Play(chip, TheRom(), 0x10000);
}

void Strike(MSM6295Chip& chip) {
    // Pairs of bytes: 0x81 names phrase 1, whose table Samples provides, and the next byte has one
    // bit for the voice in its upper half. The lower half is the attenuation, here none.
    for (const int byte : {0x81, 0x10, 0x81, 0x20, 0x81, 0x40, 0x81, 0x80})
        MSM6295_Write(chip, byte);
}

void Strike(UPD7759Chip& chip) {
    UPD7759_SetRom(chip, TheRom());
    // Low and then high makes an edge whatever level the last strike left behind.
    UPD7759_SetStartPin(chip, 0);
    UPD7759_SetStartPin(chip, 1);
}

void Strike(MulawChip& chip) {
    MULAW_Play(chip, 0x100, 0x10000);
}

template <typename Chip>
Player Play(ChipGroup<Chip>& group) {
    // The type of the chip picks the Strike overload, so a chip without numbered registers needs
    // only one of those to be playable.
    return [&group] { Strike(group[0]); };
}

// ---- Real boards, whose chips are reached over the bus of CPU 0 ----

Write Memory(Host& host, int first) {
    // Holds a reference to the bus of CPU 0, so the writes go through the board's own decoding as
    // those of its program do. The slot must exist, which it does only after the board has
    // started.
    return [&bus = host.GetCpuSlot(0).bus, first](int reg, int value) { bus.Write(first + reg, value); };
}

Write Ports(Host& host, int first) {
    return [&bus = host.GetCpuSlot(0).bus, first](int reg, int value) { bus.PortWrite(first + reg, value); };
}

// An address register with the data register behind it. The pair for a second bank follows.
Write Latched(Write write, int dataOffset = 1) {
    // Register 0x1A4 sends 0xA4 to offset 2 and the value to offset 3. With a `dataOffset` of 2
    // the data would land on the second bank's address, so that layout suits only chips whose
    // registers stay below 0x100.
    return [=](int reg, int value) {
        write(2 * Bit(reg, 8), reg & 0xFF);
        write(2 * Bit(reg, 8) + dataOffset, value);
    };
}

void PlayNeoGeo(Host& host) {
    PlayOpnb(Latched(Ports(host, 0x04)));
}

void PlayCps2(Host& host) {
    // Keeps the order of WriteQSound: high byte, low byte, then the register number, at 0xD000 to
    // 0xD002.
    PlayQSound([write = Memory(host, 0xD000)](int reg, int value) {
        write(0, value >> 8);
        write(1, value);
        write(2, reg);
    });
}

void PlaySystem2(Host& host) {
    PlayOpm(Latched(Memory(host, 0x4000)));
    PlayC140(Memory(host, 0x5000));
}

void PlaySystem32(Host& host) {
    PlayOpn2c(Latched(Ports(host, 0x80)));
    PlayOpn2c(Latched(Ports(host, 0x90)));
    // The score's RAM window at 0x1000 comes out at 0xD000 on this bus.
    PlayRf5c68(Memory(host, 0xC000));
}

void PlayGyruss(Host& host) {
    // The chips are four ports apart, with the address at the first port and the data two further
    // on: the last one uses 16 and 18.
    for (int psg = 0; psg < 5; ++psg)
        PlayPsg(Latched(Ports(host, 4 * psg), 2));
}

// The set-up only binds the host. `play` runs at each note, when the board is complete and its bus
// can be written.
Workload Title(const char* name, int id, void (*play)(Host&), std::vector<RomFiles> roms) {
    return {name, [play](Host& host) -> Player { return [play, &host] { play(host); }; }, id, std::move(roms)};
}

// The CPU does all the work, so the player is an empty function. `startsSilence` turns the check
// round: any sound is a failure, and the CPU must be seen to change its memory.
Workload StartLine(const char* name, int id, std::vector<RomFiles> roms) {
    return {.name = name,
            .setUp = [](Host&) -> Player { return [] {}; },
            .titleId = id,
            .roms = std::move(roms),
            .startsSilence = true};
}

Workload NeoGeo(RomFiles samples) {
    // The argument is the page of the program's tracks and stack, which has to be RAM on the board
    // in question. That is why the Z80 titles below pass different ones.
    return Title("NEOGEO", 2246, PlayNeoGeo, {{{"m1.bin"}, Z80Program(0xF8)}, std::move(samples)});
}

// A board with no hardware of its own. Its Init runs the given function, which adds the chips at
// the point where a real board would add its own.
class CBareBoard final : public CBoard {
public:
    CBareBoard(Host& host, std::function<void()> build) : CBoard(host), m_build(std::move(build)) {}

private:
    bool Init() override {
        m_build();
        return true;
    }
    void WriteCommand(int) override {}
    void Stop() override {}

    const std::function<void()> m_build;
};

} // namespace

std::vector<Workload> Workloads() {
    // Each title gets its own copy of these 64 KB as a ROM file, while the bare chips use the
    // megabyte of TheRom.
    const Bytes samples = Samples(0x10000);
    // Shared by two entries, which differ only in the engine chosen and so can be compared
    // directly.
    const auto opl2 = [](Host& h) { return Play(h.AddYM3812(1, kNtscClock, 0), PlayOpl); };

    // clang-format off
    return {
        {"Z80, 4 MHz",       [](Host& h) { return Run(h, h.AddCpuZ80(4'000'000), Z80Program(0x80), 0); }},
        {"M6809, 2 MHz",     [](Host& h) { return Run(h, h.AddCpuM6809(2'000'000), M6809Program(), 0xC000); }},
        {"M6803, 2 MHz",     [](Host& h) { return Run(h, h.AddCpuM6803(2'000'000), M6800Program(), 0xC000); }},
        {"M6502, 2 MHz",     [](Host& h) { return Run(h, h.AddCpuM6502(2'000'000), M6502Program(), 0xC000); }},
        {"Hu6280, 4 MHz",    [](Host& h) { return Run(h, h.AddCpuHu6280(4'000'000), M6502Program(), 0xC000,
                                                      AddressSpace::Wide); }},
        {"I8039, 0.5 MHz",   [](Host& h) { return Run(h, h.AddCpuI8039(500'000), I8039Program(), 0); }},

        {"YM2151",           [](Host& h) { return Play(h.AddYM2151(1, kNtscClock, 0), PlayOpm); }},
        {"YM2203",           [](Host& h) { return Play(h.AddYM2203(1, 3'000'000, 0), PlayOpn); }},
        {"YM2610B",          [](Host& h) { return Play(h.AddYM2610B(1, 8'000'000, TheRoms(), TheRoms(), 0), PlayOpnb); }},
        {"YM3438",           [](Host& h) { return Play(h.AddYM3438(1, 8'000'000, 0), PlayOpn2c); }},
        {"YM3812",           opl2},
        {.name = "YM3812, 2nd engine", .setUp = opl2, .oplEngine = 1},
        {"Y8950",            [](Host& h) { return Play(h.AddY8950(1, kNtscClock, 0, TheRom()), PlayY8950); }},

        {"AY-3-8910",        [](Host& h) { return Play(h.AddAY8910(1, kNtscClock / 2), PlayPsg, AY8910_WriteReg); }},
        {"SN76496",          [](Host& h) { return Play(h.AddSN76496(1, kNtscClock)); }},
        {"Tone",             [](Host& h) { return Play(h.AddTone(1, kNtscClock / 2, "Tone")); }},
        {"MSM5232",          [](Host& h) { return Play(h.AddMSM5232(1, 2'000'000, TheRom(), 8), PlayMsm5232,
                                                       MSM5232_Write); }},
        {"SCC",              [](Host& h) { return Play(h.AddSCC(1, kNtscClock / 2, false), PlayScc, SCC_Write); }},
        {"005289",           [](Host& h) { return Play(h.AddK005289(1, kNtscClock, TheRom())); }},
        {"WSG",              [](Host& h) { return PlayEnabled(h.AddWSG(1, 24'000, TheRom()), WSG_SetEnable, WSG_Write); }},
        {"Stereo WSG",       [](Host& h) { return PlayEnabled(h.AddStereoWSG(1, 24'000, TheRom()), STEREOWSG_SetEnable,
                                                              STEREOWSG_Write); }},

        {"MSM5205",          [](Host& h) { return Play(h.AddMSM5205(1, 384'000)); }},
        {"MSM6295",          [](Host& h) { return Play(h.AddMSM6295(1, 2'000'000, TheRoms())); }},
        {"uPD7759",          [](Host& h) { return Play(h.AddUPD7759(1, 640'000, false)); }},
        {"Mu-law PCM",       [](Host& h) { return Play(h.AddMuLawPcm(1, 20'000, TheRom())); }},
        {"007232",           [](Host& h) { return Play(h.AddK007232(1, 15'700, TheRoms(), {}), PlayK007232,
                                                       K007232_WriteReg); }},
        {"053260",           [](Host& h) { return Play(h.AddK053260(1, 31'400, TheRom()), PlayK053260, K053260_Write); }},
        {"054539",           [](Host& h) { return Play(h.AddK054539(1, 48'000, TheRoms()), PlayK054539, K054539_Write); }},
        {"C140",             [](Host& h) { return Play(h.AddC140(1, 8'000'000, TheRom(), 1), PlayC140, C140_WriteReg); }},
        {"SEGA PCM",         [](Host& h) { return Play(h.AddSegaPCM(1, TheRom(), 0x10000, 15'625), PlaySegaPcm,
                                                       SEGAPCM_Write); }},
        {"RF5C68",           [](Host& h) { return Play(h.AddRF5C68(1, 10'000'000), PlayRf5c68, WriteRf5c68); }},
        {"Q-SOUND",          [](Host& h) { return Play(h.AddQSound(1, 4'000'000, TheRom()), PlayQSound, WriteQSound); }},

        Title("Z80 + YM2151", 63, [](Host&) {}, {{{"cuebrick.d03"}, BusyOpmProgram()}}),
        NeoGeo({{"v1.bin"}, samples}),
        Title("CPS-II", 243, PlayCps2, {{{"19x.01"}, Z80Program(0xF0)}, {{"19x.11", "19x.12"}, samples}}),
        Title("SYSTEM-II", 1373, PlaySystem2, {{{"bu1-snd0.bin"}, M6809Program()}, {{"bu1-voi1.bin"}, samples}}),
        Title("SYSTEM 32", 732, PlaySystem32, {{{"epr13527.bin"}, Z80Program(0xF0)},
                                               {{"epr13523.bin", "epr13699.bin"}, samples}}),
        Title("GYRUSS", 23, PlayGyruss, {{{"gyrussk.1a", "gyrussk.2a"}, Z80Program(0x60)},
                                         {{"gyrussk.3a"}, I8039Program()}}),

        // A start or key line written as fast as the CPU can, over blank samples. A uPD7759 start that finds no sample
        // plays nothing and leaves the line counted as low, so that every write with the line high starts the chip
        // anew (on '88 GAMES the line is inverted; both hold the reset line high). The RF5C68 keys all its channels on
        // and off by turns.
        StartLine("MAIN EVENT, uPD7759", 30, {{{"799c01.f7"}, Z80StartLineProgram(0xE000, 0x03, 0x03, 0x8000)},
                                              {{"799b03.d4", "799b06.C22"}, Bytes(0x80000)}}),
        StartLine("'88 GAMES, uPD7759", 76, {{{"861d01.d9"}, Z80StartLineProgram(0xE000, 0x02, 0x02, 0x8000)},
                                             {{"861a07.a", "861a07.b", "861a07.c", "861a07.d"}, Bytes(0x10000, 0xFF)}}),
        StartLine("RAD MOBILE, RF5C68", 732, {{{"epr13527.bin"}, Z80StartLineProgram(0xC008, 0x00, 0xFF, 0xE000,
                                                                                       {{0xC007, 0xC0}})},
                                              {{"epr13523.bin", "epr13699.bin"}, Bytes(0x80000)}}),

        // Opcodes that cost no cycles, run from a page that the board decodes.
        StartLine("CAVEMAN NINJA, free", 1272, {{{"gl-07.rom"}, Hu6280FreeOpcodeProgram()},
                                                {{"gl-06.rom", "mag-07.rom"}, Bytes(0x20000)}}),
        // And as many as the priced ones pay for, with a little to spare, from the page that a reset shows.
        StartLine("CAVEMAN NINJA, paid", 1272, {{{"gl-07.rom"}, Hu6280PaidFreeOpcodeProgram()},
                                                {{"gl-06.rom", "mag-07.rom"}, Bytes(0x20000)}}),
    };
    // clang-format on
}

Workload LargestTitle() {
    // One buffer of 2 MB under eight names, so the title loads 16 MB of samples while only 2 MB
    // are generated.
    return NeoGeo(
        {{"v1.bin", "v2.bin", "v3.bin", "v4.bin", "v5.bin", "v6.bin", "v7.bin", "v8.bin"}, Samples(0x200000)});
}

std::unique_ptr<CBoard> MakeBareBoard(CBoardHost& host, const Workload& workload, Player& player) {
    // Runs later, when the board initialises, and holds references to all three arguments, so they
    // must still exist then. It fills the caller's player, which tells CRun::Start that the set-up
    // is done.
    return std::make_unique<CBareBoard>(host, [&] { player = workload.setUp(host); });
}

} // namespace vorna::bench
