#pragma once

#include "app/main_frame.h"
#include "platform/instance_lock.h"

#include <QApplication>

#include <optional>
#include <span>

namespace vorna {

// Whether the command line, after the program's name, is "-NT" and nothing else.
bool HasNtOption(std::span<const char* const> commandLine);

class CVornaApp final : public QApplication {
public:
    using QApplication::QApplication;

    // Opens the main window. False, without a word, when the user is running the player already.
    bool InitInstance(BoardFactory boardFactory, bool ntOption);

private:
    std::optional<CInstanceLock> m_instanceLock;
    std::optional<CMainFrame> m_frame;
};

} // namespace vorna
