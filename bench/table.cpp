/*
 * Times each workload on a host of its own and checks that it really did the work. A CRun writes
 * the ROMs as a zip where the workload has a title, starts the host, and then renders in blocks
 * while the player strikes notes. The frames are kept for the checksum and the check for pauses or
 * silence; further rendering then tests single channels and the CPU's memory. The workloads run
 * one after another and share a temporary folder, which is removed at the end.
 */
#include "table.h"

#include "boards/factory.h"
#include "common/text.h"
#include "files/crc32.h"
#include "files/title_table.h"
#include "workloads.h"
#include "zip_writer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vorna::bench {

namespace {

namespace fs = std::filesystem;

// 16 blocks of 705 are 11280 frames, or about 0.256 s at 44.1 kHz. A longer gap could outlast the
// shortest notes and make NeverPaused fail.
constexpr int kBlocksPerNote = 16;

// Only a release build is worth timing. The others are there to find faults.
#ifdef NDEBUG
constexpr int kNotes = 8;
#else
constexpr int kNotes = 1;
#endif

double SecondsOf(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Measures against the first frame, so a constant offset counts as silence. Left and right add up:
// 20 and 13 off make 33 and are heard, 16 and 16 are not. The span must not be empty.
bool Sounds(std::span<const StereoFrame> frames) {
    constexpr int kAudible = 32;
    return std::ranges::any_of(frames, [first = frames.front()](StereoFrame frame) {
        return std::abs(frame.left - first.left) + std::abs(frame.right - first.right) > kAudible;
    });
}

// One workload on a host of its own.
class CRun final : CHostListener {
public:
    CRun(const Workload& workload, const fs::path& zipFolder) : m_workload(workload) {
        m_settings.ZipRomsDir = zipFolder;
        m_settings.OPLEmuKind = workload.oplEngine;
        if (const TitleRecord* title = TitleTable_GetRecord(workload.titleId)) {
            m_setName = title->romName;
            const Bytes archive = Zip(workload.roms);
            // The temporary stream closes at the end of the statement, so the archive is complete
            // before Start reads it. A later workload of the same title overwrites it.
            std::ofstream(zipFolder / (m_setName + ".zip"), std::ios::binary)
                .write(reinterpret_cast<const char*>(archive.data()), std::ssize(archive));
        }
    }

    bool Start() {
        if (!m_host.Start(m_workload.titleId, m_settings, m_setName))
            return Fail("does not start");
        m_host.SetFilterEnable(m_settings.LPFEnable);
        // On a bare board the player was already set while the host started. For a title it is
        // still empty here, and the chips now exist to be played.
        if (!m_player)
            m_player = m_workload.setUp(m_host);
        return true;
    }

    // Returns the time that rendering took.
    double Play(std::span<StereoFrame> frames) {
        double seconds = 0;
        // The frames must be a whole number of blocks, or the last step would reach past the span.
        for (; !frames.empty(); frames = frames.subspan(kBlockFrames)) {
            // The count goes on from call to call, so notes keep their distance in the checks
            // after the timing too. Striking them is not timed.
            if (m_nBlocks++ % kBlocksPerNote == 0)
                m_player();
            seconds += SecondsOf([&] { m_host.Render(frames.first(kBlockFrames)); });
        }
        return seconds;
    }

    bool NeverPaused(std::span<const StereoFrame> frames) const {
        for (; !frames.empty(); frames = frames.subspan(kBlockFrames)) {
            if (!Sounds(frames.first(kBlockFrames)))
                return Fail("falls silent");
        }
        return true;
    }

    // A CPU that plays a DAC is heard. The first one of a title shows in its memory.
    bool IsBusy() {
        // Taken before all the solo playing below, which gives the program time to change its
        // memory.
        const Bytes before = CpuMemory();
        for (int chip = 0; chip < m_host.GetChipCount(); ++chip) {
            int channel = 0;
            for (const ChannelGroup& group : m_host.GetChipGroups(chip)) {
                // `channel` runs on through the groups of a chip, as the bits of its mask do.
                for (int i = 0; i < group.channels; ++i, ++channel) {
                    if (!SoundsAlone(chip, channel))
                        return Fail(Format("has no sound on channel %d of chip %d", channel, chip));
                }
            }
        }
        return before.empty() || CpuMemory() != before || Fail("has an idle CPU");
    }

    // What a program plays that only starts a chip over blank samples.
    bool NeverSounds(std::span<const StereoFrame> frames) const { return !Sounds(frames) || Fail("sounds"); }

    bool CpuRuns() {
        const Bytes before = CpuMemory();
        std::array<StereoFrame, kBlockFrames> frames;
        Play(frames);
        return CpuMemory() != before || Fail("has an idle CPU");
    }

private:
    void AddMessage(std::string_view text, bool show) override {
        if (show)
            Fail(std::string(text));
    }

    // Returns false so that a check can end in `|| Fail(...)`.
    bool Fail(const std::string& text) const {
        std::fprintf(stderr, "%s: %s\n", m_workload.name, text.c_str());
        return false;
    }

    Bytes CpuMemory() {
        if (m_setName.empty())
            return {};
        return m_host.GetMemoryMap(0).memory;
    }

    // The filters have a block to forget the other channels.
    bool SoundsAlone(int chip, int channel) {
        // Silences every other chip entirely. The masks stay set afterwards, so sound rendered
        // later is no longer the full mix.
        for (int other = 0; other < m_host.GetChipCount(); ++other)
            m_host.SetChipChannelMask(other, other == chip ? 1 << channel : 0, kAllChannels);
        std::array<StereoFrame, 2 * kBlockFrames> frames;
        Play(frames);
        return Sounds(std::span(frames).last(kBlockFrames));
    }

    // Not a copy: the workload must outlive the run.
    const Workload& m_workload;
    PlayerSettings m_settings;
    std::string m_setName; // empty without a title
    Player m_player;
    int m_nBlocks = 0;
    // Declared last because its factory uses the members above, which are thus built before the
    // host and destroyed after it.
    CBoardHost m_host{*this, [this](CBoardHost& host, int id) {
                          return m_setName.empty() ? MakeBareBoard(host, m_workload, m_player) : CreateBoard(host, id);
                      }};
};

bool TimePlaying(const Workload& workload, const fs::path& folder) {
    CRun run(workload, folder);
    if (!run.Start())
        return false;

    std::vector<StereoFrame> frames(kNotes * kBlocksPerNote * kBlockFrames);
    const double seconds = run.Play(frames);
    const double played = static_cast<double>(frames.size()) / kMaxSamplingRate;
    const u32 checksum = Crc32({reinterpret_cast<const u8*>(frames.data()), std::span(frames).size_bytes()});
    std::printf("%-20s %15.0f   %08x\n", workload.name, played / seconds, checksum);
    // The order matters: `frames` holds the timed part, and CpuRuns then renders one more block to
    // see the memory change.
    if (workload.startsSilence)
        return run.NeverSounds(frames) && run.CpuRuns();
    return run.NeverPaused(frames) && run.IsBusy();
}

bool TimeLoading(const Workload& workload, const fs::path& folder) {
    double megabytes = 0;
    // Every name holds the same bytes: eight names of 2 MB count as 16 MB.
    for (const RomFiles& files : workload.roms)
        megabytes += files.names.size() * files.bytes.size() / double{1 << 20};

    CRun run(workload, folder);
    bool started = false;
    // The archive was written by the constructor, so the time covers only the start of the host.
    const double seconds = SecondsOf([&] { started = run.Start(); });
    if (started)
        std::printf("\nLoading %.0f MB from a zip: %.3f s, %.0f MB/s\n", megabytes, seconds, megabytes / seconds);
    return started && run.IsBusy();
}

} // namespace

bool PrintTable() {
    std::error_code error;
    std::string folder = fs::temp_directory_path(error) / "vorna-bench-XXXXXX";
    // Replaces the X's in place with a name that is not in use. The string must therefore be
    // writable.
    if (!mkdtemp(folder.data())) {
        std::perror(folder.c_str());
        return false;
    }

    std::printf("%-20s %15s   %s\n", "workload", "times real time", "checksum");
    bool good = true;
    for (const Workload& workload : Workloads())
        good &= TimePlaying(workload, folder);
    good &= TimeLoading(LargestTitle(), folder);

    // An error in cleaning up is ignored and leaves the result as it is.
    fs::remove_all(folder, error);
    return good;
}

} // namespace vorna::bench
