/*
 * Runs a Z80 sound program with two FM chips, the second of which is a Y8950 with ADPCM samples in
 * most titles. Init loads the ROMs and creates the chips that the title's chip set asks for.
 * Commands and chip events both end in Request, which records their source in m_nIrqPending and
 * raises the IRQ. The program reads that mask, serves the sources and acknowledges them by a
 * write, and InterruptReturn raises the IRQ again while any are left.
 */
#include "boards/snk/snk_opl.h"

namespace vorna {

namespace {

enum ChipSet { kTwoOpl, kOplY8950, kOpl2Y8950 };
// Indexed by ChipSet, so both must keep the same order.
constexpr const char* kChipTexts[] = {"YM3526x2", "YM3526 Y8950", "YM3812 Y8950"};

struct Title {
    int id;
    ChipSet chipSet;
    // Each FM chip gets half of this and the ADPCM a tenth, rounded down: 1843 gives 921 and 184.
    int volume;
    int defaultCommand;
    const char* text;
    // The second entry is null where a single ROM holds the program.
    std::array<const char*, 2> programRoms;
    std::array<const char*, 4> adpcmRoms;
};

// clang-format off
constexpr Title kTitles[] = {
    {552, kTwoOpl,    820,  0x41, "怒IKARI(IKARI WARRIOR) (c)SNK",
     {"UP03_E6.ROM", "UP03_F6.ROM"}, {}},
    {553, kTwoOpl,    820,  0x51, "ATHENA (c)SNK",
     {"UP02_G6.ROM", "UP02_K6.ROM"}, {}},
    {554, kOplY8950,  1536, 0x42, "怒号層圏 (VICTORY ROAD) (c)SNK",
     {"UP03_K7.ROM"},                {"UP03_G5.ROM", "UP03_F5.ROM"}},
    {555, kOplY8950,  1843, 0x41, "PSYCHO SOLDIER (JPN) (c)SNK 1987",
     {"UP03_J6.ROM"},                {"UP03_B5.ROM", "UP03_C5.ROM", "UP03_D5.ROM", "UP03_F5.ROM"}},
    {556, kOplY8950,  4600, 0x41, "PSYCHO SOLDIER (US) (c)SNK 1987",
     {"P5"},                         {"P1", "P2", "P3", "P4"}},
    {557, kOplY8950,  1536, 0x47, "BERMUDA TRIANGLE 海外版 (US.Ver) (c)SNK",
     {"BT_P3.ROM"},                  {"BT_P4.ROM", "BT_P5.ROM"}},
    {558, kOplY8950,  580,  0x44, "TOUCH DOWN FEVER (c)SNK",
     {"UP02_J3.ROM"},                {"UP02_N6.ROM", "UP02_P6.ROM"}},
    {559, kOpl2Y8950, 720,  0x44, "THE LEGEND OF AIR CAVALRY(航空騎兵物語)(CHOPPER I) (c)SNK",
     {"UP03_J6.ROM"},                {"UP03_B5.ROM"}},
    {565, kOplY8950,  1330, 0x46, "GUERILLA WAR(ゲバラ) (c)SNK",
     {"g03"},                        {"g04"}},
    {566, kOplY8950,  1024, 0x47, "WORLD WARS (c)SNK",
     {"ww3.rom"},                    {"ww2.rom", "ww1.rom"}},
    {567, kTwoOpl,    820,  0x41, "FIGHTING GOLF (c)SNK 1988",
     {"GU3", "GU4"},                 {}},
    {572, kOplY8950,  1536, 0x47, "BERMUDA TRIANGLE 国内版 (JPN.Ver) (c)SNK",
     {"BTJ_P03.BIN"},                {"BTJ_P04.BIN", "BTJ_P05.BIN"}},
};
// clang-format on

} // namespace

// Two FM chips and the command latch share the IRQ line. A status register tells the program which of them want it.
class CBoardIkari final : public CBoardSnkOpl {
public:
    using CBoardSnkOpl::CBoardSnkOpl;

private:
    static constexpr int kLatch = 0xE000;
    static constexpr int kIrqStatus = 0xF800;

