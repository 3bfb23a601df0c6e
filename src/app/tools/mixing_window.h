#pragma once

#include "app/tools/tool_window.h"

#include <mutex>

namespace vorna {

class CBoardHost;

// A switch and a volume slider for each mixer stream of the board.
class CMixingWindow final : public CStripWindow {
public:
    explicit CMixingWindow(QWidget* parent = nullptr) : CStripWindow("MixingWindow", parent) {}

    // `lock` is held for every call into the host. Both last until Detach.
    void Attach(CBoardHost& host, std::recursive_mutex& lock);
};

} // namespace vorna
