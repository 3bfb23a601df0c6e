#pragma once

namespace vorna {

enum InterruptReturnKind { RETURN_RETN = 0, RETURN_RETI = 1 };

// What a CPU's bus needs of the board around it. The bus keeps the low byte of every answer.
class CBusClient {
public:
    virtual int Read(int address) = 0;
    virtual void Write(int address, int value) = 0;
    virtual int FetchOpcode(int address) = 0;
    virtual int PortRead(int port) = 0;
    virtual void PortWrite(int port, int value) = 0;

    // Z80 peripherals watch the bus for the end of an interrupt routine.
    virtual void InterruptReturn(InterruptReturnKind kind) = 0;

protected:
    ~CBusClient() = default;
};

} // namespace vorna
