/*
 * Points a board's memory and port views at one CPU's images in the host.
 */
#include "host/board.h"

#include "host/board_host.h"

namespace vorna {

void CBoard::SelectCpu(int cpu) {
    CpuMemoryMap& map = m_pHost->GetMemoryMap(cpu);
    m_pMemory = CImageView(map.memory);
    m_pPorts = CImageView(map.ports);
}

} // namespace vorna
