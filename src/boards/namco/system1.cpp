#include "boards/namco/banked_6809.h"
#include "boards/namco/request_flags.h"

#include <utility>

namespace vorna {

namespace {

struct Title {
    int id;
    int readyAddress; // the programs that look at 0x5001 also wait for an echo
    // Also the distance from a voice's request flag to its stop flag, so a wrong count makes Stop
    // set the wrong flags.
    int voiceCount;
    int defaultCommand;
    int stopCode;
    int volume;
    const char* text;
    std::array<const char*, 2> programRoms;
    int voiceRomSize = 0;
    std::array<const char*, 5> voiceRoms{};
};

// clang-format off
constexpr Title kTitles[] = {
    {1330, 0x7000, 0x40, 0x00, 0x80, 1024, "妖怪道中記(YOUKAI DOCHUKI) (c)namco 1987",
     {"yd1-snd0.bin", "yd1-snd1.bin"}, 0x20000, {"yd1-voi0.bin", "yd1-voi1.bin", "yd1-voi2.bin"}},
    {1331, 0x5001, 0x50, 0x01, 0x00, 1120, "DRAGON SPIRITS (c)namco 1987",
     {"dssnd-0.bin", "dssnd-1.bin"}, 0x10000,
     {"dsvoi-0.bin", "dsvoi-1.bin", "dsvoi-2.bin", "dsvoi-3.bin", "dsvoi-4.bin"}},
    {1332, 0x5001, 0x40, 0x01, 0x80, 1024, "BLAZER (c)namco 1987",
     {"sound0.rom"}, 0x10000, {"voice0.rom", "voice1.rom", "voice2.rom", "voice3.rom", "sound1.rom"}},
    {1333, 0x5001, 0x50, 0x06, 0x80, 1300, "QUESTAR (c)namco",
     {"qs1-snd0.bin"}, 0x10000, {"qs1-voi0.bin"}},
    {1334, 0x5001, 0x40, 0x00, 0xFF, 1024, "PAC-MANIA(US) (c)namco 1987",
     {"pm-snd0.bin", "pm-snd1.bin"}, 0x10000, {"pm-voice.bin"}},
    {1335, 0x5001, 0x40, 0x01, 0x00, 1300, "GALAGA 88 (c)namco 1987",
     {"g88_snd0.rom", "g88_snd1.rom"}, 0x10000,
     {"g88_vce0.rom", "g88_vce1.rom", "g88_vce2.rom", "g88_vce3.rom", "g88_vce4.rom"}},
    {1336, 0x5001, 0x40, 0x00, 0x80, 1300, "爆突機銃艇 (BAKUTOTU KIJYU-TEI) (c)namco",
     {"bk1-snd0.bin"}, 0x10000, {"bk1-voi0.bin"}},
    {1337, 0x7000, 0x40, 0x00, 0x80, 3100, "メルヘンメイズ(MARCHEN MAZE) (c)NH-SYSTEM / namco 1988",
     {"mm1-snd0.bin", "mm1-snd1.bin"}, 0x20000, {"mm1-voi0.bin", "mm1-voi1.bin"}},
    {1339, 0x5001, 0x40, 0x0B, 0xFF, 2048, "SPLATTER HOUSE (c)namco 1988",
     {"sound0", "sound1"}, 0x20000, {"voice0", "voice1", "voice2", "voice3"}},
    {1340, 0x5001, 0x40, 0x00, 0x80, 1024, "ROMPERS (c)namco 1989",
     {"rp1-snd0.bin"}, 0x20000, {"rp1-voi0.bin"}},
    {1341, 0x7000, 0x40, 0x01, 0x80, 1500, "BLAST OFF (c)NH-SYSTEM / namco 1988",
     {"bo1-snd0.bin", "bo1-snd1.bin"}},
    {1342, 0x5001, 0x40, 0x00, 0x80, 2048, "DANGEROUS SEED (c)namco 1989",
     {"dr1-snd0.bin"}, 0x20000, {"dr1-voi0.bin"}},
    {1343, 0x5001, 0x40, 0x00, 0xFF, 2048, "NAMCO WORLD STADIUM 90 (c)namco 1990",
     {"wssnd-0.bin", "wssnd-1.bin"}, 0x20000, {"wsvoi-0.bin", "wsvoi-1.bin"}},
    {1344, 0x5001, 0x40, 0x00, 0x80, 2048, "ワールドコート(WORLD COURT) (c)namco",
     {"wc1-snd0.bin"}, 0x20000, {"wc1-voi0.bin", "wc1-voi1.bin"}},
    {1345, 0x7000, 0x40, 0x00, 0x80, 2048, "超絶倫人ベラボーマン(BERABO MAN) (c)namco",
     {"bm1-snd0.bin"}},
    {1346, 0x5001, 0x40, 0x00, 0x80, 1300, "ピストル大名(PISTOL DAIMYO) (c)namco",
     {"pd1-snd0.bin"}},
    {1347, 0x5001, 0x40, 0x00, 0x2F, 1024, "倉庫番ＤＸ(SOUKOBAN DX) (c)namco",
     {"sd1-snd0.bin"}},
    {1349, 0x5001, 0x40, 0x00, 0xFF, 1024, "PAC-MANIA(JP) (c)namco 1987",
     {"pm-s0.a10", "pm-s1.b10"}, 0x10000, {"pm-v0.b5"}},
    {1350, 0x5001, 0x40, 0x00, 0x2F, 1024, "PUZZLE CLUB (c)namco",
     {"pc1-snd0.bin"}},
    {1351, 0x5001, 0x40, 0x02, 0x80, 2200, "TANK FORCE (c)namco",
     {"tf1snd-0.bin"}, 0x20000, {"tf1voi-0.bin", "tf1voi-1.bin"}},
};
// clang-format on

} // namespace

// A stereo WSG whose waves are in RAM. The PCM voices are not played: commands from 0x100 on only set their flags.
class CBoardNamcoSystem1 final : public CBoardBanked6809 {
public:
    using CBoardBanked6809::CBoardBanked6809;

private:
    static constexpr int kWaveRam = 0x5000;
    // Requests come first and stops follow. With 0x50 voices the table runs from 0x5240 to 0x52DF.
    static constexpr int kVoiceFlags = 0x5240;
    static constexpr int kFirstVoiceCommand = 0x100;

