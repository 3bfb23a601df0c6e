// What holds for every title, whatever its board.

#include "boards/board_rig.h"
#include "boards/factory.h"
#include "files/title_table.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The titles are dealt out to a few tests, which can then run side by side.
class AllTitles : public testing::TestWithParam<int> {
public:
    static constexpr int kShares = 16;

protected:
    static void ForEachTitle(const std::function<void(CBoardRig&, const TitleRecord&)>& check) {
        int dealt = 0;
        for (const TitleRecord& title : TitleTable) {
            if (dealt++ % kShares != GetParam())
                continue;
            SCOPED_TRACE(testing::Message() << "title " << title.id << ", " << title.romName);
            CBoardRig rig;
            if (!CreateBoard(rig.host, title.id))
                continue;
            ASSERT_TRUE(rig.Start(title.id)) << testing::PrintToString(rig.messages);
            check(rig, title);
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, AllTitles, testing::Range(0, AllTitles::kShares));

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

// Random code seldom finds the chips, so the test stirs the bus as well.
TEST_P(AllTitles, SurviveRandomRomsCommandsAndBusTraffic) {
    ForEachTitle([](CBoardRig& rig, const TitleRecord& title) {
        u32 seed = title.id * 100;
        for (const std::string& name : rig.MadeUpFiles())
            rig.WriteFile(name, RandomBytes(0x10000, seed++));
        ASSERT_TRUE(rig.Restart());
        rig.host.SetStartDelay(0, false);
        rig.host.SetCommandSpacing(20);

        for (const int code : {rig.host.GetBoardInfo()->defaultCommand, 0x100, 0xFFFF, -1, CMDQ_CLEAR_BUSY - 1})
            rig.host.SendCommand(code);
        rig.host.StopSound();
        for (int round = 0; round < 3; ++round) {
            rig.Render(0.016);
            const Bytes values = RandomBytes(0x10000, seed++);
            for (int address = 0; address < 0x10000; ++address) {
                rig.Write(address, values[address]);
                rig.Read(address);
            }
            for (int i = 0; i < 0x1000; ++i) {
                rig.Write(Port(values[i] << 8 | (i & 0xFF)), values[0x1000 + i]);
                rig.Read(Port(values[i] << 8 | (i & 0xFF)));
            }
        }
        rig.Render(0.016);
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
