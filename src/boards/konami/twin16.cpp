/*
 * Runs five titles on a Z-80 with a YM2151, a 007232 and a uPD7759, plus a mu-law player where the
 * title has a tune ROM. Init fills memory, loads the ROMs and then adds the chips. Write turns
 * single bits into control of the speech and tune players, and Read lets the program see when
 * speech is idle.
 */
#include "boards/konami/opm_007232.h"

namespace vorna {

namespace {

struct Title {
    int id;
    const char* programRom;
    const char* sampleRom;
    // Null for M.I.A., which has no speech ROM. The next name is null for each title but TMNT.
    const char* speechRom;
    const char* tuneRom;
    int opmVolume;
    int pcmVolume;
    int defaultCommand;
    const char* text;
};

// clang-format off
constexpr Title kTitles[] = {
    { 7, "dw-m03.rom",  "dw-ic5a.rom", "dw-ic7c.rom", nullptr,   6144, 480, 0x80, "DEVIL WORLDS(魔獣の王国) (c)Konami"},
    { 8, "vulcan.g03",  "vulcan.f01",  "vulcan.f02",  nullptr,   6900, 540, 0x50, "VULCAN VENTURE(GRADIUS II) (c)Konami"},
    { 9, "963-e20",     "963-a26",     "963-a27",     "963-a25", 2560, 270, 0x60, "TMNT (c)Konami"},
    {10, "final_r.g03", "final_r.f01", "final_r.f02", nullptr,   4096, 230, 0x60, "FINAL ROUND(HARD PUNCHER) (c)Konami"},
    {12, "mia.e03",     "mia.e01",     nullptr,       nullptr,   3072, 256, 0x7F, "M.I.A.(MISSING IN ACTION) (c)Konami"},
};
// clang-format on

} // namespace

// A uPD7759 beside a 007232 that is not banked. TMNT adds a player for its title tune.
class CBoardTwin16 final : public CBoardPlain007232 {
public:
    using CBoardPlain007232::CBoardPlain007232;

private:
    static constexpr int kSpeechRom = 0x30000;
    static constexpr int kTuneRom = 0x50000;
    static constexpr int kTuneWords = 0x40000;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        SetUpCpu(m_pHost->AddCpuZ80(4'000'000), 0x150000, {Rom(0x00, 0x7F), Ram(0x80, 0x87), Handled(0x90, 0xFF)});
        // This has to come before the ROMs are loaded, or it would wipe them. Space that no ROM
        // covers then holds FF, and so does RAM at the start.
        std::ranges::fill(m_pMemory.From(0), 0xFF);
        if (!LoadRoms({{title->programRom, 0},
                       {title->sampleRom, kSampleRom},
                       {title->speechRom, kSpeechRom},
                       {title->tuneRom, kTuneRom}}))
            return false;
        m_pOpm = AddOpm({.clock = 3'579'545, .volume = title->opmVolume});
        m_pPcm = AddK007232({.clock = kPcmClock, .rom = kSampleRom, .volume = title->pcmVolume, .lowPassHz = 12'000});
        m_pUpd = AddUPD7759({.clock = 640'000, .rom = kSpeechRom, .volume = 120, .lowPassHz = 8'000});
        if (title->tuneRom)
            m_pTune =
                Connect(m_pHost->AddMuLawPcm(1, 20'000, m_pMemory.From(kTuneRom)), {.volume = 200, .lowPassHz = 9'000});
        Describe({.title = title->text,
                  .cpus = "Z-80",
                  .chips = m_pTune ? "YM2151 007232 uPD7759 Mu-LawPCM" : "YM2151 007232 uPD7759",
                  .defaultCommand = title->defaultCommand});
        return true;
    }

    int Read(int address) override {
        return address == 0xF000 ? UPD7759_IsIdle(*m_pUpd) : CBoardPlain007232::Read(address);
    }

    void Write(int address, int value) override {
        switch (address) {
        case 0x9000:
            // Bit 2 plays the tune from its beginning and a clear bit stops it. Bit 0 drives the
            // speech chip's reset pin whether or not there is a tune: 05 plays with the pin high,
            // 01 stops with it still high.
            if (m_pTune)
                Bit(value, 2) ? MULAW_Play(*m_pTune, 0, kTuneWords) : MULAW_Stop(*m_pTune);
            UPD7759_SetResetPin(*m_pUpd, Bit(value, 0));
            break;
        case 0xB000 ... 0xB00D: return K007232_WriteReg(*m_pPcm, address & 0xF, value);
        case 0xD000: UPD7759_SetSampleNumber(*m_pUpd, value); break;
        // The pin is the inverse of bit 0, so writing 0 raises it and writing 1 lowers it.
        case 0xE000: UPD7759_SetStartPin(*m_pUpd, !Bit(value, 0)); break;
        case 0xF000: break; // the 007232 has no banks here
        default: return CBoardPlain007232::Write(address, value);
        }
        // Reached by the cases that break, while the 007232's registers and the default case have
        // returned. The copy at F000 is not what Read gives there, as that is the idle state.
        m_pMemory[address] = value;
    }

    Chips<UPD7759Chip> m_pUpd;
    // Empty without a tune ROM, which is what Write and the chip list test.
    Chips<MulawChip> m_pTune;
};

template BoardMaker MakeBoard<CBoardTwin16>;

} // namespace vorna
