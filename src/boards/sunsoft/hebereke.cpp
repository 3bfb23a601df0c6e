/*
 * Plays the sound of two games on a Z80 that drives an FM chip and an ADPCM chip through ports.
 * Init picks the row in kTitles, loads both ROMs, adds the chips and sets a first sample bank. For
 * each command WriteCommand then chooses the bank from the code and passes the code to the program
 * on port C0.
 */
#include "boards/frame.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {2050, "hbp_ic34.rom", "hbp_ic53.rom", "へべれけのポプーン (HEBEREKE NO POPOON) (c)SUN SOFT"},
    {1700, "br-ic34.rom",  "br-ic53.rom",  "ぶろっけん (c)KID / VISCO 1996"},
};
// clang-format on

constexpr int kBrokken = 1700;

} // namespace

// A YM3438, whose timers raise NMI, and an MSM6295 whose bank the main CPU switches to suit each command.
class CBoardHebereke final : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

private:
    static constexpr int kProgramRom = 0x10000;
    static constexpr int kSampleRom = 0x30000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // The program is kept at 0x10000 in the image but appears to the Z80 from 0000. It has
        // 0x20000 bytes before the samples begin at 0x30000, and they have the remaining 0x80000.
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0xB0000, {Rom(0x00, 0xF7, kProgramRom), Ram(0xF8, 0xFF)});
        if (!LoadRoms({{title->programRom, kProgramRom}, {title->sampleRom, kSampleRom}}))
            return false;
        m_pOpn2c = Connect(m_pHost->AddYM3438(1, 8'000'000, 0), {.volume = 220});
        WireFmIrq(IRQKIND_NMI);
        m_pOki = AddMSM6295({.clock = 1'000'000, .rom = kSampleRom, .volume = 950, .lowPassHz = 12'000});
        // Brokken switches only the upper 128 KB of the chip's 256 KB sample space, so its lower
        // half stays put. The other game switches all 256 KB at once.
        MSM6295_SetBankMode(*m_pOki, m_nBoardId == kBrokken ? MSM6295_BANK_UPPER_128K : MSM6295_BANK_256K);
        MSM6295_SetBank(*m_pOki, 0, SampleBankOf(0));
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "YM3438 MSM6295",
                  .defaultCommand = 0x02,
                  .stopCode = 0x01});
        return true;
    }

    // The bank is set before the interrupt, or the program could start a sample from the previous
    // command's bank. The interrupt supplies an RST 38 instruction, which calls the handler at
    // 0038.
    void WriteCommand(int code) override {
        MSM6295_SetBank(*m_pOki, 0, SampleBankOf(code));
        PortAndInterrupt(0xC0, code, IRQKIND_DATA, kRst38);
    }

    // For Brokken, A3 to BC and BD to D6 are two runs of 26 codes, so BC gives bank 1 and BD bank
    // 2. In the other game 7F gives bank 1 and 80 gives bank 0.
    int SampleBankOf(int code) const {
        if (m_nBoardId != kBrokken)
            return code < 0x80 ? 1 : 0;
        switch (code) {
        case 0xA3 ... 0xBC: return 1;
        case 0xBD ... 0xD6: return 2;
        default: return 0;
        }
    }

    int PortRead(int port) override {
        switch (port &= 0xFF) {
        case 0x00: return m_pOpn2c->ReadStatus();
        case 0x80: return MSM6295_ReadStatus(*m_pOki);
        default: return m_pPorts[port];
        }
    }

    void PortWrite(int port, int value) override {
        switch (port &= 0xFF) {
        case 0x00 ... 0x03: return WriteFmBanks(*m_pOpn2c, port, value);
        case 0x80: return MSM6295_Write(*m_pOki, value);
        }
        m_pPorts[port] = value;
    }

    Chips<CFmOPN2C> m_pOpn2c;
    Chips<MSM6295Chip> m_pOki;
};

template BoardMaker MakeBoard<CBoardHebereke>;

} // namespace vorna
