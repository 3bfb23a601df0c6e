#pragma once

#include "app/background.h"
#include "app/dialogs/end_hidden.h"
#include "app/dialogs/load_dialog.h"
#include "app/level_meter.h"
#include "app/playlist.h"
#include "app/settings_file.h"
#include "app/sound_output.h"
#include "app/tools/channel_window.h"
#include "app/tools/message_window.h"
#include "app/tools/mixing_window.h"
#include "app/window_places.h"
#include "files/title_data.h"
#include "files/title_table.h"
#include "host/board_host.h"

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QWidget>

#include <filesystem>
#include <memory>
#include <mutex>

namespace vorna {

// What the player is given when it starts.
struct PlayerSetup {
    std::filesystem::path programDirectory; // holds vorna.ini, the title data, the playlists and the bitmaps
    BoardFactory boardFactory;
    bool ignoreSavedPlaces = false; // of the windows
};

// The inside of the main window, and the owner of all that the player knows.
//
// The audio thread comes in through PlaylistStep, AddPlayedSamples and AddMessage, holding m_lock. It touches no widget
// and waits for nobody: it leaves notes that the display timer acts on. The UI thread holds m_lock for every call into
// the host, to read what the audio thread writes and to write what it reads; never while a dialog runs.
class CVornaView final : public QWidget, private CHostListener {
    Q_OBJECT

public:
    CVornaView(PlayerSetup setup, QWidget* frame);
    ~CVornaView() override;

    // ---- Life, windows and settings (view.cpp) ----

    void OnCreate();  // shows the frame
    void OnDestroy(); // saves the settings and falls silent

    void MoveToolWindows() { m_toolPlaces.Follow(*window()); }
    void OnWindowPositionReset() { m_toolPlaces.Reset(*window()); }

    void OnDeviceSetting();
    void OnSystemSetting();
    void OnColorSetting();

    const PlayerSettings& Settings() const { return m_settings; }
    bool HasHost() const { return m_pBoardHost != nullptr; }
    bool IsWavLogging() const { return m_bWavLogging; }
    bool IsMessageWindowVisible() const { return m_messageWindow.isVisible(); }

    // ---- Titles (view_titles.cpp) ----

    void OnLoad();
    void LoadTitle(const TitleRecord& title);
    void OnCloseTitle();
    void OnSystemReset();
    void OnReloadTitleData();
    void OnShowAllComments();

    // ---- Play control (view_playback.cpp) ----

    void OnStart();
    void OnStop();
    void OnFadeout();

    void OnVolumeUp();
    void OnVolumeDown();
    void OnVolumeReset();

    void OnCommandIndexInc() { StepCommand(1); }
    void OnCommandIndexDec() { StepCommand(-1); }
    void OnCommandReset();
    void OnSelectionFree();
    void OnSelectionTitleDefined();
    void OnSelModeToggle();

    void OnMonaural() { Flip(m_settings.Monaural); }
    void OnLowPassFilterEnable();
    void OnAutoLevelAdjust();
    void OnWavFileLogging();

    // ---- Playlists (view_playlist.cpp) ----

    void OnOpenPlayList();
    void OpenPlayLists(std::span<const std::filesystem::path> files);
    void OnAutoPlay() { Flip(m_settings.ListPlayMode); }
    void OnLoopPlay() { Flip(m_settings.LoopPlaylist); }
    void OnRandomPlay();
    void OnCopyForPlayList();

    // ---- Display (view_display.cpp) ----

    // The panel's texts as they are drawn.
    QStringList PanelLines() const;
    QString TimeText() const;

    QSize sizeHint() const override;

    void OnLevelMeter() { Flip(m_settings.LevelMeter); }
    void OnProcessLoad() { Flip(m_settings.ViewLoad); }
    void OnAutoLevelGain() { Flip(m_settings.ViewGain); }

    // ---- Keys, mouse and tool windows (view_input.cpp) ----

