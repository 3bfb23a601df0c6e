#include "boards/msx/machine.h"

namespace vorna {

// The GAME COLLECTION runs from the RAM of Konami's sound cartridge, whose SCC+ can also pass for an SCC.
class CBoardMsxGameCollection final : public CBoardMsxMachine {
public:
    using CBoardMsxMachine::CBoardMsxMachine;

private:
    static constexpr int kSccPlusMode = 0x20;
    static constexpr std::array kWriteEnable = {0x01, 0x02, 0x04, 0x10}; // in the mode, for each page

    bool Init() override {
        if (!SetUpMachine("gc_twinb.sck", kSccMapper, {.banks = {1, 2, 3, 4}, .start = 0x4003, .play = 0x4006}))
            return false;
        Poke(kCommandReturn, {0xF3, 0xC9}); // di / ret
        AddScc(true, 380);
        Describe({.title = "TWINBEE (GAME COLLECTION Ver) (c)KONAMI",
                  .cpus = "Z-80",
                  .chips = "AY3-8910A SCC+",
                  .defaultCommand = 0x16});
        return true;
    }

    void WriteCommand(int code) override {
        CBoardMsxMachine::WriteCommand(code);
        m_pMemory[0xE002] = 0xFF;
    }

    int Read(int address) override {
        if (ShowsScc(address))
            return SCC_Read(*m_pScc, address & 0xFF);
        if (ShowsSccPlus(address))
            return SCCPLUS_Read(*m_pScc, address & 0xFF);
        return CartridgeByte(address);
    }

    void Write(int address, int value) override {
        if (ShowsScc(address))
            SCC_Write(*m_pScc, address & 0xFF, value);
        else if (ShowsSccPlus(address))
            SCCPLUS_Write(*m_pScc, address & 0xFF, value);
        else if (address >= 0xBFFE)
            m_nSccMode = value;
        else if (m_nSccMode & kWriteEnable[PageOf(address)])
            CartridgeByte(address) = value;
        else if (IsBankRegister(address))
            SelectBank(PageOf(address), value);
    }

    bool ShowsScc(int address) const { return !(m_nSccMode & kSccPlusMode) && IsSccRegister(address); }

    bool ShowsSccPlus(int address) const {
        return (m_nSccMode & kSccPlusMode) && InRange(address, 0xB800, 0xB8FF) && Bit(m_nBank[3], 7);
    }

    // The last page follows only the sixteen banks of RAM, so it stays when the SCC+ is brought up.
    void SelectBank(int page, int bank) {
        m_nBank[page] = bank;
        if (page != 3 || bank < 16)
            MovePage(page, bank);
    }

    int m_nSccMode = kSccPlusMode;
};

template BoardMaker MakeBoard<CBoardMsxGameCollection>;

} // namespace vorna