    // Bits of m_nIrqPending. The program acknowledges them four bits higher, in bits 4, 5 and 7 of
    // what it writes.
    enum IrqSource { IRQ_CHIP_A = 0x01, IRQ_CHIP_B = 0x02, IRQ_COMMAND = 0x08 };

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(kClock), 0x50000, {Rom(0x00, 0xBF), Ram(0xC0, 0xC7), Handled(0xC8, 0xFF)});
        if (!LoadRoms({{title->programRoms[0], 0}}))
            return false;
        // Must run between the two loads: the second ROM goes to 0x4000 and would be shifted down
        // along with the first.
        SkipBlankStart();
        if (!LoadRoms({{title->programRoms[1], 0x4000}}) || !LoadRomRun(title->adpcmRoms, kSampleRom, 0x10000))
            return false;
        AddSound(*title);
        m_pHost->SetTiming(2, 100);
        QueueStartUp({kEnable});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = kChipTexts[title->chipSet],
                  .defaultCommand = title->defaultCommand,
                  .stopCode = 0x06});
        return true;
    }

    // In some dumps the code begins 16 KB in.
    void SkipBlankStart() {
        if (std::ranges::count(m_pMemory.Slice(0, 16), 0) == 16) {
            // The byte at 0x4000 moves to 0, where the Z80 starts after a reset. The range is 16
            // KB longer than the 64 KB that remain in use after the shift.
            const std::span<u8> program = m_pMemory.Slice(0, 0x14000);
            std::shift_left(program.begin(), program.end(), 0x4000);
        }
    }

    void AddSound(const Title& title) {
        ChipSetup fm{.clock = kClock, .volume = title.volume / 2};
        if (title.chipSet == kTwoOpl) {
            fm.count = 2;
            const Chips<CFmOPL> opls = AddOpl(fm);
            // The members are plain pointers that own nothing, so the chips have to outlive the
            // local handles they are taken from.
            m_pChipA = &opls[0];
            m_pChipB = &opls[1];
        } else {
            m_pChipA = &*(title.chipSet == kOplY8950 ? AddOpl(fm) : AddOpl2(fm));
            const Chips<CFmOPL> y8950 = Connect(m_pHost->AddY8950(1, kClock, 1, m_pMemory.From(kSampleRom)), fm);
            MixerStream& adpcm = y8950.Stream(0, 1);
            adpcm.volume = title.volume / 10;
            m_pHost->SetStreamLowPass(adpcm, 4'000);
            m_pChipB = &*y8950;
        }
        m_pChipA->SetFrequencyRescale(true);
        m_pChipB->SetFrequencyRescale(true);
    }

    void WriteCommand(int code) override {
        // Stored before the request, so that the handler reads the new code. A command that comes
        // before the last one was read replaces it.
        m_pMemory[kLatch] = code;
        Request(IRQ_COMMAND);
    }

    int Read(int address) override {
        switch (address) {
        case 0xE800: return m_pChipA->ReadStatus();
        case 0xF000: return m_pChipB->ReadStatus();
        case kIrqStatus: return m_nIrqPending;
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE800: return m_pChipA->WriteAddress(value);
        case 0xEC00: return m_pChipA->WriteData(value);
        case 0xF000: return m_pChipB->WriteAddress(value);
        case 0xF400: return m_pChipB->WriteData(value);
        // With chip A and a command waiting, the mask is 0x09. Writing 0xE0 keeps 0x09 & 0x0E =
        // 0x08, so the command still waits; writing 0x70 then leaves 0.
        case kIrqStatus: m_nIrqPending &= Bits(value, 4, 4); return; // a clear bit acknowledges its source
        }
        m_pMemory[address] = value;
    }

    int ChipEvent(int chip, const Event&) override {
        Request(chip == 0 ? IRQ_CHIP_A : IRQ_CHIP_B);
        return 0;
    }

    // The line stays active for as long as any source waits: the handler is entered again as soon as it returns.
    void Request(IrqSource source) {
        // The test must come before the new bit is set. If a source already waits, the IRQ is not
        // raised a second time here, and InterruptReturn takes care of the newcomer.
        if (!m_nIrqPending)
            Interrupt(IRQKIND_IRQ);
        m_nIrqPending |= source;
    }

    void InterruptReturn(InterruptReturnKind kind) override {
        // Only RETI ends an IRQ handler; the return from an NMI must not raise the line again.
        if (kind == RETURN_RETI && m_nIrqPending)
            Interrupt(IRQKIND_IRQ);
    }

    CFmOPL* m_pChipA = nullptr;
    CFmOPL* m_pChipB = nullptr;
    int m_nIrqPending = 0;
};

template BoardMaker MakeBoard<CBoardIkari>;

} // namespace vorna
