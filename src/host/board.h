#pragma once

#include "bus/bus_client.h"
#include "bus/image.h"
#include "sound/chip.h"

#include <string>

namespace vorna {

class CBoardHost;

// What the player shows of the running title.
struct BoardInfo {
    std::string title;
    std::string comment;
    std::string system;
    std::string copyright;
    std::string cpuList;
    std::string chipList;
    int defaultCommand = 0;
    int lowestCommand = 0;
    int highestCommand = 0;
    int titleId = 0;
    std::string setName;
};

// The wiring of one family of sound boards. The CPUs, memory, chips and timers that it sets up belong to the host.
// Whatever a board does not decode is plain memory.
class CBoard : public CBusClient, public CChipListener {
public:
    explicit CBoard(CBoardHost& host) : m_pHost(&host) {}
    virtual ~CBoard() = default;
    CBoard(const CBoard&) = delete;
    CBoard& operator=(const CBoard&) = delete;

    void SetBoardId(int id) { m_nBoardId = id; }

    // Builds the board. False when the title cannot be played.
    virtual bool Init() = 0;

    // The main CPU's side, called from the render when an entry leaves the command queue.
    virtual void WriteCommand(int code) = 0;
    virtual void Stop() = 0;

    // Called ahead of the queueing of what the user asks for, so that a board can queue codes of its own.
    virtual void BeforeCommand(int /*code*/) {}
    virtual void BeforeStop() {}

    int Read(int address) override { return m_pMemory[address]; }
    void Write(int address, int value) override { m_pMemory[address] = value; }
    int FetchOpcode(int address) override { return m_pMemory[address]; }
    int PortRead(int port) override { return m_pPorts[port & 0xFF]; }
    void PortWrite(int port, int value) override { m_pPorts[port & 0xFF] = value; }
    void InterruptReturn(InterruptReturnKind /*kind*/) override {}

    int ChipEvent(int /*chip*/, const Event& /*event*/) override { return 0; }

    // A timer that was added without a CPU has run out.
    virtual void TimerEvent(int /*id*/) {}

protected:
    // Makes m_pMemory and m_pPorts the images of this CPU. They stay so whichever CPU runs.
    void SelectCpu(int cpu);

    CBoardHost* const m_pHost;
    int m_nBoardId = -1;
    CImageView m_pMemory;
    CImageView m_pPorts;
};

} // namespace vorna
