/*
 * Checks where the memory bus sends each fetch, read, write and port access. The fixture owns the
 * memory map and is also the board that the bus falls back on. Each possible source answers with a
 * distinct byte, so a value read names the route it took, and `written` records where a write
 * ended up. The tests also change banks and the port handler after the bus is built, and expect
 * the next access to follow.
 */
#include "bus/memory_bus.h"

#include <gtest/gtest.h>

namespace vorna::test {
namespace {

// Every source of a byte answers with its own value, and with more than 8 bits where it can.
enum Source { kNowhere = 0, kData = 0x11, kOpcodes, kBank, kOffset, kBoard, kBoardFetch, kByteHandler, kHandler };

// Answers carry bit 8 as well, and the expected values lack it, so the bus has to cut reads and
// fetches down to a byte.
class MemoryBus : public testing::Test, public CBusClient {
protected:
    MemoryBus() { map.memory.resize(0x20000); }

    int Read(int) override { return 0x100 | kBoard; }
    void Write(int, int) override { written = kBoard; }
    int FetchOpcode(int) override { return 0x100 | kBoardFetch; }
    int PortRead(int port) override { return port + 1; }
    void PortWrite(int, int) override { written = kBoard; }
    void InterruptReturn(InterruptReturnKind) override {}

    CpuMemoryMap map;
    Source written = kNowhere;
};

TEST_F(MemoryBus, EachKindRoutesFetchesReadsAndWrites) {
    using enum AddressSpace;
    const struct {
        RegionKind kind;
        std::vector<AddressSpace> spaces;
        Source fetch, read, write;
    } cases[] = {
        {REGION_RAM, {Narrow, Wide}, kData, kData, kData},
        {REGION_ROM, {Narrow, Wide}, kData, kData, kNowhere},
        {REGION_FETCH_ONLY, {Narrow, Wide}, kData, kBoard, kNowhere},
        {REGION_OPCODES, {Narrow, Wide}, kOpcodes, kData, kNowhere},
        {REGION_BANKED, {Narrow, Wide}, kBank, kBank, kNowhere},
        {REGION_BOARD, {Narrow, Wide}, kBoard, kBoard, kBoard},
        {REGION_BYTE_HANDLER, {Narrow, Wide}, kData, kByteHandler, kByteHandler},
        {REGION_OFFSET, {Narrow}, kData, kBoard, kNowhere},
        {REGION_OFFSET, {Wide}, kOffset, kOffset, kOffset},
        {REGION_HANDLER, {Narrow, Wide}, kHandler, kHandler, kHandler},
    };
    // Where address 0x4034 lands in the image by each route: data 0x1000 + 0x4034 = 0x5034;
    // opcodeData 0x10000 + 0x4034 = 0x14034; bank 2 gives 0x1000 + (2 << 14) + 0x34 = 0x9034; and
    // with the offset taken off, 0x1000 + 0x4034 - 0x1000 = 0x4034.
    const std::pair<int, Source> places[] = {{0x5034, kData}, {0x14034, kOpcodes}, {0x9034, kBank}, {0x4034, kOffset}};

    for (const auto& c : cases) {
        for (const AddressSpace space : c.spaces) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << (space == Wide ? " wide" : ""));
            // The write of the case before may have left 0xEE in one of these places.
            for (const auto& [place, source] : places)
                map.memory[place] = source;
            map.regions = {{.firstPage = 0x40,
                            .lastPage = 0x40,
                            .readKind = c.kind,
                            .writeKind = c.kind,
                            .data = 0x1000,
                            .opcodeData = 0x10000,
                            .offset = 0x1000,
                            .bank = 2,
                            .bankBase = 0x4000,
                            .bankShift = 14,
                            .byteRead = [](int a) { return a == 0x34 ? 0x100 | kByteHandler : 0; },
                            .byteWrite = [this](int a, int) { written = a == 0x34 ? kByteHandler : kNowhere; },
                            .read = [](int a) { return a == 0x4034 ? 0x100 | kHandler : 0; },
                            .write = [this](int, int) { written = kHandler; },
                            .space = space}};
            CMemoryBus bus(map, *this);

            EXPECT_EQ(space == Wide ? bus.FetchOpcodeLarge(0x4034) : bus.FetchOpcode(0x4034), c.fetch);
            EXPECT_EQ(space == Wide ? bus.ReadLarge(0x4034) : bus.Read(0x4034), c.read);
            written = kNowhere;
            space == Wide ? bus.WriteLarge(0x4034, 0xEE) : bus.Write(0x4034, 0xEE);
            // A write into the image calls no handler, so it is found by its 0xEE, which no source
            // uses. If nothing matches, `written` keeps what a handler or the board set, or
            // kNowhere for a dropped write.
            for (const auto& [place, source] : places)
                written = map.memory[place] == 0xEE ? source : written;
            EXPECT_EQ(written, c.write);

            // The other space has no region at all.
            EXPECT_EQ(space == Wide ? bus.FetchOpcode(0x4034) : bus.FetchOpcodeLarge(0x4034), kBoardFetch);
            EXPECT_EQ(space == Wide ? bus.Read(0x4034) : bus.ReadLarge(0x4034), kBoard);
        }
    }
}

