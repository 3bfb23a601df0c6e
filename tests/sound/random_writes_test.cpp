// A ROM's program can write anything to a chip. Under the sanitizers these cases show that no chip then leaves its
// memory, overflows or hangs.

#include "sound/adpcm/msm5205.h"
#include "sound/adpcm/msm6295.h"
#include "sound/adpcm/upd7759.h"
#include "sound/pcm/c140.h"
#include "sound/pcm/dac.h"
#include "sound/pcm/k007232.h"
#include "sound/pcm/k053260.h"
#include "sound/pcm/k054539.h"
#include "sound/pcm/mulaw.h"
#include "sound/pcm/qsound.h"
#include "sound/pcm/rf5c68.h"
#include "sound/pcm/sega_pcm.h"
#include "sound/psg/ay8910.h"
#include "sound/psg/msm5232.h"
#include "sound/psg/sn76496.h"
#include "sound/psg/tone.h"
#include "sound/wavetable/k005289.h"
#include "sound/wavetable/scc.h"
#include "sound/wavetable/wsg.h"

#include "support/chip_rig.h"

#include <random>

namespace vorna::test {
namespace {

// One access to a chip, made of a register number and a byte.
using Access = std::function<void(int reg, int value)>;

// One chip to try. Its name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct RandomCase {
    const char* name;
    // For chips without numbered registers this only sets how often each call is drawn.
    int registers; // the numbers run from -1 up to this one, which lies beyond the chip's own
    // A plain function pointer, so the lambdas in the table capture nothing; what a case must
    // remember goes into the Access it returns.
    Access (*create)(CBoardHost& host, SampleRom rom);
};

// Binds the first chip of a group to a function (chip, reg, value).
template <typename Chip, typename Function>
Access Drive(ChipGroup<Chip>& group, Function access) {
    // The group is held by reference and belongs to the host, so an Access must not be used once
    // its host has been started anew.
    return [&group, access](int reg, int value) { access(group[0], reg, value); };
}

template <auto kRead, auto kWrite>
constexpr auto kReadAndWrite = [](auto& chip, int reg, int value) {
    // The value is dropped. The read matters because on some chips it acts: on the K007232 it can
    // start a voice, and on the K053260 it moves the ROM address on.
    kRead(chip, reg);
    kWrite(chip, reg, value);
};

template <auto kSetEnable, auto kWrite>
constexpr auto kEnableOrWrite = [](auto& chip, int reg, int value) {
    // The write also gets -1, a number below the chip's registers, before the same access sets the
    // enable.
    kWrite(chip, reg, value);
    if (reg < 0)
        kSetEnable(chip, value);
};

// Gives the chip's calls numbers, as if they were registers. Values go in unmasked: of 0xFF the
// left volume gets all eight bits and the right one 0x0F. Any other number, -1 included, sends
// data.
void AccessMsm5205(MSM5205Chip& chip, int reg, int value) {
    switch (reg) {
    case 0: MSM5205_SetPrescaler(chip, value); break;
    case 1: MSM5205_SetVolumeLR(chip, value, value >> 4); break;
    case 2: MSM5205_SetPlay(chip, value); break;
    default: MSM5205_WriteData(chip, value);
    }
}

// The pins and the sample number take 0 to 2, and all other numbers send data. A higher count in
// the table thus means more data between changes of the pins.
void AccessUpd7759(UPD7759Chip& chip, int reg, int value) {
    switch (reg) {
    case 0: UPD7759_SetResetPin(chip, value); break;
    case 1: UPD7759_SetStartPin(chip, value); break;
    case 2: UPD7759_SetSampleNumber(chip, value); break;
    default: UPD7759_WriteData(chip, value);
    }
}

const RandomCase kCases[] = {
    {"AY8910", 16, [](CBoardHost& host, SampleRom) { return Drive(host.AddAY8910(1, 1'789'772), AY8910_WriteReg); }},
    {"SN76496", 0,
     [](CBoardHost& host, SampleRom) {
         return Drive(host.AddSN76496(1, 4'000'000), [](auto& chip, int, int value) { SN76496_Write(chip, value); });
     }},
    {"Tone", 0,
     [](CBoardHost& host, SampleRom) {
         return Drive(host.AddTone(1, 125'000, "tone"), [](auto& chip, int reg, int value) {
             // The numbers drawn are -1 and 0, so half of the accesses set the period and half the
             // volume.
             reg ? TONE_SetPeriod(chip, value) : TONE_SetVolume(chip, value);
         });
     }},
    {"MSM5232", 17,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddMSM5232(1, 2'000'000, rom, 16), [](auto& chip, int reg, int value) {
             MSM5232_Write(chip, reg, value);
             // The group number gets the same -1 to 17, mostly beyond the two groups there are.
             MSM5232_SetOutputLevels(chip, reg, value);
         });
     }},
    {"MSM6295", 32,
     [](CBoardHost& host, SampleRom rom) {
         // Of the 34 numbers from -1 to 32, five set a bank, five a bank mode from 0 to 4, and the
         // other 24 send commands.
         return Drive(host.AddMSM6295(1, 4'000'000, {&rom, 1}), [](auto& chip, int reg, int value) {
             if (reg < 4)
                 MSM6295_SetBank(chip, reg, value);
             else if (reg < 9)
                 MSM6295_SetBankMode(chip, reg - 4);
             else
                 MSM6295_Write(chip, value);
         });
     }},
    {"MSM5205", 4,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddMSM5205(1, 384'000), [rom](auto& chip, int reg, int value) {
             // The last argument runs from -8 to 247 against a sample of three bytes, so it is at
             // times negative and often far too large.
             reg < 0 ? MSM5205_Play(chip, rom.last(3), value - 8) : AccessMsm5205(chip, reg, value);
         });
     }},
    {"MSM5205Vck", 16,
     [](CBoardHost& host, SampleRom) { return Drive(host.AddMSM5205Vck(1, 384'000), AccessMsm5205); }},
    {"UPD7759", 2,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddUPD7759(1, 640'000, false), [rom](auto& chip, int reg, int value) {
             // Changes the ROM under a chip that may be playing. The largest size is 4 * 255 =
             // 1020, which the 1021 bytes of the test can just give; the smallest is empty.
             reg < 0 ? UPD7759_SetRom(chip, rom.last(4 * value)) : AccessUpd7759(chip, reg, value);
         });
     }},
    {"UPD7759Slave", 64,
     [](CBoardHost& host, SampleRom) { return Drive(host.AddUPD7759(1, 640'000, true), AccessUpd7759); }},
    {"DAC", 4, [](CBoardHost& host, SampleRom) { return Drive(host.AddDAC(1, 4, -1), DAC_WriteValue); }},
    {"K007232", 50,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddK007232(1, 15'700, {&rom, 1}, std::array{0x13}), [](auto& chip, int reg, int value) {
             // One access goes through all the ways in: a read, a write and the alternative write,
             // and at -1 also the banks.
             kReadAndWrite<K007232_ReadReg, K007232_WriteReg>(chip, reg, value);
             K007232_WriteRegAlt(chip, reg, value);
             if (reg < 0)
                 K007232_SetBanks(chip, value);
         });
     }},
    {"K053260", 0x30,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddK053260(1, 31'400, rom), kReadAndWrite<K053260_Read, K053260_Write>);
     }},
    {"K054539", 0x230,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddK054539(1, 48'000, {&rom, 1}), kReadAndWrite<K054539_Read, K054539_Write>);
     }},
    {"MuLaw", 512,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddMuLawPcm(1, 20'000, rom),
                      [](auto& chip, int reg, int value) { MULAW_Play(chip, 3 * reg, value - 1); });
     }},
    {"C140", 512,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddC140(1, 8'000'000, rom, 1), kReadAndWrite<C140_ReadReg, C140_WriteReg>);
     }},
    {"SegaPCM", 256,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddSegaPCM(1, rom, 0x8000, 15'700), kReadAndWrite<SEGAPCM_Read, SEGAPCM_Write>);
     }},
    {"RF5C68", 9,
     [](CBoardHost& host, SampleRom) {
         return Drive(host.AddRF5C68(1, 8'000'000), [](auto& chip, int reg, int value) {
             RF5C68_WriteReg(chip, reg, value);
             // Offsets from -511 to 4599 reach past both ends of a 4 KB window, and the random
             // bytes bring in end marks too.
             RF5C68_WriteRam(chip, reg * 511, value);
         });
     }},
    {"QSound", 256,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddQSound(1, 4'000'000, rom), [](auto& chip, int reg, int value) {
             // Only one half of the data is new, and the other is left from an earlier access, so
             // the words stored mix two random bytes.
             reg & 8 ? QSOUND_WriteDataHigh(chip, value) : QSOUND_WriteDataLow(chip, value);
             QSOUND_WriteReg(chip, reg);
         });
     }},
    {"SCC", 256,
     [](CBoardHost& host, SampleRom) {
         return Drive(host.AddSCC(1, 1'789'772, false), kReadAndWrite<SCC_Read, SCC_Write>);
     }},
    {"SCCPlus", 256,
     [](CBoardHost& host, SampleRom) {
         return Drive(host.AddSCC(1, 1'789'772, true), kReadAndWrite<SCCPLUS_Read, SCCPLUS_Write>);
     }},
    {"K005289", 4,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddK005289(1, 7'159'090, rom.last(300)), [](auto& chip, int reg, int value) {
             // Numbers up to 1 set a control and 2 to 4 a pitch, so both calls get a channel
             // number that does not exist.
             reg < 2 ? K005289_SetControl(chip, reg, value) : K005289_SetPitch(chip, reg, value);
         });
     }},
    {"WSG", 64,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddWSG(1, 12'000, rom.last(100)), kEnableOrWrite<WSG_SetEnable, WSG_Write>);
     }},
    {"WSGHI", 64,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddWSGHI(1, 12'000, rom.last(100)), kEnableOrWrite<WSGHI_SetEnable, WSGHI_Write>);
     }},
    {"StereoWSG", 64,
     [](CBoardHost& host, SampleRom rom) {
         return Drive(host.AddStereoWSG(1, 12'000, rom.last(100)),
                      kEnableOrWrite<STEREOWSG_SetEnable, STEREOWSG_Write>);
     }},
};

