#pragma once

#include "host/board_host.h"
#include "programs.h"

#include <functional>
#include <vector>

namespace vorna::bench {

// Strikes a note on every voice that no program plays.
using Player = std::function<void()>;

// The same bytes under each of the names.
struct RomFiles {
    std::vector<const char*> names;
    Bytes bytes;
};

struct Workload {
    const char* name;

    // For a title it is called once the board has started. Without one it builds the board.
    std::function<Player(CBoardHost& host)> setUp;

    int titleId = -1;
    std::vector<RomFiles> roms;
    int oplEngine = 0;

    // Its program plays nothing by design: it starts a chip over and over over blank samples, or runs free opcodes.
    bool startsSilence = false;
};

std::vector<Workload> Workloads();

// The title with the most to load.
Workload LargestTitle();

// The board of a workload that has no title. Starting it sets `player`.
std::unique_ptr<CBoard> MakeBareBoard(CBoardHost& host, const Workload& workload, Player& player);

} // namespace vorna::bench
