/*
 * Names with either kind of slash are looked up part by part in a real folder tree. Parts that are
 * not found stay as written below the last folder found, and a full path ignores the base folder.
 */
#include "platform/paths.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace vorna::test {
namespace {

TEST(Paths, NamesMatchExactlyFirstThenInAnyCase) {
    const CTempFolder folder;
    for (const char* name : {"Roms/Set/A.BIN", "Roms/Set/a.bin", "Roms/Set/b.Bin"})
        folder.Write(name, "");

    const std::pair<const char*, const char*> cases[] = {
        {"roms\\set\\a.bin", "Roms/Set/a.bin"},
        {"ROMS/set\\A.BIN", "Roms/Set/A.BIN"},
        {"roms//SET/B.BIN", "Roms/Set/b.Bin"},
        {"roms\\New\\File", "Roms/New/File"},
        {"roms\\", "Roms"},
    };
    for (const auto& [written, found] : cases) {
        EXPECT_EQ(ResolvePath(written, folder.Path()), folder / found);
        EXPECT_EQ(ResolvePath((folder / written).string(), "elsewhere"), folder / found);
    }
}

} // namespace
} // namespace vorna::test
