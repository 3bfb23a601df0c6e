/*
 * Runs a real host around a board that only records what reaches it and passes it on to the test's
 * callbacks. Start keeps the set-up callback, the host makes the board through the factory, and
 * the board's Init then runs that callback.
 */
#include "support/host_rig.h"

namespace vorna::test {

std::vector<StereoFrame> CHostDriver::RenderFrames(int frames, int block) {
    std::vector<StereoFrame> output(frames);
    // The last block is cut to what is left: 4410 frames in blocks of 705 are six full ones and
    // one of 180. The block size must be above 0, or the loop would not end.
    for (int done = 0; done < frames; done += block)
        host.Render(std::span(output).subspan(done, std::min(block, frames - done)));
    return output;
}

void CHostDriver::PlaylistStep() {
    if (onPlaylistStep)
        onPlaylistStep();
}

class CHostRig::CTestBoard final : public CBoard {
public:
    explicit CTestBoard(CHostRig& rig) : CBoard(rig.host), m_rig(rig) {}

private:
    bool Init() override {
        // Comes before the callback, so that a delay set there stands.
        m_pHost->SetStartDelay(0, false);
        if (m_rig.m_setUp)
            m_rig.m_setUp(*m_pHost);
        return true;
    }

    void WriteCommand(int code) override { m_rig.commands.push_back(code); }

    void Stop() override {
        m_rig.commands.push_back(kStop);
        if (m_rig.onStop)
            m_rig.onStop();
    }

    void TimerEvent(int id) override { m_rig.timerEvents.push_back(id); }

    int ChipEvent(int chip, const Event& event) override {
        // Recorded first, so onChipEvent already finds the event in the list.
        m_rig.chipEvents.push_back({event, chip});
        return m_rig.onChipEvent ? m_rig.onChipEvent(chip, event) : 0;
    }

    CHostRig& m_rig;
};

CHostRig::CHostRig() : CHostDriver([this](CBoardHost&, int) { return std::make_unique<CTestBoard>(*this); }) {}

bool CHostRig::Start(std::function<void(CBoardHost&)> setUp) {
    // Must be in place before host.Start, since Init reads it. The recorded lists are not emptied
    // here.
    m_setUp = std::move(setUp);
    return host.Start(1, settings, "test");
}

} // namespace vorna::test
