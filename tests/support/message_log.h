#pragma once

#include "common/message_sink.h"

#include <string>
#include <vector>

namespace vorna::test {

// Keeps the message lines for a test to look at.
struct MessageLog : CMessageSink {
    void AddMessage(std::string_view text, bool show) override {
        lines.emplace_back(text);
        shown |= show;
    }

    std::vector<std::string> lines;
    bool shown = false;
};

} // namespace vorna::test
