#pragma once

// Bases for the many boards that have FM chips, and little else, in their memory space.

#include "boards/frame.h"

namespace vorna {

// An FM chip at two addresses, whose second reads its status: a YM2151, or a YM3526 wired the same way.
class CBoardMappedFm : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void MapFm(int address, CFmInterface& fm) {
        m_nFmAddress = address;
        m_pFm = &fm;
    }

    int Read(int address) override { return address == m_nFmAddress + 1 ? m_pFm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        if ((address & ~1) == m_nFmAddress)
            return WriteFm(*m_pFm, address, value);
        m_pMemory[address] = value;
    }

private:
    CFmInterface* m_pFm = nullptr;
    int m_nFmAddress = 0;
};

// A YM2151 at two addresses. The second reads its status.
class CBoardMappedOpm : public CBoardMappedFm {
public:
    using CBoardMappedFm::CBoardMappedFm;

protected:
    void MapOpm(int address, const ChipSetup& setup) {
        m_pOpm = AddOpm(setup);
        MapFm(address, *m_pOpm);
    }

    Chips<CFmOPM> m_pOpm;
};

// The same with MSM6295s, each at one address, which reads its status.
class CBoardMappedOpmOki : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

protected:
    void MapOki(std::initializer_list<int> addresses, ChipSetup setup) {
        m_okiAddresses = addresses;
        setup.count = static_cast<int>(addresses.size());
        m_pOki = AddMSM6295(setup);
    }

    void MapOki(int address, const ChipSetup& setup) { MapOki(std::initializer_list<int>{address}, setup); }

    int Read(int address) override {
        MSM6295Chip* oki = OkiAt(address);
        return oki ? MSM6295_ReadStatus(*oki) : CBoardMappedOpm::Read(address);
    }

    void Write(int address, int value) override {
        if (MSM6295Chip* oki = OkiAt(address))
            return MSM6295_Write(*oki, value);
        CBoardMappedOpm::Write(address, value);
    }

    Chips<MSM6295Chip> m_pOki;

private:
    MSM6295Chip* OkiAt(int address) const {
        const auto found = std::ranges::find(m_okiAddresses, address);
        return found == m_okiAddresses.end() ? nullptr : &m_pOki[found - m_okiAddresses.begin()];
    }

    std::vector<int> m_okiAddresses;
};

// One or two YM2203, each at two addresses in memory.
class CBoardMappedOpn : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void MapOpn(std::initializer_list<int> addresses, ChipSetup setup) {
        m_opnAddresses = addresses;
        setup.count = static_cast<int>(addresses.size());
        m_pOpn = AddOpn(setup);
    }

    int Read(int address) override {
        CFmOPN* opn = OpnAt(address);
        return opn ? ReadOpn(*opn, address) : m_pMemory[address];
    }

    void Write(int address, int value) override {
        if (CFmOPN* opn = OpnAt(address))
            return WriteFm(*opn, address, value);
        m_pMemory[address] = value;
    }

    Chips<CFmOPN> m_pOpn;

private:
    CFmOPN* OpnAt(int address) const {
        const auto found = std::ranges::find(m_opnAddresses, address & ~1);
        return found == m_opnAddresses.end() ? nullptr : &m_pOpn[found - m_opnAddresses.begin()];
    }

    std::vector<int> m_opnAddresses;
};

} // namespace vorna
