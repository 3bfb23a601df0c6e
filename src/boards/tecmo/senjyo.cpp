/*
 * Runs two games on a board with three PSGs and one extra square wave. A command is kept in
 * m_nCommand and read through port 0, not from memory. Commands and timer ticks interrupt with
 * different vectors. The PSGs and the tone's level are set by memory writes, while its pitch goes
 * through a CTC port.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    int psgVolume;
    int toneVolume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {595, "02h_01t.bin", 153, 60, 0x04, "SENJYO (c)TEHKAN 1983"},
    {596, "starforc.1",  81,  21, 0x0D, "STARFORCE (c)TEHKAN 1984"},
};
// clang-format on

} // namespace

// Three SN76496, and a square wave that a channel of the Z80's CTC makes.
class CBoardSenjyo final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kCommandVector = 0x00;
    static constexpr int kTimerVector = 0x0A;

    static constexpr int kCtcToneChannel = 0x0A;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(2'000'000), 0x10000, {Rom(0x00, 0x3F), Ram(0x40, 0x43), Handled(0x80, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}}))
            return false;
        m_pPsg = AddSN76496({.count = 3, .clock = 2'000'000, .volume = title->psgVolume});
        // The tone counts at 2,000,000 / 16 = 125,000 Hz. A CTC channel with its prescaler of 16
        // counts at that rate, so a time constant serves directly as the period.
        m_pTone = Connect(m_pHost->AddTone(1, 125'000, "??"), {.volume = title->toneVolume});
        AddEventTimer(1126);
        m_pHost->SetTiming(1, 20);
        Describe({.title = title->text, .cpus = "Z-80", .chips = "SN76496x3", .defaultCommand = title->defaultCommand});
        return true;
    }

    void WriteCommand(int code) override {
        m_nCommand = code & 0xFF;
        Interrupt(IRQKIND_DATA, kCommandVector);
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_DATA, kTimerVector); }

    void Write(int address, int value) override {
        switch (address) {
        case 0x8000: SN76496_Write(m_pPsg[0], value); break;
        case 0x9000: SN76496_Write(m_pPsg[1], value); break;
        case 0xA000: SN76496_Write(m_pPsg[2], value); break;
        case 0xD000: TONE_SetVolume(*m_pTone, value); break;
        }
        m_pMemory[address] = value;
    }

    int PortRead(int port) override {
        // The Z80 puts 16 bits on the bus for a port access. Dropping the upper eight keeps the
        // index within 0 to 255.
        port &= 0xFF;
        return port == 0x00 ? m_nCommand : m_pPorts[port];
    }

    void PortWrite(int port, int value) override {
        port &= 0xFF;
        if (port == kCtcToneChannel)
            WriteToneChannel(m_pPorts[port], value);
        m_pPorts[port] = value;
    }

    // Control word 17 announces a time constant, and 13 and 37 halt the channel.
    void WriteToneChannel(int previous, int value) {
        // Writing 17, 40, 13 sets the period to 0x40 at the second byte and to 0 at the third.
        // This test comes first, so a 13 straight after a 17 is a time constant and does not halt
        // the channel.
        if (previous == 0x17)
            TONE_SetPeriod(*m_pTone, value);
        else if (value == 0x13 || value == 0x37)
            TONE_SetPeriod(*m_pTone, 0);
    }

    Chips<SN76496Chip> m_pPsg;
    Chips<ToneChip> m_pTone;
    int m_nCommand = 0;
};

template BoardMaker MakeBoard<CBoardSenjyo>;

} // namespace vorna
