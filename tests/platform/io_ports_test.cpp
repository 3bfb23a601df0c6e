/*
 * Port numbers are offsets into an opened file, and reads past its end give 0xFF. IsWinNT tells
 * that no device is open, which is also the state after a failed open.
 */
#include "platform/io_ports.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace vorna::test {
namespace {

TEST(IoPorts, AreTheBytesOfTheDeviceOnceItIsOpen) {
    const CTempFolder folder;
    EXPECT_TRUE(IsWinNT());
    ASSERT_TRUE(OpenIoPorts(folder.Write("port", "abcd")));
    EXPECT_FALSE(IsWinNT());
    IoPorts()->Out(2, 'X');
    EXPECT_EQ(IoPorts()->In(1), 'b');
    EXPECT_EQ(IoPorts()->In(0x80), 0xFF);
    EXPECT_EQ(ReadFile(folder / "port"), "abXd");

    EXPECT_FALSE(OpenIoPorts(folder / "missing"));
    EXPECT_TRUE(IsWinNT());
}

} // namespace
} // namespace vorna::test
