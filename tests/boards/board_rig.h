#pragma once

#include "support/host_rig.h"
#include "support/temp_folder.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace vorna::test {

using Bytes = std::vector<u8>;
using RomSet = std::map<std::string, Bytes>; // by file name

// Where on a CPU's bus something is decoded. A plain number is a memory address.
struct Place {
    Place(int address = 0) : number(address) {}

    Place operator+(int offset) const {
        Place place = *this;
        place.number += offset;
        return place;
    }

    int number;
    bool isPort = false;
    int cpu = 0;
};

Place Port(int number, int cpu = 0);

struct Interrupt {
    InterruptKind kind = IRQKIND_NONE; // NMI, IRQ, FIRQ (any CPU's second input) or DATA
    int value = 0;
    int cpu = 0;

    bool operator==(const Interrupt&) const = default;
};

inline constexpr Interrupt kIrq{IRQKIND_IRQ};
inline constexpr Interrupt kNmi{IRQKIND_NMI};
inline constexpr Interrupt kFirq{IRQKIND_FIRQ};

std::ostream& operator<<(std::ostream& out, const Interrupt& interrupt);

// A real board, started from made-up ROM files.
class CBoardRig : public CHostDriver {
public:
    CBoardRig();

    // Starts the title with its CPUs running. A file that the board asks for and `files` lacks is 16 zero bytes.
    bool Start(int id, const RomSet& files = {});

    // The same, but the CPUs run nothing and their interrupts are noted: the test is the sound program. The start
    // delay and the board's start-up commands are over.
    bool StartHalted(int id, const RomSet& files = {});

    // Starts the title again from the files as they are now, making up none.
    bool Restart();

    void WriteFile(const std::string& name, const Bytes& bytes) { m_folder.Write(m_setFolder / name, bytes); }
    const std::filesystem::path& SetFolder() const { return m_setFolder; }
    const std::vector<std::string>& MadeUpFiles() const { return m_madeUp; } // in the order of asking

    CBoard& Board() { return *m_pBoard; }
    CImageView Image(int cpu = 0) { return CImageView(host.GetMemoryMap(cpu).memory); }
    void Poke(int imageOffset, std::span<const u8> bytes, int cpu = 0);

    int Read(Place place);
    void Write(Place place, int value);

    // Goes `passes` times over the `count` places from `first` on, writing a random value to each and reading it.
    void Stir(Place first, int count, int passes, u32 seed);

    // Each hands the board an entry of the queue at once, and runs a slice or two if no interrupt has come of it yet.
    // `interrupts` then holds only what came since.
    void Deliver(int code);
    void DeliverStop();

    // Renders, and adds the sound to `heard`.
    void Run(double seconds);

    std::vector<Interrupt> interrupts;
    std::vector<StereoFrame> heard;

private:
    void HaltCpus();

    CTempFolder m_folder;
    std::filesystem::path m_setFolder;
    std::vector<std::string> m_madeUp;
    int m_nId = 0;
    CBoard* m_pBoard = nullptr;
};

} // namespace vorna::test
