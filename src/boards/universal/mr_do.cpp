#include "boards/frame.h"

#include <numeric>

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int packet;   // the address of the command packet
    int chipBase; // that of the first SN76496
    int requestFlags;
    int volume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {5100, "dorev10.bin", 0xA000, 0xE000, 25, 100, 0x01, "Mr.DO vs UNICORNS (Mr.DO'S CASTLE) (c)UNIVERSAL 1983"},
    {5101, "w10",         0xE000, 0xA000, 32, 200, 0x0B, "Mr.DO'S WILD RIDE (c)UNIVERSAL 1984"},
    {5102, "j0.bin",      0xE000, 0xA000, 30, 140, 0x01, "JUMPING JACK (c)UNIVERSAL 1984"},
    {5103, "k10",         0xE000, 0xA000, 30, 140, 0x0F, "KICK RIDER (c)UNIVERSAL 1984"},
    {5104, "27128.p7",    0xE000, 0xA000, 30, 140, 0x08, "SUPER PIERROT (DO! RUN RUN / 1984) (c)UNIVERSAL 1987"},
};
// clang-format on

} // namespace

// Four SN76496. The main CPU sends a packet of eight bytes and their sum, which the Z80's answers leave as it is.
class CBoardMrDo final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kPacketLength = 8;
    static constexpr int kRequestFlags = 0x8051; // in the program's RAM, one for each sound
    static constexpr int kStop = 0x100;

    bool Init() override {
        m_pTitle = FindTitle(kTitles);
        if (!m_pTitle)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x10000, {Rom(0x00, 0x3F), Ram(0x80, 0x8F), Handled(0xA0, 0xFF)});
        if (!LoadRoms({{m_pTitle->programRom, 0}}))
            return false;
        std::ranges::fill(Packet(), 0xFF);
        AddIrqTimer(207);
        m_pPsg = AddSN76496({.count = 4, .clock = 4'000'000, .volume = m_pTitle->volume});
        Describe({.title = m_pTitle->text,
                  .cpus = "Z-80",
                  .chips = "SN76496x4",
                  .defaultCommand = m_pTitle->defaultCommand,
                  .stopCode = kStop});
        return true;
    }

    std::span<u8> Packet() const { return m_pMemory.Slice(m_pTitle->packet, kPacketLength); }

    // The program has no stop code, so a stop sends no sound and asks each sound to end.
    void WriteCommand(int code) override {
        const std::span<u8> packet = Packet();
        packet[0] = 0x44;
        if (code < kStop) {
            packet[1] = code;
            packet[2] = 0x01;
            packet[3] = 0xFF;
        } else {
            packet[1] = 0xFF;
            std::ranges::fill(m_pMemory.Slice(kRequestFlags, m_pTitle->requestFlags), 2);
        }
        m_pMemory[m_pTitle->packet + kPacketLength] = std::accumulate(packet.begin(), packet.end(), 0);
        Interrupt(IRQKIND_NMI);
    }

    void Write(int address, int value) override {
        if ((address & ~0x0C00) == m_pTitle->chipBase)
            SN76496_Write(m_pPsg[Bits(address, 10, 2)], value);
        else if ((address & 0xF000) != m_pTitle->packet)
            m_pMemory[address] = value;
    }

    const Title* m_pTitle = nullptr;
    Chips<SN76496Chip> m_pPsg;
};

template BoardMaker MakeBoard<CBoardMrDo>;

} // namespace vorna
