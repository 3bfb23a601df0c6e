/*
 * Checks the wiring of the Thunder Cepter board through one table row, and the handshake of its
 * two mailboxes in a test of its own.
 */
#include "boards/wiring.h"

namespace vorna::test {
namespace {

const BoardRow kRows[] = {
    {.name = "ThunderCepter", .id = 1319, .arrives = {0x3001, {0x3000, 1}, {0x3002, 0}}, .voices = {Opm(0x2000)}},
};

VORNA_WIRING(NamcoThunderCepter, kRows);

TEST(ThunderCepter, AnyWriteAcknowledgesAMailbox) {
    for (const auto& [code, mailbox] : Writes{{0x023, 0x3000}, {0x123, 0x3002}}) {
        CBoardRig rig;
        ASSERT_TRUE(rig.StartHalted(1319));
        // The low byte 0x23 lands behind a flag of 1, and 0x100 in the code moves both to 0x3002.
        rig.Deliver(code);
        EXPECT_EQ(rig.Read(mailbox), 1);
        rig.Write(mailbox, 0xFF);
        EXPECT_EQ(rig.Read(mailbox), 0);
        EXPECT_EQ(rig.Read(mailbox + 1), 0x23);
    }
}

} // namespace
} // namespace vorna::test
