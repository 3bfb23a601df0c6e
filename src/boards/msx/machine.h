#pragma once

#include "boards/frame.h"

namespace vorna {

// Where a cartridge keeps its sound driver.
struct MsxDriver {
    std::array<u8, 4> banks; // for 4000, 6000, 8000 and A000
    int start;               // starts the song whose number is in A
    int play;                // is called at every interrupt
};

// Just enough of an MSX to run a cartridge's sound driver: the Z80, the PSG, the 60 Hz interrupt, and a small program
// of our own in place of the BIOS. The cartridge shows four pages of 8 KB from 4000 to BFFF.
class CBoardMsxMachine : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    // Konami's mappers differ in where their bank registers are. The plain one has none for the first page.
    enum Mapper { kPlainMapper, kSccMapper };

    // The last instructions of the routine that hands a command to the driver.
    static constexpr int kCommandReturn = 0x002C;

    bool SetUpMachine(const char* cartridge, Mapper mapper, const MsxDriver& driver);
    void AddScc(bool plus, int volume);
    void Poke(int address, std::initializer_list<int> bytes);

    void WriteCommand(int code) override;

    static int PageOf(int address) { return (address >> 13) - 2; }
    bool IsBankRegister(int address) const;

    // Bank 63 for the third page brings up the SCC's registers.
    static constexpr int kSccBank = 0x3F;
    bool IsSccRegister(int address) const { return InRange(address, 0x9800, 0x98FF) && m_nBank[2] >= kSccBank; }

    void MovePage(int page, int bank) { m_nPageBank[page] = bank % kBanks; }
    u8& CartridgeByte(int address) {
        return m_pMemory[kCartridge + m_nPageBank[PageOf(address)] * kBankSize + address % kBankSize];
    }

    std::array<int, 4> m_nBank{}; // the bank registers, as they were written
    Chips<SccChip> m_pScc;

private:
    static constexpr int kCartridge = 0x10000;
    static constexpr int kBankSize = 0x2000;
    static constexpr int kBanks = 64;

    void WriteBios(const MsxDriver& driver);
    void WriteBankSelects(int address, const MsxDriver& driver);

    void Stop() override;
    int PortRead(int port) override;
    void PortWrite(int port, int value) override;

    Mapper m_mapper = kPlainMapper;
    std::array<int, 4> m_nPageBank{}; // the banks that the pages show
    Chips<AY8910Chip> m_pPsg;
};

} // namespace vorna
