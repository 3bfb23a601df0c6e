#pragma once

#include "bus/memory_bus.h"
#include "cpu/cpu_core.h"

#include <functional>
#include <map>
#include <ostream>
#include <vector>

namespace vorna::test {

using Bytes = std::vector<u8>;

struct BusAccess {
    int address = 0; // or port
    int value = 0;

    bool operator==(const BusAccess&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const BusAccess& access) {
        return out << std::hex << access.address << '=' << access.value << std::dec;
    }
};

// A core on a bus that is RAM throughout, in a stand-in board that records what reaches it. The core starts with
// every register 0 and no bus: a test loads its program and calls Reset.
class CCpuRig : private CBusClient {
public:
    explicit CCpuRig(const CpuCore& cpuCore, AddressSpace space = AddressSpace::Narrow)
        : core(cpuCore), map(FlatRam(space)), bus(map, *this), m_space(space) {
        core.setContext({});
    }

    void Reset() { core.reset(bus); }

    // Takes a page out of the RAM. Its accesses then land in `reads` and `writes`, and still act on the image.
    void WatchPage(int page) {
        map.regions.push_back({.firstPage = page,
                               .lastPage = page,
                               .readKind = REGION_BOARD,
                               .writeKind = REGION_BOARD,
                               .space = m_space});
        bus.Build();
    }

    void Poke(int address, const Bytes& bytes) {
        for (const u8 byte : bytes)
            At(address++) = byte;
    }
    Bytes Peek(int address, int count) {
        Bytes bytes;
        while (count--)
            bytes.push_back(At(address++));
        return bytes;
    }
    u8& At(int address) { return map.memory[address % map.memory.size()]; }

    template <typename State>
    State Get() const {
        CpuContext context;
        core.getContext(context);
        return context.Load<State>();
    }
    template <typename State>
    void Set(const State& state) {
        CpuContext context;
        context.Store(state);
        core.setContext(context);
    }

    const CpuCore& core;
    CpuMemoryMap map;
    CMemoryBus bus;

    std::map<int, int> portInputs; // a port that is not listed reads 0
    std::vector<BusAccess> reads, writes, portReads, portWrites;
    std::vector<InterruptReturnKind> interruptReturns;
    std::function<void()> onAccess = [] {}; // runs inside every recorded memory or port access

private:
    static CpuMemoryMap FlatRam(AddressSpace space) {
        const int pages = space == AddressSpace::Wide ? 0x2000 : 0x100;
        return {.memory = Bytes(pages * kPageSize), .regions = {{.lastPage = pages - 1, .space = space}}};
    }

    int Record(std::vector<BusAccess>& log, int address, int value) {
        log.push_back({address, value});
        onAccess();
        return value;
    }

    int Read(int address) override { return Record(reads, address, At(address)); }
    void Write(int address, int value) override { Record(writes, address, At(address) = value); }
    int FetchOpcode(int address) override { return Read(address); }
    int PortRead(int port) override { return Record(portReads, port, portInputs[port]); }
    void PortWrite(int port, int value) override { Record(portWrites, port, value); }
    void InterruptReturn(InterruptReturnKind kind) override { interruptReturns.push_back(kind); }

    AddressSpace m_space;
};

} // namespace vorna::test
