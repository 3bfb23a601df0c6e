#include "files/title_table.h"

#include "common/text.h"
#include "files/title_data.h"

#include <gmock/gmock.h>

#include <map>

namespace vorna::test {
namespace {

using Counts = std::map<std::string_view, int>;

// The keys are views, so `key` has to return text that outlives the map, such as the names in the
// table. A value without titles gets no entry, so a comparison also fails on a name that is not
// expected.
template <typename Key>
Counts CountBy(Key key) {
    Counts counts;
    for (const TitleRecord& title : TitleTable)
        ++counts[key(title)];
    return counts;
}

// Each of the three tallies adds up to the same 719 titles, a quick check after editing one of
// them.
TEST(TitleTable, HoldsEveryTitleUnderItsKindCompanyAndSystem) {
    // clang-format off
    EXPECT_EQ(CountBy([](const TitleRecord& title) { return KindNames[title.kind]; }),
              (Counts{{"VIDEOGAME", 692}, {"MSX", 22}, {"PINBALL", 2}, {"MEDAL", 2}, {"PRIZE", 1}}));
    // A trailing space is part of the key: "TWIN16 " is counted apart from "TWIN16". The empty key
    // counts the titles that name no system.
    EXPECT_EQ(CountBy([](const TitleRecord& title) { return title.system; }),
              (Counts{{"", 335}, {"NEOGEO", 123}, {"F2-SYSTEM", 28}, {"CPS-I", 27}, {"SYSTEM-II", 25},
                      {"SYSTEM16B", 25}, {"CPS-II", 22}, {"MSX", 22}, {"MOTHER I/II", 22}, {"SYSTEM-I ", 20},
                      {"M62", 10}, {"M72", 9}, {"SYSTEM16A", 8}, {"SYSTEM21", 6}, {"BUBBLESYSTEM", 5}, {"SYSTEM-86", 5},
                      {"SYSTEM18", 5}, {"M97", 4}, {"M84", 3}, {"TWIN16", 3}, {"TWIN16 ", 1}, {"FX1-SYSTEM", 3},
                      {"PINBALL", 2}, {"SYSTEM32", 2}, {"MEDAL", 1}, {"MEDAL POKER", 1}, {"X-SYSTEM", 1},
                      {"PRIZE", 1}}));
    EXPECT_EQ(CountBy([](const TitleRecord& title) { return CompanyNames[title.company]; }),
              (Counts{{"ARIKA", 3}, {"ADK", 14}, {"BALLY", 1}, {"BANPRESTO", 2}, {"CAPCOM", 69}, {"CORELAND", 2},
                      {"DATA EAST", 47}, {"EAST TECHNOLOGY", 4}, {"FACE", 4}, {"GAZELLE", 1}, {"HUDSON", 3},
                      {"IREM", 33}, {"JALECO", 2}, {"KANEKO", 3}, {"KID", 1}, {"KONAMI", 87}, {"MITCHELL", 1},
                      {"MONOLITH CORP.", 2}, {"NAMCO", 62}, {"NAZCA", 2}, {"NICHIBUTSU", 13}, {"NH-SYSTEM", 2},
                      {"NIHON SYSTEM", 1}, {"NMK", 6}, {"NTC", 4}, {"PHILKO", 1}, {"RAIZING", 4}, {"SAMMY", 1},
                      {"SAURUS", 8}, {"SEGA", 75}, {"SEIBU", 3}, {"SNK", 77}, {"SUCCESS", 2}, {"SUN SOFT", 5},
                      {"TAITO", 93}, {"TAKARA", 1}, {"TECHNOS JAPAN", 13}, {"TECMO", 16}, {"TOAPLAN", 15},
                      {"UNIVERSAL", 5}, {"UPL", 5}, {"VICCOM", 1}, {"V-SYSTEM", 6}, {"VISCO", 12}, {"WESTONE", 3},
                      {"YUMEKOBO", 3}, {"YUVO", 1}}));
    // clang-format on
}

TEST(TitleTable, EveryTitleIsFoundByItsIdAndItsSet) {
    // Collects, in table order, the titles whose set name leads to another title's id.
    std::vector<int> hiddenByATwin;
    for (const TitleRecord& title : TitleTable) {
        // Comparing addresses also proves that ids are unique: for two records with the same id,
        // the lookup could return just one of them.
        EXPECT_EQ(TitleTable_GetRecord(title.id), &title) << title.romName;
        EXPECT_TRUE(title.year == 0 || (title.year >= 1982 && title.year <= 1999)) << title.romName;
        EXPECT_FALSE(title.title.empty()) << title.romName;
        if (TitleTable_FindIdByRomName(ToLower(title.romName)) != title.id)
            hiddenByATwin.push_back(title.id);
    }
    // 1321 shares its set with 1320, as the last test shows, and a lookup by set can return only
    // one id.
    EXPECT_THAT(hiddenByATwin, testing::ElementsAre(1321, 555));
    // Upper case is accepted as well as the lower case used in the loop, but a name without its
    // last letter finds nothing.
    EXPECT_EQ(TitleTable_FindIdByRomName("TETRISGM"), 293);
    EXPECT_EQ(TitleTable_FindIdByRomName("tetrisg"), -1);
    EXPECT_EQ(TitleTable_GetRecord(1), nullptr);

    EXPECT_EQ(NewTitleIds.size(), 63u);
    EXPECT_EQ(UpdatedTitleIds.size(), 25u);
    // A record that is missing comes back as null, so an id in either list without a title fails
    // here.
    for (const std::span<const int> ids : {NewTitleIds, UpdatedTitleIds}) {
        for (const int id : ids)
            EXPECT_NE(TitleTable_GetRecord(id), nullptr) << id;
    }
}

TEST(TitleTable, CopyrightFallsBackOnCompanyAndYear) {
    // The first holder is not among the company names tallied above, so its text comes from the
    // record itself. The other two are put together from company and year, with question marks in
    // place of a missing year.
    EXPECT_EQ(TitleTable_GetRecord(2101)->CopyrightLine(), "ALPHA DENSHI (c) 1990");
    EXPECT_EQ(TitleTable_GetRecord(293)->CopyrightLine(), "ARIKA (c) 1997");
    EXPECT_EQ(TitleTable_GetRecord(5000)->CopyrightLine(), "YUVO (c) ????");
}

TEST(TitleTable, MarksExactlyTheTitlesThatHaveASection) {
    CTitleData titleData;
    ASSERT_TRUE(titleData.Parse("#RTHUNDER\n#nosuchset\n", ""));
    // Each mark starts as true, so the call must also clear the marks of titles without a section.
    // Entry i belongs to TitleTable[i], which is why the sizes agree.
    std::vector<AvailabilityEntry> availability(TitleTable.size(), {.hasTitleData = true});
    TitleTable_MarkTitleData(availability, titleData);
    // Two titles share the set, so one section marks both, even with no lines in it. The section
    // that fits no title changes nothing.
    for (std::size_t i = 0; i < TitleTable.size(); ++i)
        EXPECT_EQ(availability[i].hasTitleData, TitleTable[i].id == 1320 || TitleTable[i].id == 1321);
}

} // namespace
} // namespace vorna::test
