#include "boards/msx/machine.h"

namespace vorna {

namespace {

constexpr int kPsgClock = 1'789'772; // also the SCC's
constexpr int kWorkRam = 0xC000;

// The two bytes of the BIOS that a command patches.
constexpr int kCommandHook = 0x0100;
constexpr int kSongNumber = 0x021A;

constexpr int kNop = 0x00;

} // namespace

bool CBoardMsxMachine::SetUpMachine(const char* cartridge, Mapper mapper, const MsxDriver& driver) {
    // The BIOS patches itself, so its pages take writes.
    SetUpCpu(m_pHost->AddCpuZ80(3'579'545), kCartridge + kBanks * kBankSize,
             {Ram(0x00, 0x3F), Handled(0x40, 0xBF), Ram(0xC0, 0xFF)});
    std::ranges::fill(m_pMemory.From(kCartridge), 0xFF);
    if (!LoadRoms({{cartridge, kCartridge}}))
        return false;
    m_mapper = mapper;
    WriteBios(driver);
    AddIrqTimer(1660);
    m_pHost->SetTiming(10, 10);
    m_pPsg = AddAY8910({.clock = kPsgClock, .volume = 300});
    return true;
}

void CBoardMsxMachine::AddScc(bool plus, int volume) {
    m_pScc = Connect(m_pHost->AddSCC(1, kPsgClock, plus), {.volume = volume, .lowPassHz = 14'000});
}

// ---- The BIOS ----

void CBoardMsxMachine::Poke(int address, std::initializer_list<int> bytes) {
    for (const int byte : bytes)
        m_pMemory[address++] = byte;
}

// What lies between the pieces is NOPs.
// clang-format off
void CBoardMsxMachine::WriteBios(const MsxDriver& driver) {
    // Reset
    Poke(0x0000, {0xED, 0x56, 0x31, 0x00, 0x00});               // im 1 / ld sp,0
    WriteBankSelects(0x0005, driver);
    Poke(0x0019, {0xFB, 0x18, 0xFD});                           // idle: ei / jr idle

    // The interrupt. It starts with the command hook, which is RST 28h while a command waits.
    Poke(0x0038, {0xF3, 0xCD, 0x00, 0x01, 0xFB, 0xED, 0x4D});   // di / call $0100 / ei / reti
    WriteBankSelects(0x0101, driver);
    Poke(0x0115, {0xCD, driver.play, driver.play >> 8, 0xC9});  // call play / ret

    // RST 28h
    Poke(0x0028, {0xCD, 0x00, 0x02});                           // call $0200
    Poke(kCommandReturn, {0xED, 0x4D});                         // reti
    WriteBankSelects(0x0200, driver);
    Poke(0x0214, {0x3E, kNop, 0x32, 0x00, 0x01});               // ld a,nop / ld (hook),a
    Poke(0x0219, {0x3E, 0x00});                                 // ld a,song
    Poke(0x021B, {0xCD, driver.start, driver.start >> 8, 0xC9});// call start / ret

    // WRTPSG writes E to the PSG's register A.
    Poke(0x0093, {0xC3, 0x02, 0x11});                           // jp $1102
    Poke(0x1102, {0xF3, 0xD3, 0xA0, 0xF5, 0x7B});               // di / out ($A0),a / push af / ld a,e
    Poke(0x1107, {0xD3, 0xA1, 0xFB, 0xF1, 0xC9});               // out ($A1),a / ei / pop af / ret

    // RDPSG reads register A.
    Poke(0x0096, {0xC3, 0x0E, 0x11});                           // jp $110E
    Poke(0x110E, {0xD3, 0xA0, 0xDB, 0xA2, 0xC9});               // out ($A0),a / in a,($A2) / ret
}
// clang-format on

// Five bytes for each page: ld a,bank / ld (register),a
void CBoardMsxMachine::WriteBankSelects(int address, const MsxDriver& driver) {
    for (int page = 0; page < std::ssize(driver.banks); ++page) {
        const int bankRegister = (m_mapper == kSccMapper ? 0x5000 : 0x4000) + page * kBankSize;
        if (IsBankRegister(bankRegister))
            Poke(address + 5 * page, {0x3E, driver.banks[page], 0x32, 0x00, bankRegister >> 8});
    }
}

void CBoardMsxMachine::WriteCommand(int code) {
    m_pMemory[kSongNumber] = code;
    m_pMemory[kCommandHook] = kRst28;
}

// The drivers have no stop code in common, so the machine is reset.
void CBoardMsxMachine::Stop() {
    std::ranges::fill(m_pMemory.Slice(kWorkRam, 0x10000 - kWorkRam), 0);
    m_pHost->ResetCpus();
    AY8910_Reset(*m_pPsg);
    if (m_pScc)
        SCC_Reset(*m_pScc);
    m_pMemory[kSongNumber] = 0;
    m_pMemory[kCommandHook] = kNop;
}

// ---- The bus ----

bool CBoardMsxMachine::IsBankRegister(int address) const {
    if (m_mapper == kSccMapper)
        return Bit(address, 12) && !Bit(address, 11);
    return address >= 0x6000 && !Bit(address, 12);
}

int CBoardMsxMachine::PortRead(int port) {
    port &= 0xFF;
    return port == 0xA2 ? AY8910_ReadData(*m_pPsg) : m_pPorts[port];
}

void CBoardMsxMachine::PortWrite(int port, int value) {
    port &= 0xFF;
    if (InRange(port, 0xA0, 0xA1))
        WriteAy(*m_pPsg, port, value);
    m_pPorts[port] = value;
}

} // namespace vorna
