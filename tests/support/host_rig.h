#pragma once

#include "host/board_host.h"
#include "support/measure.h"

#include <functional>
#include <string>
#include <vector>

namespace vorna::test {

// A host with its settings and a listener that keeps what it hears.
class CHostDriver : public CHostListener {
public:
    static constexpr int kBlock = 705; // 16 ms

    explicit CHostDriver(BoardFactory factory) : host(*this, std::move(factory)) {}
    virtual ~CHostDriver() { host.Shutdown(); }

    // Render in blocks, as the player does.
    std::vector<StereoFrame> RenderFrames(int frames, int block = kBlock);
    std::vector<StereoFrame> Render(double seconds) { return RenderFrames(seconds * settings.SamplingRate); }

    void AddMessage(std::string_view text, bool) override { messages.emplace_back(text); }
    void PlaylistStep() override;

    PlayerSettings settings;
    std::vector<std::string> messages;
    std::function<void()> onPlaylistStep;
    CBoardHost host;
};

// A host around a board that the test makes up.
class CHostRig : public CHostDriver {
public:
    static constexpr int kStop = -1; // in `commands`

    struct SeenEvent : ChipEvent {
        int chip = 0;
    };

    CHostRig();

    // `setUp` is the board's Init. There is no start delay unless it sets one.
    bool Start(std::function<void(CBoardHost&)> setUp = {});

    // What has reached the board.
    std::vector<int> commands;
    std::vector<int> timerEvents;
    std::vector<SeenEvent> chipEvents;

    // How the board reacts, if at all.
    std::function<void()> onStop;
    std::function<int(int chip, const ChipEvent&)> onChipEvent;

private:
    class CTestBoard;

    std::function<void(CBoardHost&)> m_setUp;
};

} // namespace vorna::test
