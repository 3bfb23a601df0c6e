/*
 * Supplies the CPU, the chips and the port decoding that the Irem boards with a DAC share. Each
 * DAC tick raises an NMI through ChipEvent; the program then reads a byte at port 0x84 and writes
 * it to port 0x82, and that write moves the sample counter on.
 */
#include "boards/irem/opm_dac.h"

namespace vorna {

void CBoardIremOpmDac::SetUpZ80() {
    SetUpCpu(m_pHost->AddCpuZ80(4'000'000), kSampleRom + kSampleSize, {Ram(0x00, 0xFF)});
}

void CBoardIremOpmDac::AddSound(int fmVolume) {
    m_pOpm = AddOpm({.clock = 3'579'545, .volume = fmVolume});
    WireFmIrq(IRQKIND_DATA, kRst28);
    m_pDac = Connect(m_pHost->AddDAC(1, 1, 8'600), {.volume = 368, .lowPassHz = 6'000});
}

int CBoardIremOpmDac::PortRead(int port) {
    switch (port &= 0xFF) {
    case 0x01: return m_pOpm->ReadStatus();
    case 0x84: return SampleByte();
    default: return m_pPorts[port];
    }
}

void CBoardIremOpmDac::PortWrite(int port, int value) {
    switch (port &= 0xFF) {
    case 0x00 ... 0x01: return WriteFm(*m_pOpm, port, value);
    case 0x80: SetSampleLatchLow(value); break;
    // The low half must be written first, since this write sets the counter: 0x34, then 0x12, with
    // a unit of 32 gives 0x24680.
    case 0x81: m_nSamplePointer = (value << 8 | m_nSampleLatchLow) * m_nSampleUnit; break;
    case 0x82: WriteDac(value); break;
    }
    m_pPorts[port] = value;
}

// A zero ends a sample, and the DAC then rests at its midpoint.
void CBoardIremOpmDac::WriteDac(int value) {
    if (m_nSamplePointer < kSampleSize)
        ++m_nSamplePointer;
    // The counter has already moved, so the zero is looked for in the byte after the one just
    // played.
    DAC_WriteUnsigned8(*m_pDac, 0, SampleByte() ? value : 0x80);
}

int CBoardIremOpmDac::ChipEvent(int chip, const Event& event) {
    if (event.code == CHIP_EVENT_DAC_TICK && m_bNmiEnable)
        Interrupt(IRQKIND_NMI);
    // FM interrupts are raised in the base class, so every event has to be passed on.
    return CBoardFrame::ChipEvent(chip, event);
}

} // namespace vorna
