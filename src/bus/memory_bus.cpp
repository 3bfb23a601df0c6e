/*
 * Turns a CPU's memory regions into page tables and serves the accesses that the tables can't.
 * Build gives each page a pointer for fetch, read and write where plain memory backs the whole
 * page; a null pointer sends the access to the Routed methods, which go by the region's kind to
 * the image, a handler or the board. The tables point straight into the map's memory and regions,
 * so both must stay in place until the next Build.
 */
#include "bus/memory_bus.h"

#include <algorithm>

namespace vorna {

namespace {

// Where address 0 lies in the image for an access that is plain memory; nothing for any other access.
using Origin = std::optional<s64>;

Origin WriteOrigin(const MemoryRegion& region, RegionKind kind) {
    if (kind == REGION_RAM)
        return region.data;
    if (kind == REGION_OFFSET && region.space == AddressSpace::Wide)
        return s64{region.data} - region.offset;
    return {};
}

Origin ReadOrigin(const MemoryRegion& region) {
    if (region.readKind == REGION_ROM || region.readKind == REGION_OPCODES)
        return region.data;
    return WriteOrigin(region, region.readKind);
}

Origin FetchOrigin(const MemoryRegion& region) {
    switch (region.readKind) {
    case REGION_OPCODES: return region.opcodeData;
    case REGION_FETCH_ONLY:
    case REGION_BYTE_HANDLER: return region.data;
    case REGION_OFFSET: return ReadOrigin(region).value_or(region.data);
    default: return ReadOrigin(region);
    }
}

} // namespace

void CMemoryBus::Build() {
    m_image = CImageView(m_map.memory);
    m_fetchPages = {};
    m_readPages = {};
    m_writePages = {};
    m_regions = {};
    m_widePages.clear();

    for (const MemoryRegion& region : m_map.regions) {
        const bool wide = region.space == AddressSpace::Wide;
        // Makes the inclusive last page an exclusive end within the space. A negative last page
        // gives 0, and the region maps nothing.
        const int end = std::clamp(region.lastPage, -1, (wide ? kWidePages : kNarrowPages) - 1) + 1;
        // The table only grows, since a shorter region may follow a longer one.
        if (wide && std::ssize(m_widePages) < end)
            m_widePages.resize(end);

        for (int number = std::max(region.firstPage, 0); number < end; ++number) {
            const Page page = MapPage(region, number);
            if (wide) {
                m_widePages[number] = page;
            } else {
                m_fetchPages[number] = page.fetch;
                m_readPages[number] = page.read;
                m_writePages[number] = page.write;
                m_regions[number] = page.region;
            }
        }
    }
    m_nWidePages = m_widePages.size();
}

CMemoryBus::Page CMemoryBus::MapPage(const MemoryRegion& region, int page) const {
    const auto plain = [&](Origin origin) -> u8* {
        if (!origin)
            return nullptr;
        const std::span<u8> bytes = m_image.Slice(*origin + page * kPageSize, kPageSize);
        // A page that is cut off by the end of the image gets no pointer. Its accesses take the
        // routed way, where m_image checks each index.
        return bytes.size() == kPageSize ? bytes.data() : nullptr;
    };
    return {plain(FetchOrigin(region)), plain(ReadOrigin(region)), plain(WriteOrigin(region, region.writeKind)),
            &region};
}

u8 CMemoryBus::FetchRouted(const MemoryRegion* region, int address) {
    // Only an uncovered page asks the board for an opcode. A fetch from a REGION_BOARD page ends
    // in ReadRouted and so in the board's Read.
    if (!region)
        return m_board.FetchOpcode(address);
    if (const Origin origin = FetchOrigin(*region))
        return m_image[*origin + address];
    return ReadRouted(region, address);
}

u8 CMemoryBus::ReadRouted(const MemoryRegion* region, int address) {
    if (!region || region->readKind == REGION_BOARD)
        return m_board.Read(address);

    switch (region->readKind) {
    case REGION_BANKED:
        // The bank is looked up at each access, which is why banked pages have no pointer. With
        // data 10000, shift 15, bank 3 and base 8000, address 8123 reads image byte 28123.
        return m_image[region->data + (s64{region->bank} << region->bankShift) + address - region->bankBase];
    case REGION_BYTE_HANDLER: return region->byteRead(address & 0xFF);
    case REGION_HANDLER: return region->read(address);
    default:
        const Origin origin = ReadOrigin(*region);
        return origin ? m_image[*origin + address] : m_board.Read(address);
    }
}

void CMemoryBus::WriteRouted(const MemoryRegion* region, int address, u8 value) {
    if (!region || region->writeKind == REGION_BOARD)
        m_board.Write(address, value);
    else if (region->writeKind == REGION_BYTE_HANDLER)
        region->byteWrite(address & 0xFF, value);
    else if (region->writeKind == REGION_HANDLER)
        region->write(address, value);
    else if (const Origin origin = WriteOrigin(*region, region->writeKind))
        m_image[*origin + address] = value;
}

u8 CMemoryBus::PortRead(int port) {
    return m_map.portHandler ? m_map.portHandler->read(port) : m_board.PortRead(port);
}

void CMemoryBus::PortWrite(int port, u8 value) {
    if (m_map.portHandler)
        m_map.portHandler->write(port, value);
    else
        m_board.PortWrite(port, value);
}

} // namespace vorna
