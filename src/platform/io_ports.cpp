#include "platform/io_ports.h"

#include <fcntl.h>
#include <tuple>
#include <unistd.h>

namespace vorna {

namespace {

class CPortDevice final : public CIoPorts {
public:
    explicit CPortDevice(int file) : m_nFile(file) {}
    ~CPortDevice() override { close(m_nFile); }
    CPortDevice(const CPortDevice&) = delete;
    CPortDevice& operator=(const CPortDevice&) = delete;

    // As on the bus itself, a port that does not answer reads as all ones and loses what is written to it.
    u8 In(u16 port) override {
        u8 value = 0;
        return pread(m_nFile, &value, 1, port) == 1 ? value : 0xFF;
    }
    void Out(u16 port, u8 value) override { std::ignore = pwrite(m_nFile, &value, 1, port); }

private:
    const int m_nFile;
};

std::unique_ptr<CIoPorts> g_ports;

} // namespace

bool OpenIoPorts(const std::filesystem::path& device) {
    const int file = open(device.c_str(), O_RDWR | O_CLOEXEC);
    SetIoPorts(file >= 0 ? std::make_unique<CPortDevice>(file) : nullptr);
    return file >= 0;
}

void SetIoPorts(std::unique_ptr<CIoPorts> ports) {
    g_ports = std::move(ports);
}

CIoPorts* IoPorts() {
    return g_ports.get();
}

} // namespace vorna
