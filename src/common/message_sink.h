#pragma once

#include <string_view>

namespace vorna {

// Takes the lines that are meant for the message window. Lines come from the audio thread too.
class CMessageSink {
public:
    // `show` asks for the window to be shown if it is hidden. The text lives only as long as the call.
    virtual void AddMessage(std::string_view text, bool show) = 0;

protected:
    ~CMessageSink() = default;
};

} // namespace vorna