// Address 0x8001 lies in both regions. The 1 stored at 0x8001 is what the first would give, so it
// must not show up.
TEST_F(MemoryBus, LaterRegionWinsAndBanksSwitchAtOnce) {
    map.regions = {{0x00, 0xFF}, {0x80, 0xBF, REGION_BANKED, REGION_BANKED, 0x10000}};
    MemoryRegion& window = map.regions.back();
    window.bankBase = 0x8000;
    window.bankShift = 14;
    CMemoryBus bus(map, *this);
    map.memory[0x8001] = 1;
    map.memory[0x10001] = 2;
    map.memory[0x1C001] = 3;

    // Bank 0 reads 0x10000 + 1, and bank 3 reads 0x10000 + 0xC000 + 1 = 0x1C001. Bank 4 would need
    // 0x20001, past the end of the image, and bank -5 a negative place, so both read 0.
    for (const auto& [bank, byte] : {std::pair{0, 2}, {3, 3}, {4, 0}, {-5, 0}, {0x7FFFFFFF, 0}}) {
        window.bank = bank;
        EXPECT_EQ(bus.Read(0x8001), byte) << "bank " << bank;
    }
}

// The image ends inside the region's first page: 0x1FF80 + 0x7F is its last byte, and address 0x80
// is already outside. There a write is dropped and a read gives 0.
TEST_F(MemoryBus, NothingLiesOutsideTheImage) {
    map.regions = {{.firstPage = 0, .lastPage = 0x7FFF, .data = 0x1FF80}};
    CMemoryBus bus(map, *this);
    for (const u16 address : {0x007F, 0x0080, 0xFFFF}) {
        bus.Write(address, 0x55);
        EXPECT_EQ(bus.Read(address), address < 0x80 ? 0x55 : 0);
        EXPECT_EQ(bus.FetchOpcode(address), bus.Read(address));
    }
}

TEST_F(MemoryBus, PortHandlerTakesThePortsFromTheBoard) {
    CMemoryBus bus(map, *this);
    EXPECT_EQ(bus.PortRead(0x1234), 0x35);

    // The two answers differ for the same port: the board gives 0x1235, cut to 0x35, and the
    // handler 0x123, cut to 0x23.
    map.portHandler = {[](int port) { return port >> 4; }, [this](int, int) { written = kHandler; }};
    EXPECT_EQ(bus.PortRead(0x1234), 0x23);
    bus.PortWrite(0, 0);
    EXPECT_EQ(written, kHandler);
}

} // namespace
} // namespace vorna::test
