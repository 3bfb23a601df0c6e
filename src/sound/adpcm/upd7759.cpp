#include "sound/adpcm/upd7759.h"

#include "sound/sample_math.h"

#include <array>

namespace vorna {

namespace {

constexpr std::array kIndexChanges = {0, 1, 2, 3, 6, 7, 10, 15, 15, 10, 7, 6, 3, 2, 1, 0};
constexpr int kNibbleTime = 256; // of the phase
constexpr int kClocksPerRequest = 160;

// The ROM begins with the highest sample number. Its table has the address of each sample in words, high byte first.
constexpr int kSampleTable = 5;
constexpr int kFullRom = 0x20000;

// A sample's header byte comes among its first bytes. A start that finds none there plays nothing, rather than read on
// through the rest of the ROM.
constexpr s64 kHeaderWindow = 0x100;

// A sample's data follows a byte that gives its rate.
bool IsHeader(int byte) {
    return Bits(byte, 4, 4) == 5;
}

// A program can restart a sample that has no header as often as it writes the start line, so the window is read a
// block at a time, in a loop without branches that the compiler can do in a few wide steps.
SampleRom::iterator FindHeader(SampleRom bytes) {
    constexpr std::size_t kBlock = 32;
    std::size_t i = 0;
    for (; i + kBlock <= bytes.size(); i += kBlock) {
        const SampleRom block = bytes.subspan(i, kBlock);
        u8 any = 0;
        for (std::size_t k = 0; k < kBlock; ++k)
            any |= (block[k] & 0xF0) == 0x50 ? 0xFF : 0;
        if (any)
            break;
    }
    return std::find_if(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), IsHeader);
}

int ClocksPerNibble(int header) {
    return header == 0x53 ? 80 : header == 0x59 ? 106 : 128;
}

// The signal loses a quarter at every nibble.
s16 Decode(UPD7759Chip& chip, int nibble) {
    chip.stepIndex = std::clamp(chip.stepIndex + kIndexChanges[nibble] - (chip.stepIndex + 7) / 8, 0, 32);
    const int step = 6 * (chip.stepIndex + 1) * (chip.stepIndex + 1);
    chip.signal = std::clamp((chip.signal * 12 >> 4) + AdpcmChange(step, nibble), -32768, 32767);
    return static_cast<s16>(chip.signal);
}

// False when the ROM has no such sample.
bool FindSample(UPD7759Chip& chip) {
    const SampleRom rom = chip.rom;
    const s64 entry = kSampleTable + s64{2} * chip.sampleNumber;
    if (!Holds(rom, entry, 4) || !InRange(chip.sampleNumber, 0, rom[0]))
        return false;
    const int start = 2 * (rom[entry] << 8 | rom[entry + 1]);
    const int next = 2 * (rom[entry + 2] << 8 | rom[entry + 3]);
    if (!Holds(rom, start + 1))
        return false;
    const SampleRom window = rom.subspan(start + 1).first(std::min<s64>(kHeaderWindow, std::ssize(rom) - start - 1));
    const auto header = FindHeader(window);
    if (header == window.end())
        return false;

    const s64 length = (next ? next : kFullRom) - start;
    chip.data = SampleRom(header + 1, std::clamp<s64>(length, 0, rom.end() - (header + 1)));
    chip.step = static_cast<int>(s64{chip.clock} * kNibbleTime / ClocksPerNibble(*header) / chip.rate);
    chip.nibblePos = 0;
    chip.phase = 0;
    return true;
}

bool Start(UPD7759Chip& chip) {
    chip.stepIndex = 0;
    chip.signal = 0;
    chip.headerSeen = false;
    chip.afterZero = false;
    if (!chip.slave && !FindSample(chip))
        return false;
    chip.playing = true;
    return true;
}

void DecodeFromRom(UPD7759Chip& chip) {
    if (Holds(chip.data, chip.nibblePos >> 1))
        Decode(chip, NibbleHighFirst(chip.data, chip.nibblePos++));
    else
        chip.playing = false;
}

void Output(UPD7759Chip& chip, int frame, int signal) {
    chip.buffer[frame] = static_cast<s16>(signal * Bit(chip.channelMask, 0));
}

} // namespace

void UPD7759_Init(UPD7759Chip& chip, int index, int clock, int rate, StreamBuffer buffer, bool slave) {
    chip = {.index = index, .clock = clock, .rate = rate, .buffer = buffer, .slave = slave};
    chip.requests.SetRate(static_cast<double>(clock) / kClocksPerRequest);
}

void UPD7759_SetResetPin(UPD7759Chip& chip, int level) {
    if (level && !chip.resetPin) {
        chip.playing = false;
        chip.requests.Restart();
        chip.recording.Clear();
    }
    chip.resetPin = level;
}

// After a start that finds no sample the line still counts as low.
void UPD7759_SetStartPin(UPD7759Chip& chip, int level) {
    chip.startPin = level && (chip.startPin || Start(chip));
}

bool UPD7759_IsIdle(const UPD7759Chip& chip) {
    return !chip.playing;
}

void UPD7759_SetRom(UPD7759Chip& chip, SampleRom rom) {
    chip.rom = rom;
}

void UPD7759_SetSampleNumber(UPD7759Chip& chip, int number) {
    chip.sampleNumber = number;
}

void UPD7759_Update(UPD7759Chip& chip, int frames) {
    std::ranges::fill(chip.buffer.first(frames), 0);
    for (int frame = 0; frame < frames && chip.playing; ++frame) {
        for (; chip.phase >= kNibbleTime; chip.phase -= kNibbleTime)
            DecodeFromRom(chip);
        Output(chip, frame, chip.signal);
        chip.phase += chip.step;
    }
}

void UPD7759_SetCallback(UPD7759Chip& chip, CChipListener* listener) {
    chip.listener = listener;
}

// A slave's sample ends with the bytes 00 FF. Its header does not change the pace of the requests.
void UPD7759_WriteData(UPD7759Chip& chip, int value) {
    value &= 0xFF;
    if (!chip.headerSeen) {
        chip.headerSeen = IsHeader(value);
        chip.recording.Append(0);
    } else if (chip.afterZero && value == 0xFF) {
        chip.playing = false;
        chip.recording.Append(0);
    } else {
        chip.afterZero = value == 0;
        chip.recording.Append(Decode(chip, Bits(value, 4, 4)));
        chip.recording.Append(Decode(chip, Bits(value, 0, 4)));
    }
}

void UPD7759_AdvanceTimer(UPD7759Chip& chip, float microseconds) {
    if (!chip.requests.Tick(microseconds))
        return;
    if (!chip.playing)
        chip.recording.Append(0);
    else if (chip.listener)
        chip.listener->ChipEvent(chip.index, {CHIP_EVENT_UPD7759_REQUEST});
}

void UPD7759_Resample(UPD7759Chip& chip, int frames) {
    if (chip.playing || chip.recording.HasNewValues())
        chip.recording.Stretch(frames, [&chip](int frame, int value, int, int) { Output(chip, frame, value); });
    else
        std::ranges::fill(chip.buffer.first(frames), 0);
}

} // namespace vorna
