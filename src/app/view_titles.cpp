// Loading and closing titles, and their title data.

#include "app/view.h"

#include "common/text.h"

#include <QGuiApplication>

#include <fstream>
#include <sstream>

namespace vorna {

namespace {

// Being tied to a scope, the cursor is restored on each way out, early returns included.
class CWaitCursor {
public:
    CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
};

} // namespace

void CVornaView::OnLoad() {
    // The title closes before the dialog opens, so leaving the dialog without a choice leaves no
    // title loaded.
    OnCloseTitle();
    m_bPlaylistMode = false;

    if (m_pLoadDialog) {
        m_pLoadDialog->Refresh();
    } else {
        CMessageSink& messages = *this;
        m_pLoadDialog =
            std::make_unique<CLoadDialog>(m_settings, m_titleData, m_stored.selInfo, m_availability, messages, this);
    }
    m_pLoadDialog->exec();
    if (const TitleRecord* title = m_pLoadDialog->GetSelectedTitle())
        LoadTitle(*title);
    if (!m_settings.RomCheck)
        m_availability.clear();
}

void CVornaView::LoadTitle(const TitleRecord& title) {
    CloseBoard();
    m_romName = title.romName;
    InitBoard(title.id, m_romName);
    TitleChanged();
}

// Playlist mode stays as it is.
void CVornaView::OnCloseTitle() {
    // Comes first: the fields below can then be cleared without the lock, as the audio thread
    // stays out.
    CloseBoard();
    m_playlist.Reset();
    m_nTitleId = -1;
    m_romName.clear();
    m_pTitleSection = nullptr;
    EndPlaying();
    ResetElapsedTime();
    m_messageWindow.ResetContent();
    TitleChanged();
}

void CVornaView::OnSystemReset() {
    if (m_bPlaylistMode)
        return OnCloseTitle();

    CloseBoard();
    EndPlaying();
    ResetElapsedTime();
    // InitBoard sets the title's default command, so the chosen one is kept here and put back. It
    // is not sent until the next start.
    const int command = m_nCurrentCommand;
    InitBoard(m_nTitleId, m_romName);
    SelectCommand(command);
    TitleChanged();
}

// Until its last step the audio thread has no host, and so stays out of the view.
void CVornaView::InitBoard(int titleId, const std::string& romName) {
    const TitleRecord* title = TitleTable_GetRecord(titleId);
    if (!title || !m_pSoundOutput)
        return;
    // Stays -1 until the board has started, so after a failure no title counts as loaded, and a
    // playlist entry for the same title tries again.
    m_nTitleId = -1;
    m_pTitleSection = nullptr;

    CHostListener& listener = *this;
    m_pBoardHost = std::make_unique<CBoardHost>(listener, m_setup.boardFactory);
    emit HasHostChanged(true);
    const bool started = [&] {
        const CWaitCursor wait; // while the board reads its ROM files
        return m_pBoardHost->Start(titleId, m_settings, romName);
    }();
    // The failed host stays, not attached to the sound output, until CloseBoard removes it.
    if (!started)
        return AddMessage("!! Board Init Fail.", true);

    ListTitleData();
    SetVolume(m_nVolume);
    m_pBoardHost->SetFilterEnable(m_settings.LPFEnable);
    m_pBoardHost->SetAutoLevel(m_settings.AutoLevel);

    // A reference to the board's own record, so the texts of the title table replace what it held
    // and show in the panel.
    BoardInfo& info = m_pBoardHost->Info();
    info.title = title->title;
    info.system = title->system;
    info.copyright = title->CopyrightLine();
    m_nCurrentCommand = info.defaultCommand;
    m_nTitleId = titleId;

    m_mixingWindow.Attach(*m_pBoardHost, m_lock);
    m_channelWindow.Attach(*m_pBoardHost, m_lock);
    m_toolPlaces.MakeRoomForMixing();
    m_mixingWindow.ShowAll(m_settings.ViewTrack);
    m_channelWindow.ShowAll(m_settings.ViewMute);
    // From here the audio thread uses the board and the view, so steps that set up either without
    // the lock belong above.
    m_pSoundOutput->Attach(*m_pBoardHost);
}

// From here to the next InitBoard the view is the UI thread's alone.
void CVornaView::CloseBoard() {
    // The windows and the sound output let go of the board before reset() destroys it, for they do
    // not own it.
    m_channelWindow.Detach();
    m_mixingWindow.Detach();
    if (m_pSoundOutput)
        m_pSoundOutput->Detach();
    m_pBoardHost.reset();
    m_bWavLogging = false;
    m_levelMeter = {};
    emit HasHostChanged(false);
}

void CVornaView::TitleChanged() {
    LoadBackground();
    setFocus();
}

// ---- Title data ----

void CVornaView::OnReloadTitleData() {
    const CWaitCursor wait;
    // Points into m_titleData, which Load is about to refill; ListTitleData looks the section up
    // again.
    m_pTitleSection = nullptr;
    const bool loaded = m_titleData.Load(m_setup.programDirectory, "title");
    TitleTable_MarkTitleData(m_availability, m_titleData);
    ListTitleData();
    // Reported after ListTitleData, which would otherwise clear the messages along with the old
    // list.
    if (!loaded) {
        AddMessage("TitleData load fail.", true);
        AddMessage(m_titleData.GetErrorText(), true);
    }
    update();
}

void CVornaView::OnShowAllComments() {
    Flip(m_settings.TitleAllComment);
    ListTitleData();
}

void CVornaView::ListTitleData() {
    const BoardInfo* info = GetBoardInfo();
    m_pTitleSection = info ? m_titleData.FindSection(info->setName) : nullptr;
    if (!m_pTitleSection)
        return;

    // Of a long section only the last lines stay in the list, and so only those are made.
    const auto listed = [&](const TitleLine& line) {
        return line.code >= 0 || line.code == TitleLine::kComment || m_settings.TitleAllComment;
    };
    const std::span<const TitleLine> lines = CTitleData::GetLines(m_pTitleSection);
    // Walks back from the end and counts the lines that will show. With a limit of 3 and the lines
    // A, hidden, B, C it stops at A; the hidden one is dropped in the loop below.
    auto first = lines.end();
    for (int count = 0; first != lines.begin() && count < CMessageWindow::kMaxLines;)
        count += listed(*--first);

    std::vector<CMessageWindow::Line> kept;
    for (const TitleLine& line : std::span(first, lines.end())) {
        if (line.code >= 0)
            kept.push_back({Format("%02x ", line.code) + line.text, PlayRequest{info->titleId, line.code}});
        else if (listed(line))
            kept.push_back({line.text, std::nullopt});
    }
    m_messageWindow.ResetContent();
    m_messageWindow.AddLines(kept);
    m_messageWindow.OnTopLine();
}

// ---- The log of the ROM files of every title that starts ----

void CVornaView::MakeLoadLog() {
    static constexpr const char* kLog = "loadlog.rlg";
    static constexpr const char* kLastTitleLog = "__tmploadlog.log";

    const CWaitCursor wait;
    OnCloseTitle();
    m_bPlaylistMode = false;

    const auto write = [this](const char* name, const std::string& text, std::ios::openmode mode) {
        std::ofstream file(name, mode);
        file << text;
        // Closing writes out the buffer, so a full disk may show up here and not before.
        file.close();
        if (!file)
            AddMessage(Format("Can't write file.%s", name), true);
        return file.good();
    };
    if (!write(kLog, "", std::ios::trunc))
        return;

    for (const TitleRecord& title : TitleTable) {
        std::ostringstream lines;
        // Declared after lines, so it is destroyed first and does not outlive the stream it is
        // given.
        CBoardHost host(*this, m_setup.boardFactory);
        host.SetLoadLog(&lines);
        const bool started = host.Start(title.id, m_settings, title.romName);
        if (!started)
            AddMessage("Board Init Fail [" + std::string(title.romName) + "].", true);
        // The temporary log holds the latest title's lines even if its board failed, while the
        // full log takes those of boards that started. A failed write ends the run.
        if (!write(kLastTitleLog, lines.str(), std::ios::trunc) ||
            (started && !write(kLog, lines.str(), std::ios::app)))
            return;
    }
}

} // namespace vorna
