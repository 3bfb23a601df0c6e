#include "boards/tecmo/tehkan_sports.h"

namespace vorna {

namespace {

constexpr int kLatch = 0xC000;
constexpr int kSampleRom = 0x10000;

} // namespace

bool CBoardTehkanSports::Build(const Setup& setup) {
    SetUpCpu(m_pHost->AddCpuZ80(setup.cpuClock), 0x30000,
             {Rom(0x00, 0x3F), Ram(0x40, 0x47), Handled(0x80, 0x80), Handled(0xC0, 0xC0)});
    std::ranges::fill(m_pMemory.From(0), setup.blank);
    if (!LoadRoms({{setup.programRom, 0}, {setup.sampleRom, kSampleRom}}))
        return false;
    m_pPsg = AddAY8910({.count = 2, .clock = 1'500'000, .volume = setup.psgVolume});
    m_pMsm = AddMSM5205({.clock = 384'000, .volume = setup.msmVolume, .lowPassHz = 4'000});
    AddIrqTimer(1660);
    Describe({.title = setup.title,
              .cpus = "Z-80",
              .chips = "YM2149x2 MSM5205",
              .defaultCommand = setup.defaultCommand,
              .stopCode = 0xF2});
    return true;
}

void CBoardTehkanSports::WriteCommand(int code) {
    LatchAndInterrupt(kLatch, code, IRQKIND_NMI);
}

void CBoardTehkanSports::Write(int address, int value) {
    switch (address) {
    case 0x8000: PlaySample(); break;
    case kLatch: return; // the answer to the main CPU
    }
    m_pMemory[address] = value;
}

// No register holds the end of a sample, so it is taken from the program's own variable.
void CBoardTehkanSports::PlaySample() {
    m_sample.end = m_pMemory[0x4087] << 8 | m_pMemory[0x4086];
    MSM5205_SetVolume(*m_pMsm, 15);
    m_sample.Play(*m_pMsm, m_pMemory.From(kSampleRom));
}

int CBoardTehkanSports::PortRead(int port) {
    switch (port &= 0xFF) {
    case 0x00:
    case 0x02: return AY8910_ReadData(m_pPsg[Bit(port, 1)]);
    default: return m_pPorts[port];
    }
}

void CBoardTehkanSports::PortWrite(int port, int value) {
    switch (port &= 0xFF) {
    case 0x00:
    case 0x02: return AY8910_WriteData(m_pPsg[Bit(port, 1)], value);
    case 0x01:
    case 0x03: return AY8910_SelectReg(m_pPsg[Bit(port, 1)], value);
    }
    m_pPorts[port] = value;
}

// On either PSG port A is the low byte and port B the high one: of the start when written, of the position when read.
int CBoardTehkanSports::ChipEvent(int, const Event& event) {
    if (event.code != CHIP_EVENT_AY_PORT)
        return 0;
    const int shift = event.port == PORT_A ? 0 : 8;
    if (event.direction == PORT_READ)
        return Bits(MSM5205_GetPosition(*m_pMsm), shift, 8);
    m_sample.start = (m_sample.start & ~(0xFF << shift)) | event.value << shift;
    return 0;
}

} // namespace vorna
