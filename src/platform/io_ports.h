#pragma once

// The machine's I/O ports, through which a sound card's OPL chip is played. They are closed unless the user asks for
// them, and are opened or replaced only while no sound is being made.

#include "common/types.h"

#include <filesystem>
#include <memory>

namespace vorna {

class CIoPorts {
public:
    virtual ~CIoPorts() = default;

    virtual u8 In(u16 port) = 0;
    virtual void Out(u16 port, u8 value) = 0;
};

// A file in which the byte at each offset is the port of that number.
inline constexpr char kPortDevice[] = "/dev/port";

// For the command line "-NT". False, and the ports are closed, when the user may not read and write the device.
bool OpenIoPorts(const std::filesystem::path& device);

// Null closes the ports.
void SetIoPorts(std::unique_ptr<CIoPorts> ports);

// Null while the ports are closed.
CIoPorts* IoPorts();

// True while the system keeps the ports from the program, so that OPL chips have to be emulated.
inline bool IsWinNT() {
    return IoPorts() == nullptr;
}

} // namespace vorna