    bool Init() override {
        const Title* title = FindTitle(kTitles);
        if (!title)
            return false;
        // Page 0x50 is read straight from RAM, but its writes must come to Write, which has to see
        // the one to 0x5002.
        SetUpCpu(m_pHost->AddCpuM6809(kCpuClock), 0x110000,
                 {ProgramWindow(), Handled(0x40, 0x40), Ram(0x41, 0x4F), Region(0x50, 0x50, REGION_RAM, REGION_BOARD),
                  Handled(0x51, 0x54), Ram(0x60, 0x77), Ram(0x80, 0x8F), FixedProgram()});
        // The second program ROM starts at 0x20000, so banks 0 to 3 are in the first and 4 to 7 in
        // the second. The bank number has four bits, and its 16 banks of 0x4000 end just where the
        // voice ROMs begin.
        if (!LoadRomRun(title->programRoms, kProgramRom, 0x10000) ||
            !LoadRomRun(title->voiceRoms, kVoiceRom, title->voiceRomSize))
            return false;
        m_nVoiceCount = title->voiceCount;
        m_pMemory[title->readyAddress] = kReady;
        // Programs that look at 0x7000 expect no echo. For them the handshake counts as done from
        // the start, or their first write to 0x5002 would also overwrite the wave byte at 0x5000.
        m_bHandshakeDone = title->readyAddress == 0x7000;
        AddIrqTimer(1640);
        m_pOpm = AddOpm({.clock = kOpmClock, .volume = title->volume});
        // The YM2151 gets the FIRQ and the timer above has the IRQ, so the program can tell the
        // two apart.
        WireFmIrq(IRQKIND_FIRQ);
        // The WSG follows the title's volume at 2/17 of it, rounded down: 1024 gives 120. The
        // multiplication has to come first, since 2 / 17 alone is 0 in integers.
        m_pWsg =
            Connect(m_pHost->AddStereoWSG(1, 12'000, m_pMemory.From(kWaveRam)), {.volume = title->volume * 2 / 17});
        STEREOWSG_SetEnable(*m_pWsg, true);
        // The highest command is the last voice request, 0x13F for 0x40 voices. WriteCommand takes
        // the stop flags above it as well.
        Describe({.title = title->text,
                  .cpus = "68A09",
                  .chips = "YM2151 WSG PCM",
                  .defaultCommand = title->defaultCommand,
                  .highestCommand = kFirstVoiceCommand + m_nVoiceCount - 1,
                  .stopCode = title->stopCode});
        return true;
    }

    // With 0x40 voices, 0x105 sets 0x5245 and so requests voice 5, and 0x145 sets 0x5285, which
    // stops it. Codes past the second half are ignored, so nothing is written beyond the table.
    void WriteCommand(int code) override {
        if (code < kFirstVoiceCommand)
            Post(0x7100, code);
        else if (const int flag = code - kFirstVoiceCommand; flag < 2 * m_nVoiceCount)
            m_pMemory[kVoiceFlags + flag] = 1;
    }

    // The stop code does not touch the voice flags, so requests that are still set are turned into
    // stops separately.
    void Stop() override {
        WriteCommand(m_nStopCode);
        TurnRequestsIntoStops(m_pMemory.Slice(kVoiceFlags, 2 * m_nVoiceCount));
    }

    int Read(int address) override { return address == 0x4001 ? m_pOpm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        switch (address) {
        case 0x5002:
            // At power-on the main CPU echoes this byte.
            if (!std::exchange(m_bHandshakeDone, true))
                m_pMemory[0x5000] = value;
            break;
        case 0x5100 ... 0x513F: STEREOWSG_Write(*m_pWsg, address & 0x3F, value); break;
        }
        // Every write goes on to the base class, which also stores it. The WSG depends on that,
        // because it takes its waves from this same memory.
        CBoardBanked6809::Write(address, value);
    }

    Chips<StereoWsgChip> m_pWsg;
    int m_nVoiceCount = 0;
    bool m_bHandshakeDone = false;
};

template BoardMaker MakeBoard<CBoardNamcoSystem1>;

} // namespace vorna
