/*
 * Streams frames to a WAV file behind a header whose sizes are known only at the end. Opening
 * writes the header with zero lengths, each write counts the frames that reached the file, and
 * closing returns to the start to write the header again with the final count. Failed writes
 * gather in one flag, which closing turns into a message.
 */
#include "host/wav_log.h"

#include "platform/paths.h"

#include <algorithm>
#include <bit>

namespace vorna {

namespace {

static_assert(std::endian::native == std::endian::little, "frames and header are written as they lie in memory");

struct WavHeader {
    char riffTag[4] = {'R', 'I', 'F', 'F'};
    u32 riffBytes = 0;
    char waveTag[4] = {'W', 'A', 'V', 'E'};
    char formatTag[4] = {'f', 'm', 't', ' '};
    u32 formatBytes = 16;
    u16 encoding = 1; // PCM
    u16 channels = 2;
    u32 rate = 0;
    u32 bytesPerSecond = 0;
    u16 bytesPerFrame = sizeof(StereoFrame);
    u16 bitsPerSample = 16;
    char dataTag[4] = {'d', 'a', 't', 'a'};
    u32 dataBytes = 0;
};
static_assert(sizeof(WavHeader) == 44);

} // namespace

bool CWavLog::Open(std::string_view path, int rate) {
    Close();
    m_file.reset(std::fopen(ResolvePath(path).c_str(), "wb"));
    if (!m_file) {
        m_messages.AddMessage("WAVfile open error.", true);
        return false;
    }
    m_nRate = rate;
    m_nFrames = 0;
    m_bFailed = false;
    WriteHeader();
    return true;
}

void CWavLog::WriteHeader() {
    constexpr u32 kFrameBytes = sizeof(StereoFrame);
    // The RIFF size leaves out its own tag and count, 8 of the 44 header bytes: 10 frames of 4
    // bytes give 40 data bytes and 76 here.
    const WavHeader header{.riffBytes = m_nFrames * kFrameBytes + 36,
                           .rate = m_nRate,
                           .bytesPerSecond = m_nRate * kFrameBytes,
                           .dataBytes = m_nFrames * kFrameBytes};
    m_bFailed |= std::fwrite(&header, sizeof header, 1, m_file.get()) != 1;
}

void CWavLog::Write(std::span<const StereoFrame> frames) {
    if (!m_file)
        return;
    // Does not wrap below zero, as the count grows by no more than this room.
    const std::size_t room = m_nMaxFrames - m_nFrames;
    const std::size_t written =
        std::fwrite(frames.data(), sizeof(StereoFrame), std::min(frames.size(), room), m_file.get());
    m_nFrames += written;
    if (written < frames.size()) {
        m_bFailed = true;
        Close();
    }
}

bool CWavLog::Close() {
    if (!m_file)
        return true;
    m_bFailed |= std::fflush(m_file.get()) != 0;
    if (std::fseek(m_file.get(), 0, SEEK_SET) == 0)
        WriteHeader();
    else
        m_bFailed = true;
    // Ownership is given up first, so the deleter does not close the file a second time.
    m_bFailed |= std::fclose(m_file.release()) != 0;

    if (m_bFailed)
        m_messages.AddMessage("WAV file write error.", true);
    return !m_bFailed;
}

} // namespace vorna
