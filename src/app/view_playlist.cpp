// Opening playlists and playing one program after another.

#include "app/view.h"

#include "app/dialogs/file_dialog.h"
#include "common/text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <climits>

namespace vorna {

namespace {

constexpr int kTicksPerMs = kTicksPerSecond / 1000;
constexpr int kFadeTicksPerMs = kTicksPerMs * 9 / 10; // a fade ends a little before its program does

// A negative time never runs out.
int ToTicks(int milliseconds, int ticksPerMs) {
    return static_cast<int>(std::clamp<s64>(s64{milliseconds} * ticksPerMs, -1, INT_MAX));
}

} // namespace

void CVornaView::OnOpenPlayList() {
    OnCloseTitle();

    CFileDialog& dialog = m_lastDialog.Open<CFileDialog>(this, QString(), m_playlistDir, "PlayList(*.ini)");
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDefaultSuffix("ini");
    const bool accepted = dialog.exec() == QDialog::Accepted;
    m_playlistDir = dialog.directory().absolutePath();

    std::error_code ignored;
    std::filesystem::current_path(m_setup.programDirectory, ignored);
    if (!accepted)
        return;

    std::vector<std::filesystem::path> files;
    for (const QString& file : dialog.selectedFiles())
        files.emplace_back(QFile::encodeName(file).toStdString());
    OpenPlayLists(files);
}

void CVornaView::OpenPlayLists(std::span<const std::filesystem::path> files) {
    OnCloseTitle();
    m_bPlaylistMode = true;
    for (const std::filesystem::path& file : files) {
        if (!m_playlist.LoadFile(file)) {
            AddMessage("PlayListLoad error.", true);
            AddMessage(m_playlist.GetErrorText(), true);
        }
    }
    m_playlist.BuildOrder(m_settings.ListPlayRandom);
    m_playlist.Select(0);
    if (IsAutoPlay())
        OnStart();
}

void CVornaView::StopPlaylistMode() {
    const std::scoped_lock lock(m_lock);
    if (!m_pBoardHost || !m_bPlaylistMode)
        return;
    m_bPlaylistMode = false;
    m_bStartPosted = false;
    m_playlist.Reset();
}

// The board stops in any case, for its countdown must not run out while the order changes.
void CVornaView::OnRandomPlay() {
    const std::scoped_lock lock(m_lock);
    const bool wasRandom = m_settings.ListPlayRandom == 1;
    Flip(m_settings.ListPlayRandom);
    if (m_playlist.IsEmpty())
        return;
    const bool wasPlaying = m_bPlaying;
    OnStop();
    if (wasRandom) {
        // Back to file order on the same entry.
        const int entry = m_playlist.GetCurrentFileIndex();
        m_playlist.BuildOrder(false);
        m_playlist.Select(entry);
    } else {
        // Also from a hand-written value other than 1, which the switch turns off.
        m_playlist.BuildOrder(true);
        m_playlist.Select(0);
    }
    if (wasPlaying)
        OnStart();
    update();
}

// If a program was playing, the one that `move` goes to takes over.
void CVornaView::MoveInPlaylist(const std::function<void()>& move) {
    if (m_playlist.IsEmpty())
        return;
    const bool wasPlaying = m_bPlaying;
    if (wasPlaying)
        OnStop();
    move();
    if (wasPlaying)
        OnStart();
    update();
}

void CVornaView::OnCopyForPlayList() {
    std::unique_lock lock(m_lock);
    const BoardInfo* info = GetBoardInfo();
    if (!info)
        return;
    const std::string line = Format("%s,%02x,%d,0", info->setName.c_str(), m_nCurrentCommand, m_nShownMs);
    lock.unlock();
    QGuiApplication::clipboard()->setText(QString::fromStdString(line));
}

// ---- These run with the lock held, and on the audio thread too as long as the title stays the same. ----

void CVornaView::PlaylistStep() {
    if (!m_bPlaylistMode || !IsAutoPlay() || m_playlist.IsEmpty() || !m_bPlaying)
        return;
    m_bRedrawPosted = true;

    const bool goesOn = m_playlist.Advance() || m_settings.LoopPlaylist;
    const int id = goesOn ? TitleTable_FindIdByRomName(m_playlist.GetDir()) : -1;
    if (id < 0) {
        m_bPlaying = false;
    } else if (id != m_nTitleId) {
        m_bStartPosted = true;
    } else {
        PlayPlaylistProgram();
        ResetElapsedTime();
    }
}

void CVornaView::PlayPlaylistProgram() {
    if (m_playlist.IsEmpty())
        return;
    if (m_playlist.GetStop() && m_pBoardHost) {
        m_pBoardHost->StopSound();
        m_pBoardHost->CancelFade();
    }
    PlayTitleCommand(m_playlist.GetDir(), m_playlist.GetCommand());
}

bool CVornaView::PlayTitleCommand(const std::string& romName, int command) {
    // A fade or a pause is for whatever is playing.
    if (command >= 0 || !m_pBoardHost) {
        const int id = TitleTable_FindIdByRomName(romName);
        if (id < 0) {
            AddMessage(Format("Unknown DIR name.[%s]", romName.c_str()), true);
            return false;
        }
        if (id != m_nTitleId) {
            CloseBoard();
            repaint();
            m_romName = romName;
            m_stored.selInfo.idLast = id;
            InitBoard(id, m_romName);
            TitleChanged();
        }
    }

    m_bPlaying = GetBoardInfo() != nullptr;
    if (!m_bPlaying)
        return false;
    if (command >= 0) {
        m_nCurrentCommand = command;
        m_pBoardHost->SendCommand(command);
        m_pBoardHost->CancelFade();
    } else if (command == PlaylistProgram::kFadeOut) {
        m_pBoardHost->StartFade(ToTicks(m_playlist.GetTime(), kFadeTicksPerMs));
    }
    m_pBoardHost->SetPlayCountdown(ToTicks(m_playlist.GetTime(), kTicksPerMs));
    return true;
}

} // namespace vorna
