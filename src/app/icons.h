#pragma once

#include <QIcon>

namespace vorna {

enum class Picture {
    Program,
    Load,
    PlayList,
    Close,
    Reset,
    Start,
    Stop,
    Fadeout,
    Previous,
    Next,
    VolumeDown,
    VolumeUp,
    SelectionMode,
};

// Drawn afresh for every size, so it is sharp at any scale factor.
QIcon MakeIcon(Picture picture);

} // namespace vorna
