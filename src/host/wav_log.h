#pragma once

#include "common/message_sink.h"
#include "common/types.h"

#include <cstdio>
#include <memory>
#include <span>
#include <string_view>

namespace vorna {

// Writes 16-bit stereo frames to a WAV file. What goes wrong becomes one message line for each file.
class CWavLog {
public:
    // The RIFF chunk counts its bytes in 32 bits.
    static constexpr u32 kFormatLimit = (0xFFFFFFFF - 36) / sizeof(StereoFrame);

    explicit CWavLog(CMessageSink& messages, u32 maxFrames = kFormatLimit)
        : m_messages(messages), m_nMaxFrames(maxFrames) {}
    ~CWavLog() { Close(); }

    bool Open(std::string_view path, int rate);
    bool IsOpen() const { return m_file != nullptr; }

    // A file that is full, or whose disk is, is closed.
    void Write(std::span<const StereoFrame> frames);

    // False when the file lacks some of what it was given.
    bool Close();

private:
    void WriteHeader();

    CMessageSink& m_messages;
    const u32 m_nMaxFrames;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_file{nullptr, std::fclose};
    u32 m_nRate = 0;
    u32 m_nFrames = 0;
    bool m_bFailed = false;
};

} // namespace vorna
