// The view's life, and the dialogs that change its settings.

#include "app/view.h"

#include "app/dialogs/colors_dialog.h"
#include "app/dialogs/device_setting_dialog.h"
#include "app/dialogs/system_setting_dialog.h"
#include "app/qt_text.h"
#include "common/text.h"
#include "platform/io_ports.h"
#include "platform/paths.h"

#include <QFile>

namespace vorna {

namespace {

constexpr int kDisplayTimerMs = 20;
constexpr int kFontPixels = 13;

} // namespace

CVornaView::CVornaView(PlayerSetup setup, QWidget* frame)
    : QWidget(frame), m_setup(std::move(setup)), m_iniPath(ResolvePath("vorna.ini", m_setup.programDirectory)),
      m_stored(LoadSettings(m_iniPath, IsWinNT())),
      m_playlistDir(QFile::decodeName(ResolvePath("playlist", m_setup.programDirectory).c_str())),
      m_background(m_setup.programDirectory) {
    setFont(FixedPitchFont(kFontPixels));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (m_setup.ignoreSavedPlaces)
        m_stored.frameRect = m_stored.messageRect = std::nullopt;

    m_messageWindow.SetColors(m_settings);
    m_messageWindow.onPlayCommand = [this](PlayRequest request) { OnPlayCommand(request); };
    m_messageWindow.onStop = [this] { OnStop(); };
}

// The audio thread and the host call into the view, so they go while it is still whole.
CVornaView::~CVornaView() {
    blockSignals(true);
    CloseBoard();
    CloseSoundOutput();
}

void CVornaView::OnCreate() {
    RestorePlace(*window(), m_stored.frameRect);
    window()->show();
    setFocus();
    m_toolPlaces.Arrange(*window(), m_stored.messageRect);
    m_messageWindow.setVisible(m_settings.ViewMessage);

    LoadBackground();
    OnReloadTitleData();
    OpenSoundOutput();
    m_sinceLastTick.start();
    m_displayTimer.start(kDisplayTimerMs, Qt::PreciseTimer, this);
}

void CVornaView::OnDestroy() {
    m_settings.ViewMessage = m_messageWindow.isVisible();
    SaveSettings();
    m_displayTimer.stop();
    CloseBoard();
    CloseSoundOutput();
    m_messageWindow.hide();
}

void CVornaView::AddMessage(std::string_view text, bool show) {
    m_messageWindow.AddMessage(text, show);
}

void CVornaView::OpenSoundOutput() {
    m_pSoundOutput =
        std::make_unique<CSoundOutput>(m_settings, m_lock, [this](int frames) { AddPlayedSamples(frames); });
    if (!m_pSoundOutput->Open(*this)) {
        AddMessage("!! WaveDevice Init Fail.", true);
        CloseSoundOutput();
    }
}

void CVornaView::SaveSettings() {
    m_stored.frameRect = PlaceOf(*window());
    m_stored.messageRect = PlaceOf(m_messageWindow);
    if (vorna::SaveSettings(m_iniPath, m_stored))
        return;
    const std::string line = Format("Can't write file.%s", m_iniPath.c_str());
    AddMessage(line, true);
    qWarning("%s", line.c_str()); // at the exit the message window goes before anyone can read it
}

void CVornaView::Flip(int& setting) {
    const std::scoped_lock lock(m_lock);
    setting = !setting;
    update();
}

// ---- The dialogs work on a copy, since the title plays on behind them. ----

void CVornaView::OnDeviceSetting() {
    m_edited = m_settings;
    if (m_lastDialog.Open<CDeviceSettingDialog>(m_edited, CSoundDevice::ListNames(), this).exec() == QDialog::Accepted)
        RestartWith(m_edited);
}

void CVornaView::OnSystemSetting() {
    m_edited = m_settings;
    if (m_lastDialog.Open<CSystemSettingDialog>(m_edited, IsWinNT(), this).exec() == QDialog::Accepted) {
        RestartWith(m_edited);
        m_availability.clear();
    }
}

void CVornaView::OnColorSetting() {
    ColorSettings& colors = m_settings; // which the audio thread never reads
    if (m_lastDialog.Open<CColorsDialog>(colors, m_setup.programDirectory, this).exec() != QDialog::Accepted)
        return;
    SaveSettings();
    m_messageWindow.SetColors(colors);
    LoadBackground();
}

void CVornaView::RestartWith(const PlayerSettings& settings) {
    CloseBoard();
    CloseSoundOutput();
    m_settings = settings;
    OpenSoundOutput();
    InitBoard(m_nTitleId, m_romName);
    TitleChanged();
    SaveSettings(); // last, since listing the title data would wipe out the line that tells of a failure
}

} // namespace vorna
