#include "boards/capcom/q_sound.h"

namespace vorna {

namespace {

enum Protocol {
    kWord,     // the code, low byte first
    kPrefixed, // a byte that says "play", then the code; two zeros stop
};

struct Title {
    int id;
    std::array<const char*, 2> programRoms;
    const char* sampleRom;
    Protocol protocol;
    int defaultCommand;
    int stopCode; // also sent at start-up
    int volume;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    {290, {"sfe-02", "sfe-03"}, "sfe-01m",     kWord,     0, 0xFF,   1800,
     "STREET FIGHTER EX (c)ARIKA/CAPCOM 1997"},
    {291, {"ex2-02"},           "ex2-01m",     kPrefixed, 0, 0xFFFF, 640,
     "STREET FIGHTER EX 2 (c)ARIKA/CAPCOM 1998"},
    {292, {"jst-02", "jst-03"}, "jst-01m",     kWord,     2, 0xFF,   1800,
     "私立ジャスティス学園 (RIVAL SCHOOL) (c)CAPCOM 1997"},
    {293, {"ate02.bin"},        "ate-01m.bin", kPrefixed, 9, 0xFFFF, 960,
     "TETRIS THE GRAND MASTER (c)ARIKA 1997"},
};
// clang-format on

} // namespace

// A command comes through port 0 as two bytes, one with each timer tick and each with an NMI.
class CBoardStreetFighterEx final : public CBoardCapcomQSound {
public:
    using CBoardCapcomQSound::CBoardCapcomQSound;

private:
    static constexpr int kPlayPrefix = 4;
    static constexpr int kCommandFlag = 0xF008; // in the program's work RAM

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpZ80(0xCF);
        if (!LoadRomRun(title->programRoms, kProgramRom, kProgramRomSize) ||
            !LoadRoms({{title->sampleRom, kSampleRom}}))
            return false;
        m_protocol = title->protocol;
        m_pHost->SetCommandSpacing(160);
        QueueStartUp({title->stopCode});
        AddQSound(title->volume * 8 / 10);
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = "Q-SOUND",
                  .defaultCommand = title->defaultCommand,
                  .stopCode = title->stopCode});
        return true;
    }

    void WriteCommand(int code) override {
        m_nPendingBytes = 2;
        if (m_protocol == kPrefixed) {
            m_nPendingValue = code < 0x100 ? (code & 0xFF) << 8 | kPlayPrefix : 0;
        } else {
            m_nPendingValue = code;
            m_pMemory[kCommandFlag] = 0xFF;
        }
    }

    void TimerEvent(int id) override {
        CBoardCapcomQSound::TimerEvent(id);
        if (m_nPendingBytes == 0)
            return;
        --m_nPendingBytes;
        PortAndInterrupt(0, m_nPendingValue, IRQKIND_NMI);
        m_nPendingValue >>= 8;
    }

    Protocol m_protocol = kWord;
    int m_nPendingValue = 0; // the lowest byte goes first
    int m_nPendingBytes = 0;
};

template BoardMaker MakeBoard<CBoardStreetFighterEx>;

} // namespace vorna