// Runs the same test once for each chip in the table. The generator has its default seed, so every
// run repeats the same accesses and a failure can be reproduced.
class RandomWrites : public testing::TestWithParam<RandomCase>, public CHostRig {
protected:
    // Zeros bring addresses into a short ROM, and the extremes are where sums overflow.
    u8 RandomByte() {
        // Half of the draws give 0, an eighth gives 0xFF, and the rest give any byte.
        const unsigned kind = m_random() % 8;
        return kind < 4 ? 0 : kind == 4 ? 0xFF : m_random();
    }

    std::mt19937 m_random;
};

TEST_P(RandomWrites, DoNoHarm) {
    // An odd size, so that the ROM ends within a word and within a page. All chips get views of
    // these bytes, which must therefore stay in place while a host plays them.
    Bytes rom(1021);
    std::ranges::generate(rom, [this] { return RandomByte(); });

    for (const int rate : {11'025, 44'100}) {
        // Set before the start, since the chips are made for this rate. At the lower one they must
        // do four times the work per frame.
        settings.SamplingRate = rate;
        Access access;
        // The chip is created while the host starts, so access is filled only after that. Going on
        // after a failed start would call an empty function.
        ASSERT_TRUE(Start([&](CBoardHost&) { access = GetParam().create(host, rom); }));

        // Both ends are included, so the numbers just below and just above the chip's own are
        // drawn as well.
        std::uniform_int_distribution registers(-1, GetParam().registers);
        int peak = 0;
        // Accesses and short renders take turns, so that writes also hit voices in the middle of a
        // sample. Without the renders, most states would be overwritten before they were played.
        for (int round = 0; round < 600; ++round) {
            for (int i = 0; i < 100; ++i) {
                const int reg = registers(m_random);
                access(reg, RandomByte());
            }
            // From 1 to 40 frames, so that the writes fall at changing places.
            const auto frames = RenderFrames(1 + m_random() % 40);
            peak = std::max({peak, PeakOf(Left(frames)), PeakOf(Right(frames))});
        }
        RenderFrames(rate, rate); // the longest render there is
        // Guards the test itself: a chip that stayed silent would pass without having run much of
        // its code.
        EXPECT_GT(peak, 0) << "nothing was ever played at " << rate << " Hz";
    }
}

INSTANTIATE_TEST_SUITE_P(Chips, RandomWrites, testing::ValuesIn(kCases),
                         [](const auto& row) { return row.param.name; });

} // namespace
} // namespace vorna::test
