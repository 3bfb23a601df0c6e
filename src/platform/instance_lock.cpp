/*
 * Takes an exclusive flock on a file, trying every 10 ms until it succeeds or patience runs out;
 * closing the file lets go.
 */
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace vorna {

CInstanceLock::CInstanceLock(const std::filesystem::path& path)
    : m_nFile(open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600)) {}

CInstanceLock::~CInstanceLock() {
    if (m_nFile >= 0)
        close(m_nFile);
}

bool CInstanceLock::Acquire(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    // Any other error, such as EBADF after a failed open, ends the loop and returns true.
    while (flock(m_nFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace vorna
