/*
 * Shows a bounded list of text lines, some carrying a request that a double click hands to
 * onPlayCommand. The window's own thread adds lines directly; other threads leave them in a locked
 * queue, which the timer or the next direct addition empties into the list. Each way in makes room
 * by dropping the oldest lines, adds the items and raises a flag. The timer answers that flag with
 * one scroll to the end, once the window is visible.
 */
#include "app/tools/message_window.h"

#include "app/controls.h"
#include "app/qt_text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace vorna {

namespace {

constexpr int kTickMs = 20;

struct LineItem final : QListWidgetItem {
    LineItem(const QString& text, std::optional<PlayRequest> play) : QListWidgetItem(text), request(play) {}

    const std::optional<PlayRequest> request;
};

} // namespace

CMessageWindow::CMessageWindow(QWidget* parent) : CToolWindow("MessageWindow", parent), m_pList(new QListWidget) {
    m_pList->setFont(FixedPitchFont(12));
    m_pList->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // A list's mouse events go to its viewport, so a filter on the list itself would miss the
    // clicks.
    m_pList->viewport()->installEventFilter(this);

    auto* buttons = new QHBoxLayout;
    const auto addButton = [&](const QString& text, auto* receiver, auto action) {
        QPushButton* button = CreateButton(text);
        connect(button, &QPushButton::clicked, receiver, action);
        buttons->addWidget(button);
    };
    addButton("TopLine", this, &CMessageWindow::OnTopLine);
    addButton("EndLine", m_pList, &QListWidget::scrollToBottom);
    buttons->addStretch();
    addButton("Clear", this, &CMessageWindow::ResetContent);
    addButton("Close", this, &QWidget::hide);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    column->addWidget(m_pList);
    column->addLayout(buttons);
    resize(400, 228);
    startTimer(kTickMs);
}

void CMessageWindow::AddMessage(std::string_view text, bool show) {
    if (std::this_thread::get_id() == m_ownThread) {
        AddLine(text, show);
        return;
    }
    const std::lock_guard guard(m_postedLock);
    m_posted.push_back({std::string(text), show});
    if (m_posted.size() > kMaxLines) {
        // At 4096 lines the oldest is dropped, but its wish to show the window passes to the next
        // one and is not lost.
        m_posted[1].show |= m_posted[0].show;
        m_posted.pop_front();
    }
}

void CMessageWindow::AddLine(std::string_view text, bool show, std::optional<PlayRequest> request) {
    // Lines already posted by other threads go in first, so that they stay ahead of this later
    // one.
    AppendPostedLines();
    Append(text, show, request);
}

void CMessageWindow::ResetContent() {
    m_pList->clear();
}

void CMessageWindow::OnTopLine() {
    // A scroll still due at the next tick would undo the jump to the top.
    m_bScrollToEnd = false;
    m_pList->scrollToTop();
}

void CMessageWindow::SetColors(const ColorSettings& colors) {
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        ApplyColors(control, colors);
}

void CMessageWindow::AddLines(std::span<const Line> lines) {
    AppendPostedLines();
    const std::span<const Line> kept = lines.last(std::min(lines.size(), std::size_t{kMaxLines}));
    MakeRoomFor(kept.size());
    for (const Line& line : kept)
        AddItem(line.text, line.request);
    m_bScrollToEnd |= !kept.empty();
}

// A burst from another thread comes in as one batch, which AddMessage has kept within the limit.
void CMessageWindow::AppendPostedLines() {
    std::deque<PostedLine> lines;
    {
        // Only the swap happens under the lock, so a posting thread never waits for the list to be
        // filled.
        const std::lock_guard guard(m_postedLock);
        lines.swap(m_posted);
    }
    if (lines.empty())
        return;
    MakeRoomFor(lines.size());
    bool show = false;
    for (const PostedLine& line : lines) {
        AddItem(line.text, std::nullopt);
        show |= line.show;
    }
    m_bScrollToEnd = true;
    if (show)
        setVisible(true);
}

void CMessageWindow::Append(std::string_view text, bool show, std::optional<PlayRequest> request) {
    MakeRoomFor(1);
    AddItem(text, request);
    m_bScrollToEnd = true;
    if (show)
        setVisible(true);
}

// The oldest lines go in one step.
void CMessageWindow::MakeRoomFor(std::size_t count) {
    // With 4090 lines in the list and 10 to come, 4090 + 10 - 4095 = 5 of the oldest go.
    const int excess = m_pList->count() + static_cast<int>(count) - kMaxLines;
    if (excess > 0)
        m_pList->model()->removeRows(0, std::min(excess, m_pList->count()));
}

void CMessageWindow::AddItem(std::string_view text, std::optional<PlayRequest> request) {
    // Measured once here, or else the list would measure all its lines again for every new one.
    constexpr int kMargins = 8;
    auto* item = new LineItem(ToQString(text), request);
    const QFontMetrics metrics = m_pList->fontMetrics();
    item->setSizeHint({metrics.horizontalAdvance(item->text()) + kMargins, metrics.height() + 1});
    m_pList->addItem(item);
}

void CMessageWindow::timerEvent(QTimerEvent*) {
    AppendPostedLines();
    // A hidden window leaves the flag set, because the exchange runs only when isVisible is true;
    // the scroll follows once it is shown.
    if (isVisible() && std::exchange(m_bScrollToEnd, false))
        m_pList->scrollToBottom();
}

bool CMessageWindow::eventFilter(QObject*, QEvent* event) {
    // Qt sends the second press of a double click as MouseButtonDblClick, so a quick second right
    // click still reaches onStop.
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (!doubleClick && event->type() != QEvent::MouseButtonPress)
        return false;

    const auto* click = static_cast<QMouseEvent*>(event);
    if (click->button() == Qt::RightButton && onStop)
        onStop();
    if (click->button() == Qt::LeftButton && doubleClick && onPlayCommand) {
        // The cast holds because AddItem puts nothing but LineItem into the list; where there is
        // no line, itemAt gives null.
        const auto* line = static_cast<LineItem*>(m_pList->itemAt(click->position().toPoint()));
        if (line && line->request)
            onPlayCommand(*line->request);
    }
    return false;
}

void CMessageWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        hide();
    else
        CToolWindow::keyPressEvent(event);
}

} // namespace vorna
