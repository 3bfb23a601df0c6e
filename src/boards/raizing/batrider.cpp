/*
 * Runs the BATRIDER sound program on the banked Z80 design. WriteCommand turns a code into a
 * function and a parameter, puts them on two ports and raises an NMI, upon which the program
 * fetches them. The program reaches the YM2151, both MSM6295 and all the bank registers through
 * PortRead and PortWrite.
 */
#include "boards/raizing/banked.h"

namespace vorna {

// Two MSM6295 on different clocks, and everything on ports. A command is a function at port 48 and its parameter at 4A.
class CBoardBatrider final : public CBoardRaizingBanked {
public:
    using CBoardRaizingBanked::CBoardRaizingBanked;

private:
    static constexpr int kSampleRom = 0x90000;
    // Each chip has 0x100000 bytes, the 16 banks of 64 KB that a nibble can select.
    static constexpr int kSecondSampleRom = 0x190000;

    // The high bytes of the codes that are no sound.
    static constexpr int kStartUp = 0x55;
    static constexpr int kStop = 0x99;

    bool Init() override {
        SetUpZ80(0x290000);
        // This must come before the load, which then overwrites the part that the ROMs cover. What
        // they leave uncovered plays as silence.
        std::ranges::fill(m_pMemory.From(kSampleRom), kAdpcmSilence);
        if (!LoadRoms(
                {{"snd_u077.bin", kProgramRom}, {"rom5u829.bin", kSampleRom}, {"rom6u827.bin", kSecondSampleRom}}))
            return false;
        // As a code this is 5500, which WriteCommand turns into function 55 with parameter 0.
        QueueStartUp({kStartUp << 8});
        m_pOpm = AddOpm({.clock = 4'000'000, .volume = 550});
        m_pOki[0] = AddOki({.clock = 4'000'000, .rom = kSampleRom, .volume = 780, .lowPassHz = 12'000}, 0);
        m_pOki[1] = AddOki({.clock = 3'200'000, .rom = kSecondSampleRom, .volume = 780, .lowPassHz = 12'000}, 0);
        Describe({.title = "ARMED POLICE BATRIDER (c)RAIZING 1998",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295x2",
                  .defaultCommand = 0x01,
                  .stopCode = kStop << 8});
        return true;
    }

    void WriteCommand(int code) override {
        // The high byte decides: 9900 asks for function 01 with parameter 0, and 0001 for function
        // 00 with parameter 1.
        switch (code >> 8) {
        case kStartUp: return Request(0x55, 0);
        case kStop: return Request(0x01, 0);
        default: return Request(0x00, code);
        }
    }

    void Request(int function, int parameter) {
        // The function has to be in place before the next line raises the NMI, or the program
        // could pair the new parameter with the old function.
        m_pPorts[0x48] = function;
        PortAndInterrupt(0x4A, parameter, IRQKIND_NMI);
    }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x81: return m_pOpm->ReadStatus();
        case 0x82: return MSM6295_ReadStatus(*m_pOki[0]);
        case 0x84: return MSM6295_ReadStatus(*m_pOki[1]);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x80 ... 0x81: WriteFm(*m_pOpm, port, value); break;
        case 0x82: MSM6295_Write(*m_pOki[0], value); break;
        case 0x84: MSM6295_Write(*m_pOki[1], value); break;
        case 0x88: SetBank(value & 0x0F); break;
        // The second argument is the first of two registers. A value of 32 written to C0 puts bank
        // 2 in register 0 and bank 3 in register 1, and C2 does the same for registers 2 and 3.
        case 0xC0: SelectSampleBanks(*m_pOki[0], 0, value); break;
        case 0xC2: SelectSampleBanks(*m_pOki[0], 2, value); break;
        case 0xC4: SelectSampleBanks(*m_pOki[1], 0, value); break;
        case 0xC6: SelectSampleBanks(*m_pOki[1], 2, value); break;
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPM> m_pOpm;
    std::array<Chips<MSM6295Chip>, 2> m_pOki; // a slot each, as their clocks differ
};

template BoardMaker MakeBoard<CBoardBatrider>;

} // namespace vorna
