// The input is a playlist file.

#include "fuzzer.h"

#include "app/playlist.h"
#include "common/text.h"

namespace vorna::fuzz {

namespace {

// Steps through every program once, and writes the list down as a file.
std::string PlayThrough(CPlaylist& list) {
    std::string text;
    do {
        if (list.GetCurrentProgramIndex() == 0)
            text += '\n' + list.GetDir() + ",%" + list.GetText();
        text += Format(",%x,%d,%d", static_cast<unsigned>(list.GetCommand()), list.GetTime(), list.GetStop());
    } while (list.Advance());
    return text;
}

} // namespace

void TryInput(std::span<const u8> input) {
    CPlaylist list;
    if (!list.Parse(AsText(input), "list.ini")) {
        assert(list.IsEmpty() && !list.Advance() && !list.Prev());
        return;
    }
    assert(!list.IsEmpty() && list.GetErrorText().empty());

    const std::string text = PlayThrough(list);
    CPlaylist copy;
    assert(copy.Parse(text, "copy.ini") && copy.GetCount() == list.GetCount() && PlayThrough(copy) == text);

    assert(!list.Prev() && list.GetCurrentFileIndex() == list.GetCount() - 1);
}

} // namespace vorna::fuzz
