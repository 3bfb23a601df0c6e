#include "cpu/h6280/h6280.h"
#include "cpu/i8039/i8039.h"
#include "cpu/m6502/m6502.h"
#include "cpu/m6800/m6800.h"
#include "cpu/m6809/m6809.h"
#include "cpu/z80/z80.h"
#include "host/board_host.h"

namespace vorna {

int CBoardHost::AddCpuZ80(int clock) {
    return AddCpu(kZ80Core, clock);
}

int CBoardHost::AddCpuM6809(int clock) {
    return AddCpu(kM6809Core, clock);
}

// The members of the 6800 family differ in their built-in ports and timers, which the boards supply.
int CBoardHost::AddCpuM6803(int clock) {
    return AddCpu(kM6800Core, clock);
}

int CBoardHost::AddCpuM6800Mcu(int clock) {
    return AddCpu(kM6800Core, clock);
}

int CBoardHost::AddCpuM6502(int clock) {
    return AddCpu(kM6502Core, clock);
}

int CBoardHost::AddCpuHu6280(int clock) {
    return AddCpu(kH6280Core, clock);
}

int CBoardHost::AddCpuI8039(int clock) {
    return AddCpu(kI8039Core, clock);
}

} // namespace vorna
