// The input is a title data file, in which the section for the set "a" is looked at.

#include "fuzzer.h"

#include "files/title_data.h"

#include <algorithm>
#include <limits>

namespace vorna::fuzz {

namespace {

constexpr std::size_t kLongestLine = 256 + 3; // with the mark of a hidden comment

// Wherever the user steps from, a section with names leads to a command that has one.
void CheckSteps(const TitleSection* section, int from) {
    const std::string_view text = CTitleData::GetCommandText(section, from);
    assert(text.size() <= kLongestLine);
    for (const auto step : {CTitleData::NearestCommand, CTitleData::NextCommand, CTitleData::PrevCommand}) {
        const int command = step(section, from);
        if (section && !section->commands.empty())
            assert(std::ranges::count(section->commands, command, &TitleLine::code) > 0);
    }
}

} // namespace

void TryInput(std::span<const u8> input) {
    CTitleData data;
    const bool parsed = data.Parse(AsText(input), "title.ini");
    assert(parsed == data.GetErrorText().empty());

    const TitleSection* section = data.FindSection("a");
    for (const int from : {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max()})
        CheckSteps(section, from);
    for (const TitleLine& line : CTitleData::GetLines(section))
        assert(line.text.size() <= kLongestLine && line.text.find('\n') == std::string::npos);
    if (section && !section->commands.empty()) {
        const int last = section->commands.back().code;
        assert(CTitleData::NearestCommand(section, last) == last);
        CheckSteps(section, last);
    }
}

} // namespace vorna::fuzz
