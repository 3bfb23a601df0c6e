/*
 * Sets up one game on the board with three PSGs. Build must succeed before the timer is added.
 * Commands and timer ticks use the same kind of interrupt, and the vector passed with it tells the
 * program which of them came.
 */
#include "boards/tecmo/tehkan_three_psg.h"

namespace vorna {

// The command and the tempo each have an interrupt vector.
class CBoardPinballAction final : public CBoardTehkanThreePsg {
public:
    using CBoardTehkanThreePsg::CBoardTehkanThreePsg;

private:
    static constexpr int kCommandVector = 0x00;
    static constexpr int kTimerVector = 0x02;

    bool Init() override {
        if (!Build("a-e3.bin", 90))
            return false;
        AddEventTimer(800);
        m_pHost->SetTiming(2, 10);
        Describe({.title = "PINBALL ACTION (c)TEHKAN 1985",
                  .cpus = "Z-80",
                  .chips = "YM2149x3",
                  .defaultCommand = 0x02,
                  .stopCode = 0x01});
        return true;
    }

    void WriteCommand(int code) override {
        // The latch is filled before the interrupt, so that the handler finds the new command.
        m_pMemory[kLatch] = code;
        Interrupt(IRQKIND_DATA, kCommandVector);
    }

    void TimerEvent(int) override { Interrupt(IRQKIND_DATA, kTimerVector); }
};

template BoardMaker MakeBoard<CBoardPinballAction>;

} // namespace vorna
