// The panel, the elapsed time, the frame's title and the timer that keeps them up to date.

#include "app/view.h"

#include "app/qt_text.h"
#include "common/text.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace vorna {

namespace {

constexpr int kMargin = 4;
constexpr int kShadowOffset = 2;
// sizeHint reserves this many rows, so it must equal the number of entries that PanelLines
// returns.
constexpr int kPanelLines = 11;
constexpr int kTitleIntervalMs = 200;
// Limits the catching up after a late tick: with 1000 ms due, 200 are used and 500 of the
// remaining 800 are kept, so the next ticks refresh early until less than 200 is left.
constexpr int kMaxTitleBacklogMs = 500;

// Cuts off instead of rounding: 83456 ms gives 01:23.4. The minutes do not wrap, so 6000000 ms
// gives 100:00.0, one character wider.
QString FormatTime(int ms) {
    return QString::asprintf("%02d:%02d.%01d", ms / 60'000, ms / 1000 % 60, ms % 1000 / 100);
}

} // namespace

void CVornaView::timerEvent(QTimerEvent*) {
    const std::scoped_lock lock(m_lock);
    // PlaylistStep posts the start when the next program needs another title, for a board must be
    // changed on the UI thread. OnStart takes m_lock again, so the lock has to be one that its
    // holder can take twice.
    if (m_bStartPosted)
        OnStart();
    // The audio thread may set the flag but must not call update() of a widget itself.
    if (std::exchange(m_bRedrawPosted, false))
        update();
    if (const auto level = m_pSoundOutput ? m_pSoundOutput->TakeLevel() : std::nullopt;
        level && m_levelMeter.Update(*level))
        update(MeterRect());

    const s64 due = m_nTitleMs + m_sinceLastTick.restart();
    if (due < kTitleIntervalMs) {
        m_nTitleMs = static_cast<int>(due);
        return;
    }
    // The surplus is carried over: ticks of 150 ms refresh at 300 with 100 left, then again at 250
    // with 50 left.
    m_nTitleMs = static_cast<int>(std::min<s64>(due - kTitleIntervalMs, kMaxTitleBacklogMs));
    UpdateFrameTitle();
    if (m_bPlaying) {
        // Set before TimeRect is called, which measures the text made from it. Once playing ends,
        // the last time stays on show until it is reset.
        m_nShownMs = ElapsedMs();
        // The shadow reaches beyond the measured text, so the area grows by its offset.
        update(TimeRect().adjusted(0, 0, kShadowOffset, kShadowOffset));
    }
}

void CVornaView::UpdateFrameTitle() {
    QString extras;
    if (m_settings.ViewLoad && m_pSoundOutput)
        extras += QString::asprintf("[Load:%d%%] ", m_pSoundOutput->GetLoadPercent());
    if (m_pBoardHost) {
        if (m_settings.ViewGain && m_settings.AutoLevel)
            extras +=
                QString::asprintf("[Gain:%d%%] ", static_cast<int>(m_pBoardHost->GetAutoLevelGain() * 100 / kUnity));
        if (m_pBoardHost->IsWavLogOpen())
            extras += "Now Logging to WAV file... ";
        if (!m_pBoardHost->IsIdle())
            extras += " ** initializing now **";
    }
    // True if there were extras before or are some now: the title is set once more after the last
    // extra goes, and then left alone.
    if (std::exchange(m_bTitleExtras, !extras.isEmpty()) || m_bTitleExtras)
        window()->setWindowTitle("vorna " + extras);
}

void CVornaView::LoadBackground() {
    const BoardInfo* info = GetBoardInfo();
    const bool hasOwn = info && m_settings.BGSyncRomname && m_background.HasBitmapFile(info->setName + ".bmp");
    m_background.LoadBitmapFile(hasOwn ? info->setName + ".bmp" : m_settings.Bitmap, *this);
    update();
}

// ---- Texts ----

QStringList CVornaView::PanelLines() const {
    // The audio thread can change the command and the playlist's position when it goes on to the
    // next program of the same title.
    const std::scoped_lock lock(m_lock);
    const BoardInfo* info = GetBoardInfo();
    const auto field = [info](std::string BoardInfo::*text) { return info ? " " + ToQString(info->*text) : QString(); };
    const QString command = info ? QString::asprintf("$%02x ", m_nCurrentCommand) +
                                       ToQString(CTitleData::GetCommandText(m_pTitleSection, m_nCurrentCommand))
                                 : "$--";
    return {
        "TITLE     : " + (info ? ToQString(info->title) : QString()), // this one keeps its blank without a title
        "COPYRIGHT :" + field(&BoardInfo::copyright),
        "DIR       :" + field(&BoardInfo::setName),
        "SYSTEM    :" + field(&BoardInfo::system),
        "CPU       :" + field(&BoardInfo::cpuList),
        "DEVICE    :" + field(&BoardInfo::chipList),
        "COMMENT   :" + field(&BoardInfo::comment),
        "COMMAND   : " + command,
        "PROGRAM   : " + ProgramText(),
        "MODE      : " + ModeText(),
        QString::asprintf("VOLUME    : %3d%%", m_nVolume),
    };
}

QString CVornaView::ProgramText() const {
    if (!m_bPlaylistMode || m_playlist.IsEmpty())
        return "---";
    return QString::asprintf("%03d-%03d [", m_playlist.GetCurrentFileIndex(), m_playlist.GetCurrentProgramIndex()) +
           FormatTime(m_playlist.GetTime()) + "] " + ToQString(m_playlist.GetText());
}

QString CVornaView::ModeText() const {
    if (!m_bPlaylistMode)
        return m_settings.Selection ? "TITLE" : "FREE";
    return QString(m_settings.ListPlayRandom ? "PLAYLIST-RANDOM" : "PLAYLIST") + (IsAutoPlay() ? " [AUTO]" : "");
}

QString CVornaView::TimeText() const {
    const std::scoped_lock lock(m_lock);
    return GetBoardInfo() ? FormatTime(m_nShownMs) : "--:--.-";
}

// ---- Drawing ----

QSize CVornaView::sizeHint() const {
    return {0, kPanelLines * fontMetrics().height() + 2 * kMargin};
}

// From the hundredth minute on it grows to the left.
QRect CVornaView::TimeRect() const {
    const QSize size = fontMetrics().size(Qt::TextSingleLine, TimeText());
    return {QPoint(width() - size.width() - kMargin, kMargin), size};
}

void CVornaView::paintEvent(QPaintEvent* event) {
    // Only now is it known where the window manager has put the frame, and how thick its decoration is.
    if (!std::exchange(m_bOnScreen, true))
        m_toolPlaces.Arrange(*window(), m_stored.messageRect);

    QPainter painter(this);
    m_background.Draw(painter, rect(), ToQColor(m_settings.ColBack));
    if (m_settings.LevelMeter)
        m_levelMeter.Draw(painter, height(), m_settings);
    // A new level repaints the meter alone, and the texts are then skipped. As soon as
    // event->rect() reaches outside the meter, the whole panel is drawn.
    if (!m_settings.LevelMeter || !MeterRect().contains(event->rect()))
        DrawPanel(painter);
}

void CVornaView::DrawPanel(QPainter& painter) const {
    const QRect time = TimeRect();
    DrawShadowText(painter, time.topLeft(), TimeText());

    QPoint corner(kMargin + (m_settings.LevelMeter ? CLevelMeter::kWidth : 0), kMargin);
    int right = time.left() - kMargin; // the first line shares its row with the time
    for (const QString& line : PanelLines()) {
        DrawShadowText(painter, corner, fontMetrics().elidedText(line, Qt::ElideRight, right - corner.x()));
        corner.ry() += fontMetrics().height();
        right = width() - kMargin;
    }
}

void CVornaView::DrawShadowText(QPainter& painter, QPoint corner, const QString& text) const {
    // drawText wants the baseline, not the top corner. The shadow goes first so that the text lies
    // over it.
    const QPoint baseline = corner + QPoint(0, fontMetrics().ascent());
    painter.setPen(ToQColor(m_settings.ColShadow));
    painter.drawText(baseline + QPoint(kShadowOffset, kShadowOffset), text);
    painter.setPen(ToQColor(m_settings.ColText));
    painter.drawText(baseline, text);
}

} // namespace vorna
