// Starting and stopping, the volume, the choice of the command and the switches of the output.

#include "app/view.h"

#include <algorithm>
#include <climits>

namespace vorna {

namespace {

constexpr int kFadeTicks = 2 * kTicksPerSecond;
constexpr int kMaxVolume = 800;

// With no modifier key, Shift, Ctrl and both.
constexpr std::array kVolumeSteps = {1, 5, 10, 20};
constexpr std::array kCommandSteps = {1, 8, 16, 128};

constexpr int PercentToGain(int percent) {
    return percent * kUnity / 100;
}

// Wraps at the end that the step heads for. With commands 0 to 255, 250 + 16 = 266 becomes 10, and
// 3 - 8 = -5 becomes 251. A command still beyond the other end is let through unwrapped.
int StepFreely(int command, int step, const BoardInfo& info) {
    const s64 moved = s64{command} + step;
    if (step > 0 ? moved <= info.highestCommand : moved >= info.lowestCommand)
        return static_cast<int>(moved);
    // At least 1, so that an empty range, with the highest command just below the lowest, cannot
    // divide by zero.
    const s64 range = std::max<s64>(s64{info.highestCommand} - info.lowestCommand + 1, 1);
    // % keeps the sign of a negative number, so the range is added and the remainder taken again.
    return static_cast<int>(info.lowestCommand + ((moved - info.lowestCommand) % range + range) % range);
}

// Checks the range after every single step, so a large step can pass one end and go on from the
// other, even several times.
int StepThroughNames(int command, int step, const BoardInfo& info, const TitleSection* section) {
    for (; step > 0; --step) {
        command = CTitleData::NextCommand(section, command);
        if (command > info.highestCommand)
            command = info.lowestCommand;
    }
    for (; step < 0; ++step) {
        command = CTitleData::PrevCommand(section, command);
        if (command < info.lowestCommand)
            command = info.highestCommand;
    }
    return command;
}

} // namespace

// ---- Start and stop ----

void CVornaView::OnStart() {
    const std::scoped_lock lock(m_lock);
    // A start by hand also settles a posted one; otherwise the next timer tick would start again.
    m_bStartPosted = false;
    if (m_bPlaylistMode) {
        PlayPlaylistProgram();
    } else if (m_pBoardHost) {
        m_pBoardHost->SendCommand(m_nCurrentCommand);
        // Ends a fade left from before, which would otherwise go on over the new command.
        m_pBoardHost->CancelFade();
        m_bPlaying = true;
    }
    ResetElapsedTime();
    update();
}

void CVornaView::OnStop() {
    const std::scoped_lock lock(m_lock);
    if (!m_pBoardHost)
        return;
    m_pBoardHost->StopSound();
    m_pBoardHost->CancelFade();
    // With a negative countdown, which never runs out, a stopped program does not lead to the
    // next.
    m_pBoardHost->SetPlayCountdown(-1);
    EndPlaying();
}

void CVornaView::OnFadeout() {
    const std::scoped_lock lock(m_lock);
    if (!m_pBoardHost)
        return;
    m_pBoardHost->StartFade(kFadeTicks);
    // The playing state ends at once, though the sound still fades: the time stands still and
    // PlaylistStep does not move on.
    EndPlaying();
}

void CVornaView::EndPlaying() {
    m_bPlaying = false;
    m_bStartPosted = false;
}

void CVornaView::OnPlayCommand(PlayRequest request) {
    // A line of the message window carries the id of the title it was listed for, and does nothing
    // once another title is loaded.
    if (m_bPlaylistMode || request.titleId != m_nTitleId)
        return;
    SelectCommand(request.command);
    OnStart();
}

// ---- Elapsed time ----

void CVornaView::AddPlayedSamples(int frames) {
    // m_pBoardHost must not be null here. Frames that come while the frame's title says
    // "initializing now" do not count as time played.
    if (m_pBoardHost->IsIdle())
        m_nPlayedSamples += frames;
}

void CVornaView::ResetElapsedTime() {
    m_nPlayedSamples = 0;
    m_nShownMs = 0;
}

int CVornaView::ElapsedMs() const {
    // At 44100 Hz, 66150 samples give 1500 ms. SamplingRate must not be 0.
    return static_cast<int>(std::min<s64>(m_nPlayedSamples * 1000 / m_settings.SamplingRate, INT_MAX));
}

// ---- Volume ----

void CVornaView::OnVolumeUp() {
    SetVolume(m_nVolume + kVolumeSteps[GetModifierIndex()]);
}

void CVornaView::OnVolumeDown() {
    SetVolume(m_nVolume - kVolumeSteps[GetModifierIndex()]);
}

void CVornaView::OnVolumeReset() {
    SetVolume(100);
}

void CVornaView::SetVolume(int percent) {
    const std::scoped_lock lock(m_lock);
    m_nVolume = std::clamp(percent, 0, kMaxVolume);
    // Without a board the value is kept, and InitBoard passes it to the next one.
    if (m_pBoardHost)
        m_pBoardHost->SetMasterVolume(PercentToGain(m_nVolume));
    update();
}

// ---- The command. A new one is not sent until the next start. ----

void CVornaView::SelectCommand(int command) {
    const std::scoped_lock lock(m_lock);
    m_nCurrentCommand = command;
    update();
}

void CVornaView::StepCommand(int direction) {
    const std::scoped_lock lock(m_lock);
    const int count = kCommandSteps[GetModifierIndex()];
    if (m_bPlaylistMode) {
        // All steps run between one stop and one start, so the programs passed over are not
        // played.
        MoveInPlaylist([&] {
            for (int i = 0; i < count; ++i)
                direction > 0 ? m_playlist.Next() : m_playlist.Prev();
        });
    } else if (const BoardInfo* info = GetBoardInfo()) {
        const int step = direction * count;
        SelectCommand(m_settings.Selection ? StepThroughNames(m_nCurrentCommand, step, *info, m_pTitleSection)
                                           : StepFreely(m_nCurrentCommand, step, *info));
    }
}

void CVornaView::OnCommandReset() {
    if (const BoardInfo* info = GetBoardInfo())
        SelectCommand(info->defaultCommand);
}

void CVornaView::OnSelectionFree() {
    m_settings.Selection = 0;
    StopPlaylistMode();
    update();
}

void CVornaView::OnSelectionTitleDefined() {
    const std::scoped_lock lock(m_lock);
    m_settings.Selection = 1;
    StopPlaylistMode();
    if (m_pBoardHost)
        SelectCommand(CTitleData::NearestCommand(m_pTitleSection, m_nCurrentCommand));
    update();
}

// From a playlist it goes back to the selection that was in use before.
void CVornaView::OnSelModeToggle() {
    const bool titleDefined = m_settings.Selection != 0;
    if (m_bPlaylistMode ? titleDefined : !titleDefined)
        OnSelectionTitleDefined();
    else
        OnSelectionFree();
}

// ---- Output switches ----

void CVornaView::OnLowPassFilterEnable() {
    const std::scoped_lock lock(m_lock);
    Flip(m_settings.LPFEnable);
    if (m_pBoardHost)
        m_pBoardHost->SetFilterEnable(m_settings.LPFEnable);
}

void CVornaView::OnAutoLevelAdjust() {
    const std::scoped_lock lock(m_lock);
    Flip(m_settings.AutoLevel);
    if (m_pBoardHost)
        m_pBoardHost->SetAutoLevel(m_settings.AutoLevel);
}

void CVornaView::OnWavFileLogging() {
    const std::scoped_lock lock(m_lock);
    // Unlike the filter and the automatic level this is no setting: CloseBoard clears it, so it
    // has to be switched on again for the next title.
    m_bWavLogging = !m_bWavLogging;
    if (m_pBoardHost)
        m_pBoardHost->SetWavLogging(m_bWavLogging);
}

} // namespace vorna
