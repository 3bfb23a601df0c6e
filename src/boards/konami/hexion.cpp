#include "boards/frame.h"

namespace vorna {

namespace {

constexpr int kInterruptEntry = 0x38;
constexpr int kEarlyReturn = 0x3B;
constexpr int kSongNumber = 0x40;

// clang-format off
constexpr u8 kResetCode[] = {
    0xF3,                         // di
    0xED, 0x56,                   // im 1
    0x31, 0x00, 0xC0,             // ld sp,$C000
    0xC3, 0x14, 0x03,             // jp $0314
};

constexpr u8 kInterruptCode[] = {
    0xCD, 0x41, 0x62,             // call $6241, the driver's tick
    0xFB, 0xED, 0x4D,             // ei / reti, at kEarlyReturn
    0xF3,                         // di
    0x3E, 0x00,                   // ld a,song
    0xCD, 0xDE, 0x5D,             // call $5DDE, the song start
    0x3E, 0xED, 0x32, 0x3C, 0x00, // put the reti back
    0x3E, 0x4D, 0x32, 0x3D, 0x00,
    0x3E, 0xFB, 0x32, 0x3B, 0x00, // and the ei
    0xFB, 0xED, 0x4D,             // ei / reti
};
// clang-format on

} // namespace

// One Z80 runs the whole game, with an SCC and an MSM6295. Its first page is RAM here, patched to run only the sound
// driver. A command opens the way from the interrupt routine into a call of the song start, which shuts it again.
class CBoardHexion final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRom = 0x30000;

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuZ80(3'000'000), 0x70000,
                 {Ram(0x00, 0x00), Rom(0x01, 0x7F, kProgramRom),
                  Banked(0x80, 0x9F, {.data = kProgramRom, .size = 0x2000, .bank = 4}), Ram(0xA0, 0xDF),
                  Handled(0xE0, 0xFF)});
        if (!LoadRoms({{"122jab01.bin", kProgramRom}, {"122a05.bin", kSampleRom}}))
            return false;
        PatchFirstPage();
        m_pScc = Connect(m_pHost->AddSCC(1, 1'500'000, false), {.volume = 320, .lowPassHz = 16'000});
        m_pOki = AddMSM6295({.clock = 1'500'000, .rom = kSampleRom, .volume = 740, .lowPassHz = 14'000});
        MSM6295_SetSSPin(*m_pOki, 0);
        AddIrqTimer(1600);
        m_pHost->SetStartDelay(300, false);
        Describe({.title = "HEXION (c)KONAMI 1992",
                  .cpus = "Z-80",
                  .chips = "SCC MSM6295",
                  .defaultCommand = 0x80,
                  .stopCode = 0xFF});
        return true;
    }

    void PatchFirstPage() {
        const std::span<u8> page = m_pMemory.Slice(0, kPageSize);
        std::ranges::copy(m_pMemory.Slice(kProgramRom, kPageSize), page.begin());
        std::ranges::copy(kResetCode, page.begin());
        std::ranges::copy(kInterruptCode, page.begin() + kInterruptEntry);
    }

    void WriteCommand(int code) override {
        std::ranges::fill(m_pMemory.Slice(kEarlyReturn, 3), 0x00); // nop
        m_pMemory[kSongNumber] = code;
    }

    int Read(int address) override {
        switch (address) {
        case 0xE800 ... 0xE8FF: return 0; // the SCC is not read back
        case 0xF200: return MSM6295_ReadStatus(*m_pOki);
        default: return m_pMemory[address];
        }
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE800 ... 0xE8FF: return SCC_Write(*m_pScc, address & 0xFF, value);
        case 0xF200: return MSM6295_Write(*m_pOki, value);
        case 0xF480: return SetBank(value & 0x0F);
        }
        m_pMemory[address] = value;
    }

    Chips<SccChip> m_pScc;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardHexion>;

} // namespace vorna
