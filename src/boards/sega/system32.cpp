/*
 * Prepares a Z80 sound board whose program finds its commands in memory, without an interrupt.
 * Init loads the ROMs of the chosen title and leaves a first command, 0x80, in the mailbox before
 * it adds the sound chips. Later commands take the same way through WriteCommand. PortWrite joins
 * two port registers into one bank number.
 */
#include "boards/sega/opn2c_board.h"

namespace vorna {

namespace {

struct Title {
    int id;
    int handshakeAddress; // a byte that every command clears; 0 for none
    int fmVolume;
    int pcmVolume;
    const char* text;
    const char* programRom;
    // A file may fill two slots: RAD MOBILE has epr13523.bin at offsets 0 and 0x100000.
    std::array<const char*, 3> sampleRoms;
    int sampleRomSize;
};

// clang-format off
constexpr Title kTitles[] = {
    {724,      0, 220, 490, "GOLDEN AXE II - THE REVENGE OF DEATH ADDER - (c)SEGA 1992",
     "epr14945.rom", {"mpr14944.rom", "mpr14942.rom", "mpr14943.rom"}, 0x100000},
    {732, 0xE010, 150, 700, "RAD MOBILE (c)SEGA 1991",
     "epr13527.bin", {"epr13523.bin", "epr13699.bin", "epr13523.bin"}, 0x80000},
};
// clang-format on

} // namespace

// The sound program polls for commands in the RAM that it shares with the main CPU. The bank has two registers.
class CBoardSystem32 final : public CBoardOpn2cRf5c68 {
public:
    using CBoardOpn2cRf5c68::CBoardOpn2cRf5c68;

private:
    static constexpr int kMailbox = 0xE000;
    static constexpr int kBankHighPort = 0xB0;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80(8'000'000, 0x490000);
        if (!LoadRoms({{title->programRom, kProgramRom}}) ||
            !LoadRomRun(title->sampleRoms, kSampleRom, title->sampleRomSize))
            return false;
        // Must precede WriteCommand, which reads it to decide whether there is a handshake byte to
        // clear.
        m_nHandshakeAddress = title->handshakeAddress;
        WriteCommand(0x80);
        AddSound(title->fmVolume, {.clock = 10'000'000, .volume = title->pcmVolume, .lowPassHz = 14'000});
        Describe({.title = title->text, .cpus = "Z-80", .chips = kChips, .defaultCommand = 0x81});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[kMailbox] = code;
        if (m_nHandshakeAddress != 0)
            m_pMemory[m_nHandshakeAddress] = 0;
    }

    void PortWrite(int port, int value) override {
        port &= 0xFF;
        m_pPorts[port] = value;
        if (port == kBankPort || port == kBankHighPort)
            SetBank(m_pPorts[kBankPort] + m_pPorts[kBankHighPort] * 64);
        else
            CBoardOpn2cRf5c68::PortWrite(port, value);
    }

    int m_nHandshakeAddress = 0;
};

template BoardMaker MakeBoard<CBoardSystem32>;

} // namespace vorna
