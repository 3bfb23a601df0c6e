#pragma once

#include "app/tools/tool_window.h"
#include "common/message_sink.h"
#include "common/player_settings.h"

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

class QListWidget;

namespace vorna {

// What a double click on a line of the title data asks for.
struct PlayRequest {
    int titleId = 0;
    int command = 0;

    bool operator==(const PlayRequest&) const = default;
};

// The list of failure messages and of the loaded title's data. Closing it hides it.
class CMessageWindow final : public CToolWindow, public CMessageSink {
public:
    static constexpr int kMaxLines = 4095; // then the oldest go

    struct Line {
        std::string text;
        std::optional<PlayRequest> request;
    };

    explicit CMessageWindow(QWidget* parent = nullptr);

    // The one call that any thread may make. On the window's own thread it is AddLine; from another the line is copied
    // and appears within a few hundredths of a second, and the caller does not wait for that.
    void AddMessage(std::string_view text, bool show) override;

    // The text may be in either of the encodings that ToQString reads.
    void AddLine(std::string_view text, bool show, std::optional<PlayRequest> request = std::nullopt);

    // As AddLine for each of them, not shown, in one step: the lines that would be dropped at once are never made.
    void AddLines(std::span<const Line> lines);

    void ResetContent();
    void OnTopLine();
    void SetColors(const ColorSettings& colors);

    std::function<void(PlayRequest)> onPlayCommand; // a double click on a command's line
    std::function<void()> onStop;                   // a right click in the list

private:
    struct PostedLine {
        std::string text;
        bool show = false;
    };

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    void AppendPostedLines();
    void Append(std::string_view text, bool show, std::optional<PlayRequest> request);
    void MakeRoomFor(std::size_t count);
    void AddItem(std::string_view text, std::optional<PlayRequest> request);

    QListWidget* m_pList = nullptr;
    bool m_bScrollToEnd = false; // at the next tick: once for a whole burst of lines
    const std::thread::id m_ownThread = std::this_thread::get_id();
    std::mutex m_postedLock; // held only to add to the queue or to take it over
    std::deque<PostedLine> m_posted;
};

} // namespace vorna
