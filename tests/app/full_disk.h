#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vorna::test {

// While it lives, a write that would take a file beyond `room` bytes fails.
class CFullDisk {
public:
    explicit CFullDisk(rlim_t room) {
        getrlimit(RLIMIT_FSIZE, &m_oldLimit);
        const rlimit limit{room, m_oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~CFullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_oldLimit);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_oldLimit{};
    const sighandler_t m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
};

} // namespace vorna::test
