#pragma once

// Bases for the many boards that have FM chips, and little else, in their memory space.

#include "boards/frame.h"

namespace vorna {

// A YM2151 at two addresses. The second reads its status.
class CBoardMappedOpm : public CBoardFrame {
public:
    using CBoardFrame::CBoardFrame;

protected:
    void MapOpm(int address, const ChipSetup& setup) {
        m_nOpmAddress = address;
        m_pOpm = AddOpm(setup);
    }

    int Read(int address) override { return address == m_nOpmAddress + 1 ? m_pOpm->ReadStatus() : m_pMemory[address]; }

    void Write(int address, int value) override {
        if ((address & ~1) == m_nOpmAddress)
            return WriteFm(*m_pOpm, address, value);
        m_pMemory[address] = value;
    }

    Chips<CFmOPM> m_pOpm;

private:
    int m_nOpmAddress = 0;
};

// The same with an MSM6295 at one address, which reads its status.
class CBoardMappedOpmOki : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

protected:
    void MapOki(int address, const ChipSetup& setup) {
        m_nOkiAddress = address;
        m_pOki = AddMSM6295(setup);
    }

    int Read(int address) override {
        return address == m_nOkiAddress ? MSM6295_ReadStatus(*m_pOki) : CBoardMappedOpm::Read(address);
    }

    void Write(int address, int value) override {
        if (address == m_nOkiAddress)
            return MSM6295_Write(*m_pOki, value);
        CBoardMappedOpm::Write(address, value);
    }

    Chips<MSM6295Chip> m_pOki;

private:
    int m_nOkiAddress = 0;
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
