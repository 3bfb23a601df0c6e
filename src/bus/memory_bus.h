#pragma once

#include "bus/bus_client.h"
#include "bus/image.h"
#include "bus/memory_map.h"
#include "common/types.h"

#include <array>
#include <vector>

namespace vorna {

// All that a CPU core sees of the world. A page of plain memory is served inline from a table; everything else goes
// by its region's kind, and to the board where no region covers the page.
class CMemoryBus {
public:
    CMemoryBus(CpuMemoryMap& map, CBusClient& board) : m_map(map), m_board(board) { Build(); }
    CMemoryBus(const CMemoryBus&) = delete;
    CMemoryBus& operator=(const CMemoryBus&) = delete;

    // Makes the page tables anew, after the map's images or its list of regions have changed.
    void Build();

    // The 64 KB space.
    [[gnu::always_inline]] u8 FetchOpcode(u16 address) {
        if (const u8* page = m_fetchPages[PageOf(address)]) [[likely]]
            return page[address % kPageSize];
        return FetchRouted(m_regions[PageOf(address)], address);
    }
    [[gnu::always_inline]] u8 Read(u16 address) {
        if (const u8* page = m_readPages[PageOf(address)]) [[likely]]
            return page[address % kPageSize];
        return ReadRouted(m_regions[PageOf(address)], address);
    }
    [[gnu::always_inline]] void Write(u16 address, u8 value) {
        if (u8* page = m_writePages[PageOf(address)]) [[likely]]
            page[address % kPageSize] = value;
        else
            WriteRouted(m_regions[PageOf(address)], address, value);
    }

    // The wide space.
    u8 FetchOpcodeLarge(u32 address) {
        const Page& page = WidePage(address);
        return page.fetch ? page.fetch[address % kPageSize] : FetchRouted(page.region, address & kWideMask);
    }
    u8 ReadLarge(u32 address) {
        const Page& page = WidePage(address);
        return page.read ? page.read[address % kPageSize] : ReadRouted(page.region, address & kWideMask);
    }
    void WriteLarge(u32 address, u8 value) {
        if (const Page& page = WidePage(address); page.write)
            page.write[address % kPageSize] = value;
        else
            WriteRouted(page.region, address & kWideMask, value);
    }

    u8 PortRead(int port);
    void PortWrite(int port, u8 value);

    void InterruptReturn(InterruptReturnKind kind) { m_board.InterruptReturn(kind); }

private:
    static constexpr int kNarrowPages = 0x100;
    static constexpr int kWidePages = 0x10000;
    static constexpr u32 kWideMask = 0xFFFFFF;

    // Each pointer is null unless that kind of access finds a whole page of plain memory inside the image.
    struct Page {
        const u8* fetch;
        const u8* read;
        u8* write;
        const MemoryRegion* region;
    };
    static constexpr Page kUnmapped{};

    // In the width of an index, since a narrower shift costs every access an instruction more.
    static constexpr std::size_t PageOf(std::size_t address) { return address >> kPageShift; }

    const Page& WidePage(u32 address) const {
        const std::size_t page = PageOf(address & kWideMask);
        return page < m_nWidePages ? m_widePages[page] : kUnmapped;
    }
    Page MapPage(const MemoryRegion& region, int page) const;

    u8 FetchRouted(const MemoryRegion* region, int address);
    u8 ReadRouted(const MemoryRegion* region, int address);
    void WriteRouted(const MemoryRegion* region, int address, u8 value);

    // The 64 KB space keeps a table per member of Page, which saves the cores a multiplication on every access.
    std::array<const u8*, kNarrowPages> m_fetchPages{};
    std::array<const u8*, kNarrowPages> m_readPages{};
    std::array<u8*, kNarrowPages> m_writePages{};
    std::array<const MemoryRegion*, kNarrowPages> m_regions{};
    std::vector<Page> m_widePages; // reaches as far as the last page of a wide region
    std::size_t m_nWidePages = 0;  // its size, ready for every access

    CpuMemoryMap& m_map;
    CBusClient& m_board;
    CImageView m_image;
};

} // namespace vorna
