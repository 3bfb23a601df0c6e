/*
 * Starts the program in a fixed order: the user's instance lock, then the port device if it was
 * asked for, then the main frame. A second run therefore ends before it touches the device or
 * opens a window. A device that cannot be opened brings a warning, and the start goes on.
 */
#include "app/vorna_app.h"

#include "common/text.h"
#include "platform/io_ports.h"
#include "platform/paths.h"

#include <QFile>
#include <QStandardPaths>

namespace vorna {

bool HasNtOption(std::span<const char* const> commandLine) {
    return commandLine.size() == 2 && EqualsIgnoringCase(commandLine[1], "-NT");
}

bool CVornaApp::InitInstance(BoardFactory boardFactory, bool ntOption) {
    const QString usersFolder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    m_instanceLock.emplace(QFile::encodeName(usersFolder + "/Vornatrax").toStdString());
    if (!m_instanceLock->Acquire(std::chrono::milliseconds(300)))
        return false;

    if (ntOption && !OpenIoPorts(kPortDevice))
        qWarning("%s cannot be opened, so OPL chips are emulated.", kPortDevice);

    setWindowIcon(MakeIcon(Picture::Program));
    m_frame.emplace(PlayerSetup{.programDirectory = ProgramDirectory(),
                                .boardFactory = std::move(boardFactory),
                                .ignoreSavedPlaces = queryKeyboardModifiers().testFlag(Qt::ShiftModifier)});
    return true;
}

} // namespace vorna
