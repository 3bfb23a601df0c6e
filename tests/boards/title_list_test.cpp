// docs/titles.md is made here, from the title table and from the files that the boards really ask for.

#include "boards/board_rig.h"
#include "files/title_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vorna::test {
namespace {

// Part of the text that the test compares, so after a change here the list has to be written anew.
constexpr const char* kHeading = R"(# Titles and their files

A set is a zip archive or a folder named as in the second column, holding the files of the last one in any letter case.
Other files in it do no harm. A name with `*` stands for files that are found by pattern (see the README).

This list is generated from the boards by `scripts/list-titles`, and a test fails when it is out of date.
)";

// Groups the titles by company, in the order of CompanyNames. Each title starts in a rig of its
// own with no files given, and the names that the rig had to make up fill the last column.
std::string TitleList() {
    std::ostringstream list;
    list << kHeading;
    for (int company = 0; company < std::ssize(CompanyNames); ++company) {
        std::ostringstream rows;
        for (const TitleRecord& title : TitleTable) {
            if (title.company != company)
                continue;
            CBoardRig rig;
            // ASSERT_TRUE would need a function that returns void. A title that fails still gets
            // its row.
            EXPECT_TRUE(rig.Start(title.id)) << title.id;
            rows << "| " << title.title << " | " << title.romName << " | " << title.id << " | " << title.system << " | "
                 << title.comment << " |";
            for (const std::string& file : rig.MadeUpFiles())
                rows << " `" << file << '`';
            rows << " |\n";
        }
        // The rows are gathered first, so that a company without titles gets no heading.
        if (!rows.view().empty()) {
            list << "\n## " << CompanyNames[company]
                 << "\n\n| title | set | id | system | note | files |\n|---|---|---|---|---|---|\n"
                 << rows.view();
        }
    }
    return list.str();
}

TEST(TitleList, IsUpToDate) {
    const std::string list = TitleList();
    // Writing comes before the comparison, which then reads the new file. The temporary stream is
    // closed at the end of its statement, in time for ReadFile.
    if (std::getenv("VORNA_WRITE_TITLE_LIST"))
        std::ofstream(VORNA_TITLE_LIST) << list;
    EXPECT_EQ(ReadFile(VORNA_TITLE_LIST), list) << "If the change is meant, run scripts/list-titles.";
}

} // namespace
} // namespace vorna::test