    void OnKeyFunction();
    void OnMessageWindow();
    void OnMixingWindow();
    void OnChannelWindow();

signals:
    void HasHostChanged(bool hasHost);

private:
    // view.cpp
    void AddMessage(std::string_view text, bool show) override;
    void OpenSoundOutput();
    void CloseSoundOutput() { m_pSoundOutput.reset(); }
    void SaveSettings();
    void RestartWith(const PlayerSettings& settings);
    void Flip(int& setting);

    // view_titles.cpp
    void InitBoard(int titleId, const std::string& romName);
    void CloseBoard();
    void TitleChanged();
    const BoardInfo* GetBoardInfo() const { return m_pBoardHost ? m_pBoardHost->GetBoardInfo() : nullptr; }
    void ListTitleData();
    void MakeLoadLog();

    // view_playback.cpp
    void AddPlayedSamples(int frames);
    void ResetElapsedTime();
    void EndPlaying();
    int ElapsedMs() const;
    void SetVolume(int percent);
    void SelectCommand(int command);
    void StepCommand(int direction);
    void OnPlayCommand(PlayRequest request);

    // view_playlist.cpp
    bool IsAutoPlay() const { return m_settings.ListPlayMode == 1; }
    void PlaylistStep() override;
    void PlayPlaylistProgram();
    bool PlayTitleCommand(const std::string& romName, int command);
    void MoveInPlaylist(const std::function<void()>& move);
    void StopPlaylistMode();

    // view_display.cpp
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void UpdateFrameTitle();
    void LoadBackground();
    QString ProgramText() const;
    QString ModeText() const;
    QRect MeterRect() const { return {0, 0, CLevelMeter::kWidth, height()}; }
    QRect TimeRect() const;
    void DrawPanel(QPainter& painter) const;
    void DrawShadowText(QPainter& painter, QPoint corner, const QString& text) const;

    // view_input.cpp
    static int GetModifierIndex();
    bool focusNextPrevChild(bool) override { return false; } // Tab is ours
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    const PlayerSetup m_setup;
    const std::filesystem::path m_iniPath;

    // Only the UI thread writes these; the audio thread reads them.
    mutable std::recursive_mutex m_lock;
    StoredSettings m_stored;
    PlayerSettings& m_settings = m_stored.player;
    std::unique_ptr<CBoardHost> m_pBoardHost; // also one that failed to start
    int m_nTitleId = -1;
    bool m_bPlaylistMode = false;

    // Both threads write these.
    CPlaylist m_playlist;
    int m_nCurrentCommand = 0;
    bool m_bPlaying = false;
    s64 m_nPlayedSamples = 0;
    int m_nShownMs = 0;          // follows the elapsed time while playing, and then stays
    bool m_bStartPosted = false; // the playlist has come to another title
    bool m_bRedrawPosted = false;

    // The rest is the UI thread's own.
    std::unique_ptr<CSoundOutput> m_pSoundOutput; // null when it could not be opened
    std::string m_romName;
    CTitleData m_titleData;
    const TitleSection* m_pTitleSection = nullptr;
    std::vector<AvailabilityEntry> m_availability;
    QString m_playlistDir;
    int m_nVolume = 100; // percent
    bool m_bWavLogging = false;

    CMessageWindow m_messageWindow{this};
    CMixingWindow m_mixingWindow{this};
    CDeviceChannelWindow m_channelWindow{this};
    CToolWindowPlaces m_toolPlaces{m_messageWindow, m_mixingWindow, m_channelWindow};
    std::unique_ptr<CLoadDialog> m_pLoadDialog; // made when it is first needed, and kept
    PlayerSettings m_edited;                    // by the setting dialogs, since the title plays on behind them
    CLastDialog m_lastDialog;                   // the last of the others
    bool m_bOnScreen = false;

    CBackground m_background;
    CLevelMeter m_levelMeter;
    QBasicTimer m_displayTimer;
    QElapsedTimer m_sinceLastTick;
    int m_nTitleMs = 0;
    bool m_bTitleExtras = false;
};

} // namespace vorna
