/*
 * Checks that bytes are read as UTF-8 where valid and otherwise as code page 932, with a cut-off
 * UTF-8 ending dropped and undecodable bytes shown as U+FFFD.
 */
#include "app/qt_text.h"

#include <gmock/gmock.h>

namespace vorna::test {
namespace {

TEST(QtText, ReadsUtf8WhereItIsValidAndElseCodePage932) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"戦場の狼 é", "戦場の狼 é"},
        {"戦場\xE3\x81", "戦場"},
        {"\x90\xED\x8F\xEA a\\b~ \x83\x5C\x87\x40", "戦場 a\\b~ ソ①"},
        {"BGM \xC4", "BGM ﾄ"},
        {"\x90\xED\xFF\x90\xED\x90", "戦\uFFFD戦\uFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(ToQString(bytes).toStdString(), text);
}

} // namespace
} // namespace vorna::test
