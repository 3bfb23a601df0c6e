#pragma once

#include "app/tools/tool_window.h"

#include <mutex>

namespace vorna {

class CBoardHost;

// A switch for each channel of each sound chip of the board.
class CDeviceChannelWindow final : public CStripWindow {
public:
    explicit CDeviceChannelWindow(QWidget* parent = nullptr) : CStripWindow("DeviceChannelWindow", parent) {}

    // `lock` is held for every call into the host. Both last until Detach.
    void Attach(CBoardHost& host, std::recursive_mutex& lock);
};

} // namespace vorna
