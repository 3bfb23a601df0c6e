/*
 * Runs the sound programs of two Raizing titles and plays the part of their main CPU as well.
 * WriteCommand fills the mailbox in shared RAM and picks the sample bank that the code needs, as
 * the sound program does not do that itself. The program polls the mailbox through Read, whose
 * first look at the function byte gets a greeting instead. The YM2151 and the MSM6295 are reached
 * in the E0 page.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    // Without it the MSM6295 stays on bank 0 for every command.
    bool hasSecondBank;
    int opmVolume;
    int okiVolume;
    int highestCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {2001, "ma02rom2.bin", "ma02rom6.bin", true,  640,  864,  0x1FF, "疾風魔法大作戦(SHIPPU MAHOU DAISAKUSEN) (c)RAIZING"},
    {2002, "ma01-02.bin",  "ma01rom1.bin", false, 1152, 1117, 0xFF,  "魔法大作戦(MAHOU DAISAKUSEN) (c)RAIZING"},
};
// clang-format on

// The commands from 100 on are the first 256 again, with the other samples.
bool NeedsSecondBank(int code) {
    // 07 needs the other samples and 09 does not, while 109 does, like everything from 100 on.
    return InRange(code, 0x06, 0x08) || code == 0x0E || InRange(code, 0x60, 0x64) || code >= 0x100;
}

} // namespace

// The sound program polls a mailbox in shared RAM. It is the main CPU that switches the samples.
class CBoardShippuMahou final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kSampleRom = 0x10000;
    static constexpr int kMailboxCode = 0xC000;
    static constexpr int kMailboxFunction = 0xC001;
    // It lies above both titles' highest command, so no sound code can be taken for a stop.
    static constexpr int kStop = 0xFF00;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Page C0 is handled rather than plain RAM so that Read notices the first look at C001.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x130000,
                 {Rom(0x00, 0xBF), Handled(0xC0, 0xC0), Ram(0xC1, 0xDF), Handled(0xE0, 0xFF)});
        if (!LoadRoms({{title->programRom, 0}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'400'000, .volume = title->opmVolume});
        m_pOki = AddMSM6295({.clock = 1'025'828, .rom = kSampleRom, .volume = title->okiVolume, .lowPassHz = 10'000});
        // A bank is 256 KB here, so one register, number 0, switches all the samples at once.
        MSM6295_SetBankMode(*m_pOki, MSM6295_BANK_256K);
        m_bSecondBank = title->hasSecondBank;
        Describe({.title = title->text,
                  .comment = "stop -> start",
                  .cpus = "Z-80",
                  .chips = "YM2151 MSM6295",
                  .defaultCommand = 0x01,
                  .highestCommand = title->highestCommand,
                  .stopCode = kStop});
        return true;
    }

    void WriteCommand(int code) override {
        const bool stop = code >= kStop;
        // A stop leaves 00 at C000 and 01 at C001. A sound leaves its code and 00, so the function
        // byte is what tells a stop from command 0.
        m_pMemory[kMailboxCode] = stop ? 0 : code;
        m_pMemory[kMailboxFunction] = stop;
        // A stop leaves the bank as it was. For a sound the mask keeps nine bits, enough to tell
        // 105 from 05.
        if (!stop)
            MSM6295_SetBank(*m_pOki, 0, m_bSecondBank && NeedsSecondBank(code & 0x1FF));
    }

    int Read(int address) override {
        switch (address) {
        // It breaks to the read below rather than returning, so this very read already gives the
        // FE.
        case kMailboxFunction: GreetOnce(); break;
        case 0xE001: return m_pOpm->ReadStatus();
        case 0xE004: return MSM6295_ReadStatus(*m_pOki);
        }
        return m_pMemory[address];
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0xE000 ... 0xE001: return WriteFm(*m_pOpm, address, value);
        case 0xE004: return MSM6295_Write(*m_pOki, value);
        }
        m_pMemory[address] = value;
    }

    // After a reset the sound program waits for the main CPU's FE.
    void GreetOnce() {
        // This replaces whatever function was there, and FE stays until the next command or a
        // write by the program. The code at C000 is not touched.
        if (m_bFirstStatusRead)
            m_pMemory[kMailboxFunction] = 0xFE;
        m_bFirstStatusRead = false;
    }

    Chips<CFmOPM> m_pOpm;
    Chips<MSM6295Chip> m_pOki;
    bool m_bSecondBank = false;
    // It starts true and is cleared for good by the first read of C001, so the greeting is given
    // once per board object.
    bool m_bFirstStatusRead = true;
};

template BoardMaker MakeBoard<CBoardShippuMahou>;

} // namespace vorna
