#include "platform/timer_thread.h"

#include <system_error>

namespace vorna {

bool CTimerThread::Start(std::chrono::milliseconds pause, std::function<void()> callback) {
    const auto run = [pause, callback = std::move(callback)](std::stop_token stop) {
        for (std::this_thread::sleep_for(pause); !stop.stop_requested(); std::this_thread::sleep_for(pause))
            callback();
    };
    try {
        m_thread = std::jthread(run);
        return true;
    } catch (const std::system_error&) { // the only way in which the standard library tells
        return false;
    }
}

} // namespace vorna
