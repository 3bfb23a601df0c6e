// What holds for every title, whatever its board.

#include "boards/board_rig.h"
#include "boards/factory.h"
#include "files/title_table.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>
#include <set>
#include <typeindex>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The titles are dealt out to a few tests, which can then run side by side.
class AllTitles : public testing::TestWithParam<int> {
public:
    static constexpr int kShares = 16;

protected:
    using Check = std::function<void(CBoardRig&, const TitleRecord&)>;

    static void ForEachTitle(const Check& check) { ForEachOf(TitleTable, check); }

    // For what takes long: one title of each board class, or all of them if VORNA_ALL_TITLES is set.
    static void ForEachBoard(const Check& check) {
        if (std::getenv("VORNA_ALL_TITLES"))
            return ForEachTitle(check);

        CBoardRig rig;
        std::set<std::type_index> seen;
        std::vector<TitleRecord> titles;
        for (const TitleRecord& title : TitleTable) {
            if (const auto board = CreateBoard(rig.host, title.id); board && seen.emplace(typeid(*board)).second)
                titles.push_back(title);
        }
        ForEachOf(titles, check);
    }

private:
    static void ForEachOf(std::span<const TitleRecord> titles, const Check& check) {
        for (std::size_t i = GetParam(); i < titles.size(); i += kShares) {
            const TitleRecord& title = titles[i];
            SCOPED_TRACE(testing::Message() << "title " << title.id << ", " << title.romName);
            CBoardRig rig;
            ASSERT_TRUE(rig.Start(title.id)) << testing::PrintToString(rig.messages);
            check(rig, title);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, AllTitles, testing::Range(0, AllTitles::kShares));

void WriteRandomFiles(CBoardRig& rig, u32 seed) {
    for (const std::string& name : rig.MadeUpFiles())
        rig.WriteFile(name, RandomBytes(0x10000, seed++));
}

// Both by way of the queue and, since a board may keep that busy for long, straight to the board.
void SendOddCommands(CBoardRig& rig) {
    rig.host.SetStartDelay(0, false);
    rig.host.SetCommandSpacing(10);
    const BoardInfo& info = *rig.host.GetBoardInfo();
    for (const int code : std::initializer_list<int>{0, info.highestCommand, info.highestCommand + 1, 0xFFFF, 0x10000,
                                                     CMDQ_CLEAR_BUSY - 1, CMDQ_CLEAR_BUSY, CMDQ_NOP, CMDQ_STOP, -1,
                                                     std::numeric_limits<int>::min(), info.defaultCommand}) {
        rig.host.SendCommand(code);
        if (!IsCommandMarker(code))
            rig.Deliver(code);
    }
    rig.host.StopSound();
    rig.DeliverStop();
}

// Random code seldom finds the chips. Above 64 KB only the start of each page is worth the time.
void StirBuses(CBoardRig& rig, u32 seed) {
    for (int cpu = 0; cpu < rig.host.GetCpuCount(); ++cpu) {
        Place memory;
        memory.cpu = cpu;
        rig.Stir(memory, 0x10000, 1, seed);
        rig.Stir(Port(0, cpu), 0x10000, 1, seed);

        int lastPage = 0;
        for (const MemoryRegion& region : rig.host.GetMemoryMap(cpu).regions)
            lastPage = std::max(lastPage, region.lastPage);
        for (int page = 0x100; page <= lastPage; ++page)
            rig.Stir(memory + page * kPageSize, 4, 4, seed + page);
    }
}

// Starts the title anew and gives it no rest. The sound is rendered in blocks of the given numbers of frames.
void Maltreat(CBoardRig& rig, u32 seed, std::initializer_list<int> blocks) {
    ASSERT_TRUE(rig.Restart()) << testing::PrintToString(rig.messages);
    SendOddCommands(rig);
    for (const int frames : blocks) {
        StirBuses(rig, seed++);
        rig.RenderFrames(frames, frames);
    }
}

constexpr int kBlock = CBoardRig::kBlock;

TEST_P(AllTitles, StartFromTheirFilesAndSayWhichIsMissing) {
    ForEachTitle([](CBoardRig& rig, const TitleRecord& title) {
        EXPECT_THAT(rig.messages, IsEmpty());
        const BoardInfo& info = *rig.host.GetBoardInfo();
        EXPECT_FALSE(info.cpuList.empty() || info.chipList.empty());
        EXPECT_LE(info.lowestCommand, info.highestCommand);

        const std::string program = rig.MadeUpFiles().at(0);
        std::filesystem::remove(rig.SetFolder() / program);
        EXPECT_FALSE(rig.Restart());
        EXPECT_THAT(rig.messages, ElementsAre("NotFound: " + std::string(title.romName) + "\\" + program));
    });
}

TEST_P(AllTitles, SurviveRandomFiles) {
    ForEachTitle([](CBoardRig& rig, const TitleRecord& title) {
        WriteRandomFiles(rig, title.id * 100);
        Maltreat(rig, title.id, {kBlock, kBlock, kBlock});
    });
}

TEST_P(AllTitles, SurviveEmptyFiles) {
    ForEachTitle([](CBoardRig& rig, const TitleRecord& title) {
        for (const std::string& name : rig.MadeUpFiles())
            rig.WriteFile(name, {});
        Maltreat(rig, title.id, {kBlock});
    });
}

TEST_P(AllTitles, SurviveFilesLongerThanTheirMemory) {
    ForEachTitle([](CBoardRig& rig, const TitleRecord& title) {
        std::size_t largest = 0;
        for (int cpu = 0; cpu < rig.host.GetCpuCount(); ++cpu)
            largest = std::max(largest, rig.host.GetMemoryMap(cpu).memory.size());
        WriteRandomFiles(rig, title.id * 200);
        for (const std::string& name : rig.MadeUpFiles())
            std::filesystem::resize_file(rig.SetFolder() / name, largest + 1);

        Maltreat(rig, title.id, {kBlock});
        EXPECT_THAT(rig.messages, testing::Contains(testing::StartsWith("Truncated: ")));
    });
}

// Where the ring wraps round, a render may be of any size down to one frame.
void MaltreatInTheSmallestRing(CBoardRig& rig, u32 seed, int rate) {
    rig.settings.SamplingRate = rate;
    rig.settings.WaveBufTime = rig.settings.WaveBufBlock = 4;
    const int block = 4 * rate / 1000;
    WriteRandomFiles(rig, seed);
    Maltreat(rig, seed, {4 * block});
    for (const int frames : {1, 2, 3, 5, block - 1, block})
        rig.RenderFrames(2 * frames, frames);
}

TEST_P(AllTitles, SurviveTheLowestRateInTheSmallestRing) {
    ForEachTitle([](CBoardRig& rig, const TitleRecord& title) {
        MaltreatInTheSmallestRing(rig, title.id * 300, kMinSamplingRate);
    });
}

TEST_P(AllTitles, SurviveTheOtherOplEngine) {
    ForEachBoard([](CBoardRig& rig, const TitleRecord& title) {
        rig.settings.OPLEmuKind = 1;
        for (const int rate : {kMinSamplingRate, kMaxSamplingRate})
            MaltreatInTheSmallestRing(rig, title.id * 400, rate);
    });
}

// The first render fills the whole ring: over four seconds.
TEST_P(AllTitles, SurviveTheLargestRing) {
    ForEachBoard([](CBoardRig& rig, const TitleRecord& title) {
        rig.settings.WaveBufTime = rig.settings.WaveBufBlock = 64;
        WriteRandomFiles(rig, title.id * 500);
        for (const int rate : {kMinSamplingRate, kMaxSamplingRate}) {
            rig.settings.SamplingRate = rate;
            rig.settings.OPLEmuKind = rate == kMaxSamplingRate;
            Maltreat(rig, title.id, {64 * (64 * rate / 1000)});
        }
    });
}

TEST(Factory, IdsWithoutATitleHaveNoBoard) {
    CBoardRig rig;
    for (const int id : {-1, 0, 1, 11, 13, 48, 56, 9999})
        EXPECT_FALSE(rig.host.Start(id, rig.settings, "ajax")) << id;
    EXPECT_THAT(rig.messages, IsEmpty());
}

} // namespace
} // namespace vorna::test
