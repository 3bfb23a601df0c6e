#pragma once

#include <chrono>
#include <filesystem>

namespace vorna {

// A lock on a file that only one holder has at a time. The system drops it when the process dies.
class CInstanceLock {
public:
    // The file is created if need be; it belongs in a folder that is the user's alone.
    explicit CInstanceLock(const std::filesystem::path& path);
    ~CInstanceLock();
    CInstanceLock(const CInstanceLock&) = delete;
    CInstanceLock& operator=(const CInstanceLock&) = delete;

    // False only when somebody else held the lock for all that time: where the file cannot be made or locked, nobody
    // is kept out.
    bool Acquire(std::chrono::milliseconds patience);

private:
    const int m_nFile;
};

} // namespace vorna
