/*
 * Sets up the MSX machine for one cartridge out of a table and does the bank switching that its
 * sound driver asks for. Init picks the row and hands the driver's banks and addresses to the
 * machine. From then on Read and Write choose between the SCC and the cartridge, going by the bank
 * numbers that SelectBank stored last.
 */
#include "boards/msx/machine.h"

namespace vorna {

namespace {

// The driver's addresses hold only while its banks are in place. PENGUIN ADVENTURE starts at 86BA,
// which is in the third page, so that code is at offset 06BA of bank 14.
struct Title {
    int id;
    const char* cartridge;
    bool hasScc;
    MsxDriver driver;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {90,  "nemes2b.rom",  true,  {{ 0,  4,  5,  6}, 0x6000, 0x6530}, 0x30, "GRADIUS 2 ベータ版 (NEMESIS 2 beta) (c)KONAMI 1987?"},
    {91,  "nemesis2.rom", true,  {{ 0,  4,  5,  6}, 0x6480, 0x6934}, 0x29, "GRADIUS 2 (NEMESIS 2) (c)KONAMI 1987"},
    {92,  "f1spirit.rom", true,  {{ 0, 13, 14, 15}, 0x6000, 0x6422}, 0x33, "F1-SPIRIT (c)KONAMI 1987"},
    {93,  "parodius.rom", true,  {{ 0,  4,  5,  6}, 0x6003, 0x6006}, 0x30, "PARODIUS (c)KONAMI 1988"},
    {94,  "salamand.rom", true,  {{ 0,  4,  5,  6}, 0x6472, 0x6978}, 0x19, "沙羅曼蛇 (SALAMANDER) (c)KONAMI 1987"},
    {95,  "valley2.rom",  true,  {{ 0,  4,  5,  6}, 0x6003, 0x6006}, 0x03, "王家の谷 エルギ－ザの封印 (KING'S VALLEY 2) (c)KONAMI 1988"},
    {96,  "nemesis3.rom", true,  {{ 0, 10, 11, 12}, 0x6003, 0x6006}, 0x04, "ゴーファーの野望 EPISODE II (NEMESIS 3) (c)KONAMI 1989"},
    {97,  "contra.rom",   true,  {{ 0,  4,  5,  6}, 0x6003, 0x6006}, 0x02, "魂斗羅 (CONTRA) (c)KONAMI 1989"},
    {98,  "mgear2.rom",   true,  {{16, 17, 18, 19}, 0x4003, 0x4006}, 0x6A, "METAL GEAR 2 (c)KONAMI 1990"},
    {99,  "gpena2.rom",   true,  {{ 0, 13, 14, 15}, 0x6003, 0x6006}, 0x26, "激突ペナントレース2 (PENNANT RACE 2) (c)KONAMI 1989"},
    {100, "spmanbow.rom", true,  {{ 0, 28, 29, 30}, 0x6003, 0x6006}, 0x39, "SPACE MANBOW (c)KONAMI 1990"},
    {101, "quarth.rom",   true,  {{ 4,  5,  6,  7}, 0x4003, 0x4006}, 0x03, "QUARTH (c)KONAMI 1990"},
    {102, "penguin.rom",  false, {{ 0,  1, 14, 15}, 0x86BA, 0x8082}, 0x3A, "夢大陸アドベンチャー (PENGUIN ADVENTURE) (c)KONAMI 1986"},
    {103, "vkiller.rom",  false, {{ 0,  1, 14, 15}, 0x50A6, 0x8964}, 0x80, "悪魔城ドラキュラ (VAMPIRE KILLER) (c)KONAMI 1986"},
    {105, "galious.rom",  false, {{ 0, 13, 14, 15}, 0x4E34, 0x6004}, 0x86, "ガリウスの迷宮 魔城伝説 2 (THE MAZE OF GALIOUS) (c)KONAMI 1987"},
    {106, "goemon.rom",   false, {{ 0, 10, 11, 12}, 0x4FE4, 0x6000}, 0x80, "がんばれゴエモン！からくり道中 (GOEMON) (c)KONAMI 1987"},
    {107, "kingkng2.rom", false, {{ 0,  4,  5,  6}, 0x603F, 0x6228}, 0x00, "甦る伝説 キングコング２ (KING KONG2) (c)KONAMI 1987"},
    {108, "hinotori.rom", false, {{ 0,  1, 14, 15}, 0x9400, 0x9497}, 0x37, "火の鳥～鳳凰編～ (FIRE BIRD) (c)KONAMI 1987"},
    {111, "gpena1.rom",   true,  {{ 0,  4,  5,  6}, 0x6006, 0x6009}, 0x2D, "激突ペナントレース (PENNANT RACE) (c)KONAMI 1988"},
    {113, "shalom.rom",   false, {{ 0, 29, 30, 31}, 0x6000, 0x6449}, 0x08, "シャロム 魔城伝説完結編 (SHALOM) (c)KONAMI 1987"},
    {115, "mgearj.rom",   false, {{ 0,  4,  5,  6}, 0x67FD, 0x6000}, 0x29, "METAL GEAR (c)KONAMI 1987"},
};
// clang-format on

} // namespace

// Konami's ROM cartridges. Where there is an SCC, it is the mapper too.
class CBoardMsx final : public CBoardMsxMachine {
public:
    using CBoardMsxMachine::CBoardMsxMachine;

private:
    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title || !SetUpMachine(title->cartridge, title->hasScc ? kSccMapper : kPlainMapper, title->driver))
            return false;
        // For the other cartridges m_pScc stays empty, and Read and Write then treat 9800 to 98FF
        // like the rest of the page.
        if (title->hasScc)
            AddScc(false, 400);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = title->hasScc ? "AY3-8910A SCC" : "AY3-8910A",
                  .defaultCommand = title->defaultCommand});
        return true;
    }

    int Read(int address) override {
        return m_pScc && IsSccRegister(address) ? SCC_Read(*m_pScc, address & 0xFF) : CartridgeByte(address);
    }

    // The SCC is tested first, so while its registers are up a write to them cannot switch a bank.
    // A write that fits neither case is dropped, as the cartridge is ROM.
    void Write(int address, int value) override {
        if (m_pScc && IsSccRegister(address))
            SCC_Write(*m_pScc, address & 0xFF, value);
        else if (IsBankRegister(address))
            SelectBank(PageOf(address), value);
    }

    // Bringing up the SCC leaves the rest of its page as it was.
    void SelectBank(int page, int bank) {
        // The number is kept as written because IsSccRegister compares it, while MovePage reduces
        // it to 0 to 63. If the third page shows bank 5 and 3F is written, 9800 to 98FF become the
        // SCC and 9900 still reads from bank 5. Writing 5 again hides the SCC.
        m_nBank[page] = bank;
        if (page != 2 || bank < kSccBank)
            MovePage(page, bank);
    }
};

template BoardMaker MakeBoard<CBoardMsx>;

} // namespace vorna
