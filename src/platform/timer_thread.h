#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace vorna {

// A thread that calls one function again and again, with a pause before each call.
class CTimerThread {
public:
    // False when the system has no thread to spare.
    bool Start(std::chrono::milliseconds pause, std::function<void()> callback);

    // Waits for a call in progress. So does the destructor.
    void Stop() { m_thread = {}; }

private:
    std::jthread m_thread;
};

} // namespace vorna
