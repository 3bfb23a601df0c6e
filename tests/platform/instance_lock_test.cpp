/*
 * Two locks on one path compete: the second waits out its whole timeout in vain and succeeds as
 * soon as the first is destroyed. A lock file that cannot be created does not stop its caller.
 */
#include "platform/instance_lock.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace vorna::test {

using namespace std::chrono_literals;

TEST(InstanceLock, KeepsOthersOutForAsLongAsItsHolderLives) {
    const CTempFolder folder;
    std::optional<CInstanceLock> first(folder / "lock");
    ASSERT_TRUE(first->Acquire(0ms));

    CInstanceLock second(folder / "lock");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(second.Acquire(50ms));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

    first.reset();
    EXPECT_TRUE(second.Acquire(0ms));
    EXPECT_TRUE(CInstanceLock(folder / "no such folder/lock").Acquire(0ms));
}

} // namespace vorna::test
