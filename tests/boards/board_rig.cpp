/*
 * Starts a real board on ROM files made up as its loader asks for them, and lets a test take over
 * from its CPUs. Start repeats Restart until no file is missing; StartHalted then swaps each CPU's
 * core for one that runs nothing, and renders until the queue is idle. From there on Read and
 * Write go over the CPU's own bus, while interrupts reach the rig through two globals, since a
 * core's functions carry no object. The rig halted last is therefore the one that records them.
 */
#include "boards/board_rig.h"

#include "boards/factory.h"
#include "files/title_table.h"

#include <algorithm>

namespace vorna::test {

namespace {

// The core of a halted CPU. Its only register is the CPU's index, and its interrupt codes lie below any value.
CBoardRig* g_pRig = nullptr;
// Set when the host loads a CPU's context. The interrupt function gets only a code, so this tells
// it which CPU is meant.
int g_nCpu = 0;

// Execute reports all the cycles it was given as used, so time goes on for the chips and clocks.
// Saving a context does nothing, because the index stored in it must stay as it is.
constexpr CpuCore kHaltedCore{
    .reset = [](CMemoryBus&) {},
    .execute = [](int cycles) { return cycles; },
    .setIrqLine =
        [](int code) {
            // Negating the code gives back the kind: -IRQKIND_NMI becomes an NMI of value 0, which
            // equals kNmi on CPU 0. A code from 0 up is a data byte instead.
            g_pRig->interrupts.push_back(code < 0 ? Interrupt{static_cast<InterruptKind>(-code), 0, g_nCpu}
                                                  : Interrupt{IRQKIND_DATA, code, g_nCpu});
        },
    .setContext = [](const CpuContext& context) { g_nCpu = context.Load<int>(); },
    .getContext = [](CpuContext&) {},
    .traceOff = [] {},
    .irqCode = -IRQKIND_IRQ,
    .secondCode = -IRQKIND_FIRQ,
    .thirdCode = -IRQKIND_THIRD,
    .nmiCode = -IRQKIND_NMI,
};

// The first region speaks for the whole map; an empty map counts as not wide.
bool IsWide(const CpuMemoryMap& map) {
    return !map.regions.empty() && map.regions.front().space == AddressSpace::Wide;
}

} // namespace

Place Port(int number, int cpu) {
    Place place(number);
    place.isPort = true;
    place.cpu = cpu;
    return place;
}

std::ostream& operator<<(std::ostream& out, const Interrupt& interrupt) {
    return out << "kind " << interrupt.kind << " value " << interrupt.value << " on CPU " << interrupt.cpu;
}

CBoardRig::CBoardRig()
    : CHostDriver([this](CBoardHost&, int id) {
          // The host gets the ownership, and the rig keeps a plain pointer that is good only as
          // long as the host keeps this board. It is null for an id without a board.
          std::unique_ptr<CBoard> board = CreateBoard(host, id);
          m_pBoard = board.get();
          return board;
      }) {
    settings.RomsDir = m_folder.Path();
    settings.ZipRomsDir.clear();
}

bool CBoardRig::Start(int id, const RomSet& files) {
    const TitleRecord* title = TitleTable_GetRecord(id);
    if (!title)
        return false;
    m_nId = id;
    m_setFolder = m_folder / title->romName;
    // Files of an earlier start would otherwise hide that one is missing now.
    std::filesystem::remove_all(m_setFolder);
    for (const auto& [name, bytes] : files)
        WriteFile(name, bytes);

    // The loader's line names the next file to make up.
    const std::string notFound = "NotFound: " + m_setFolder.filename().string() + "\\";
    // Each round makes up at most one file. With two missing, the first two rounds fail and the
    // third starts the board.
    for (m_madeUp.clear();;) {
        const bool started = Restart();
        const auto line = std::ranges::find_if(messages, [&](const auto& text) { return text.starts_with(notFound); });
        // Nothing is missing any more, but the start may still have failed for another reason.
        if (line == messages.end())
            return started;
        const std::string name = line->substr(notFound.size());
        // Asked for again although it was written, so another round would change nothing and the
        // loop would not end.
        if (std::ranges::count(m_madeUp, name))
            return false;
        m_madeUp.push_back(name);
        WriteFile(name, Bytes(16));
    }
}

bool CBoardRig::Restart() {
    messages.clear();
    interrupts.clear();
    heard.clear();
    return host.Start(m_nId, settings, m_setFolder.filename().string());
}

bool CBoardRig::StartHalted(int id, const RomSet& files) {
    if (!Start(id, files))
        return false;
    HaltCpus();

    host.SetStartDelay(0, true);
    // The queue is rendered empty, for 1000 blocks at most; a board that is still busy then counts
    // as not started.
    host.QueueCommand(CMDQ_CLEAR_BUSY);
    for (int block = 0; block < 1000 && !host.IsIdle(); ++block)
        RenderFrames(kBlock);
    // Drops what the start-up commands raised, so a test counts from zero.
    interrupts.clear();
    return host.IsIdle();
}

void CBoardRig::HaltCpus() {
    g_pRig = this;
    g_nCpu = 0; // the host starts with CPU 0 current
    for (int cpu = 0; cpu < host.GetCpuCount(); ++cpu) {
        host.GetCpuSlot(cpu).core = &kHaltedCore;
        // The halted core reads this index back whenever the host switches to the CPU.
        host.GetCpuSlot(cpu).context.Store(cpu);
    }
}

// Goes past the bus, so it can also fill ROM, which a bus write may leave unchanged.
void CBoardRig::Poke(int imageOffset, std::span<const u8> bytes, int cpu) {
    CImageView image = Image(cpu);
    for (const u8 byte : bytes)
        image[imageOffset++] = byte;
}

int CBoardRig::Read(Place place) {
    CpuSlot& cpu = host.GetCpuSlot(place.cpu);
    if (place.isPort)
        return cpu.bus.PortRead(place.number);
    return IsWide(cpu.map) ? cpu.bus.ReadLarge(place.number) : cpu.bus.Read(place.number);
}

void CBoardRig::Write(Place place, int value) {
    CpuSlot& cpu = host.GetCpuSlot(place.cpu);
    if (place.isPort)
        cpu.bus.PortWrite(place.number, value);
    else
        IsWide(cpu.map) ? cpu.bus.WriteLarge(place.number, value) : cpu.bus.Write(place.number, value);
}

// The values read are dropped; only the access matters. With a count of 4 and 4 passes, 16 values
// go to offsets 0 to 3, four times over.
void CBoardRig::Stir(Place first, int count, int passes, u32 seed) {
    int offset = 0;
    for (const u8 value : RandomBytes(count * passes, seed)) {
        Write(first + offset, value);
        Read(first + offset);
        offset = offset + 1 < count ? offset + 1 : 0;
    }
}

// No time passes if the board interrupts at once, so a latch can be read just as the command left
// it. Any interrupt on any CPU ends the wait.
void CBoardRig::Deliver(int code) {
    interrupts.clear();
    Board().WriteCommand(code);
    if (interrupts.empty())
        RenderFrames(2);
}

void CBoardRig::DeliverStop() {
    interrupts.clear();
    Board().Stop();
    if (interrupts.empty())
        RenderFrames(2);
}

void CBoardRig::Run(double seconds) {
    const std::vector<StereoFrame> frames = Render(seconds);
    heard.insert(heard.end(), frames.begin(), frames.end());
}

} // namespace vorna::test
