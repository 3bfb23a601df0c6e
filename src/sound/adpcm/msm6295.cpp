#include "sound/adpcm/msm6295.h"

#include "sound/level_tables.h"
#include "sound/sample_math.h"

#include <bit>
#include <utility>

namespace vorna {

namespace {

using Voice = MSM6295Chip::Voice;

constexpr int kVoices = 4;
constexpr int kNibbleBits = 7; // of a position
constexpr int kByteBits = kNibbleBits + 1;
constexpr int kEntrySize = 8;
constexpr int kFirstFixedPhrase = 90;

constexpr auto kVolumes = AttenuationTable<16>(kUnity, 3);

// Where the banking puts a phrase.
struct PhraseMap {
    s64 table = 0;
    s64 samples = 0;
    int addressBits = 18;
};

PhraseMap MapPhrase(const MSM6295Chip& chip, int phrase) {
    const s64 bank = chip.banks[chip.bankMode == MSM6295_BANK_64K ? phrase / 32 : 0];
    if (chip.bankMode == MSM6295_BANK_64K)
        return {bank << 16, bank << 16, 16};
    if (chip.bankMode == MSM6295_BANK_256K)
        return {bank << 18, bank << 18};
    if (chip.bankMode == MSM6295_BANK_UPPER_128K && phrase < kFirstFixedPhrase)
        return {(bank + 1) << 17, bank << 17};
    return {};
}

// A table entry begins with the start and the end address, three bytes each with the highest first.
void StartPhrase(MSM6295Chip& chip, Voice& voice, int phrase, int attenuation) {
    const PhraseMap map = MapPhrase(chip, phrase);
    const s64 entry = map.table + kEntrySize * phrase;
    if (!Holds(chip.rom, entry, 6))
        return;
    const auto addressAt = [&](s64 at) {
        return map.samples + Bits(chip.rom[at] << 16 | chip.rom[at + 1] << 8 | chip.rom[at + 2], 0, map.addressBits);
    };
    const s64 start = addressAt(entry);
    voice = {.playing = true,
             .volume = kVolumes[attenuation],
             .position = start << kByteBits,
             .end = addressAt(entry + 3) << kByteBits,
             .nibble = 2 * start};
}

// Decodes up to the voice's position. False at the end of the phrase or of the ROM.
bool CatchUp(Voice& voice, SampleRom rom) {
    if (voice.position > voice.end)
        return false;
    for (; voice.nibble < voice.position >> kNibbleBits; ++voice.nibble) {
        if (!Holds(rom, voice.nibble >> 1))
            return false;
        voice.decoder.Decode(NibbleHighFirst(rom, voice.nibble));
    }
    return true;
}

// Four voices at full volume just fit in a sample.
void Play(const MSM6295Chip& chip, Voice& voice, int volume, StreamBuffer output) {
    for (s16& sample : output) {
        if (!CatchUp(voice, chip.rom)) {
            voice.playing = false;
            return;
        }
        sample += volume * voice.decoder.signal >> 6;
        voice.position += chip.step;
    }
}

} // namespace

void MSM6295_Init(MSM6295Chip& chip, int clock, int rate, StreamBuffer buffer, SampleRom rom) {
    chip = {.clock = clock, .rate = rate, .buffer = buffer, .rom = rom};
    MSM6295_SetSSPin(chip, 1);
}

// The coarse step plays a little flat. The boards' clocks are tuned to it.
void MSM6295_SetSSPin(MSM6295Chip& chip, int level) {
    chip.step = (chip.clock / (level ? 132 : 165) << kNibbleBits) / chip.rate;
}

void MSM6295_SetBankMode(MSM6295Chip& chip, int mode) {
    chip.bankMode = mode;
}

void MSM6295_SetBank(MSM6295Chip& chip, int bankRegister, int value) {
    chip.banks[bankRegister & 3] = value;
}

// A byte with bit 7 set names a phrase, and the next one has a bit for its voice above the attenuation. Any other byte
// stops voices with bits 3 to 6.
void MSM6295_Write(MSM6295Chip& chip, int value) {
    if (const std::optional<int> phrase = std::exchange(chip.phrase, std::nullopt)) {
        if (const unsigned voices = Bits(value, 4, kVoices))
            StartPhrase(chip, chip.voices[std::countr_zero(voices)], *phrase, Bits(value, 0, 4));
    } else if (Bit(value, 7)) {
        chip.phrase = Bits(value, 0, 7);
    } else {
        for (int i = 0; i < kVoices; ++i)
            chip.voices[i].playing &= !Bit(value, 3 + i);
    }
}

int MSM6295_ReadStatus(const MSM6295Chip& chip) {
    return PlayingBits(chip.voices);
}

void MSM6295_Update(MSM6295Chip& chip, int frames) {
    const StreamBuffer output = chip.buffer.first(frames);
    std::ranges::fill(output, 0);
    for (int i = 0; i < kVoices; ++i) {
        Voice& voice = chip.voices[i];
        if (voice.playing)
            Play(chip, voice, Bit(chip.channelMask, i) ? voice.volume : 0, output);
    }
}

} // namespace vorna
