// The input picks a title and its settings, gives the content of its ROM files, and goes on with a list of steps:
//
//     title id (2 bytes), options, file size as a power of two, length of the ROM pattern, the pattern, steps...
//
// Numbers have their low byte first, and whatever the input lacks is 0.

#include "fuzzer.h"

#include "boards/board_rig.h"

#include <algorithm>

namespace vorna::fuzz {

namespace {

using namespace test;

enum Option { OPTION_LOW_RATE, OPTION_SAMPLED_OPL, OPTION_NO_FILTERS, OPTION_AUTO_LEVEL, OPTION_MONAURAL };

// The low three bits of a step's first byte. For the bus steps bit 3 picks the ports, and bits 4 and 5 the CPU.
enum Step {
    STEP_WRITE,    // address (3), value
    STEP_READ,     // address (3)
    STEP_REGISTER, // address (3), a value for it, a value for the next address
    STEP_STIR,     // address (3), the number of addresses and of passes as powers of two, seed
    STEP_COMMAND,  // code (4)
    STEP_STOP,
    STEP_MUTE,   // chip, channel mask (4)
    STEP_RENDER, // frames less one
};

// These keep a run short, whatever the input asks for.
constexpr int kLargestFileBits = 17;
constexpr int kMostFrames = 1000;
constexpr int kMostStirBits = 17;

class CInput {
public:
    explicit CInput(std::span<const u8> bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }

    std::span<const u8> TakeBytes(std::size_t count) {
        const std::span<const u8> bytes = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.subspan(bytes.size());
        return bytes;
    }

    int Take(std::size_t length = 1) {
        u32 value = 0;
        const std::span<const u8> bytes = TakeBytes(length);
        for (std::size_t i = 0; i < bytes.size(); ++i)
            value |= u32{bytes[i]} << 8 * i;
        return static_cast<int>(value);
    }

private:
    std::span<const u8> m_rest;
};

// A short pattern is the seed of random bytes. A longer one is repeated, so that it is also found at the vectors.
Bytes TakeRom(CInput& input) {
    const std::size_t size = (1U << input.Take() % (kLargestFileBits + 1)) & ~1U;
    const std::span<const u8> pattern = input.TakeBytes(input.Take());
    if (pattern.size() <= 4)
        return RandomBytes(size, CInput(pattern).Take(4));

    Bytes rom(size);
    for (std::size_t i = 0; i < size; i += pattern.size())
        std::copy_n(pattern.begin(), std::min(pattern.size(), size - i), rom.begin() + i);
    return rom;
}

class CRun {
public:
    explicit CRun(std::span<const u8> input) : m_input(input) {}

    bool Start() {
        const int id = m_input.Take(2);
        const int options = m_input.Take();
        m_rig.settings.SamplingRate = Bit(options, OPTION_LOW_RATE) ? kMinSamplingRate : kMaxSamplingRate;
        m_rig.settings.OPLEmuKind = Bit(options, OPTION_SAMPLED_OPL);
        m_rig.settings.Monaural = Bit(options, OPTION_MONAURAL);
        if (!StartTitle(id, TakeRom(m_input)))
            return false;

        m_rig.host.SetFilterEnable(!Bit(options, OPTION_NO_FILTERS));
        m_rig.host.SetAutoLevel(Bit(options, OPTION_AUTO_LEVEL));
        m_rig.host.SetStartDelay(0, false);
        m_rig.host.SetCommandSpacing(1);
        return true;
    }

    void TakeSteps() {
        while (!m_input.AtEnd())
            TakeStep(m_input.Take());
    }

private:
    // Finding a title's file names takes a start for each of them, so it is done once.
    bool StartTitle(int id, const Bytes& rom) {
        static std::map<int, std::vector<std::string>> fileNames;
        if (!fileNames.contains(id)) {
            if (!m_rig.Start(id))
                return false;
            fileNames[id] = m_rig.MadeUpFiles();
        }
        RomSet files;
        for (const std::string& name : fileNames[id])
            files[name] = rom;
        return m_rig.Start(id, files);
    }

    void TakeStep(int step) {
        switch (static_cast<Step>(Bits(step, 0, 3))) {
        case STEP_WRITE: return Write(TakePlace(step), 1);
        case STEP_READ: return static_cast<void>(m_rig.Read(TakePlace(step)));
        case STEP_REGISTER: return Write(TakePlace(step), 2);
        case STEP_STIR: return Stir(TakePlace(step));
        case STEP_COMMAND: return m_rig.host.SendCommand(m_input.Take(4));
        case STEP_STOP: return m_rig.host.StopSound();
        case STEP_MUTE: return Mute(m_input.Take());
        case STEP_RENDER: return Render(m_input.Take() + 1);
        }
    }

    Place TakePlace(int step) {
        Place place(m_input.Take(3));
        place.isPort = Bit(step, 3);
        place.cpu = Bits(step, 4, 2) % m_rig.host.GetCpuCount();
        if (place.isPort)
            place.number &= 0xFFFF;
        return place;
    }

    void Write(Place first, int count) {
        for (int i = 0; i < count; ++i)
            m_rig.Write(first + i, m_input.Take());
    }

    void Stir(Place first) {
        const int count = 1 << m_input.Take() % kMostStirBits;
        const int passes = std::min(1 << m_input.Take() % kMostStirBits, m_nStirsLeft / count);
        m_nStirsLeft -= count * passes;
        m_rig.Stir(first, count, passes, m_input.Take());
    }

    void Mute(int chip) { m_rig.host.SetChipChannelMask(chip, m_input.Take(4), -1); }

    void Render(int frames) {
        frames = std::min(frames, m_nFramesLeft);
        m_nFramesLeft -= frames;
        m_rig.RenderFrames(frames);
    }

    CInput m_input;
    CBoardRig m_rig;
    int m_nFramesLeft = kMostFrames;
    int m_nStirsLeft = 1 << kMostStirBits;
};

} // namespace

void TryInput(std::span<const u8> input) {
    if (CRun run(input); run.Start())
        run.TakeSteps();
}

} // namespace vorna::fuzz
