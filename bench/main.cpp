// vorna-bench: runs a board without a window or a sound device, as fast as it can. Without arguments it does so
// for each of its built-in workloads.

#include "boards/factory.h"
#include "files/title_table.h"
#include "host/board_host.h"
#include "table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

namespace vorna {

namespace {

using bench::kBlockFrames;

// With `seconds` left at 0, the code goes out before the first block is rendered.
struct Send {
    int code = 0;
    double seconds = 0;
};

struct Job {
    int titleId = -1;
    PlayerSettings settings;
    double seconds = 0;
    std::vector<Send> sends;
    std::string wavFile;
};

// Drops the flag that CRun in bench/table.cpp uses to pick messages, so everything reaches stderr.
// The text is a view that need not end in a zero, hence the printed length.
struct ErrorStream final : CHostListener {
    void AddMessage(std::string_view text, bool) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
};

// Succeeds only if the number takes up the whole text: "12x" stops at the x and fails, as does an
// empty text. `base` is passed for the hexadecimal codes and left out for the others.
template <typename Number, typename... Base>
bool Parse(std::string_view text, Number& number, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end();
}

bool ParseSeconds(std::string_view text, double& seconds) {
    // A NaN fails these comparisons and an infinity exceeds the limit. The limit also keeps
    // seconds times any int rate within an s64.
    return Parse(text, seconds) && seconds >= 0 && seconds <= 1e9;
}

// HEX or HEX@SECONDS.
bool ParseSend(std::string_view text, Send& send) {
    if (text.starts_with("0x") || text.starts_with("0X"))
        text.remove_prefix(2);
    // Without an '@' this is npos, so the whole text is taken as the code.
    const std::size_t at = text.find('@');
    return Parse(text.substr(0, at), send.code, 16) &&
           (at == text.npos || ParseSeconds(text.substr(at + 1), send.seconds));
}

bool ParseOption(std::string_view option, std::string_view value, Job& job) {
    if (option == "--title")
        return Parse(value, job.titleId);
    if (option == "--seconds")
        return ParseSeconds(value, job.seconds);
    // The entry is appended before it is parsed. A failed parse leaves it half filled, but
    // ParseJob then drops the whole job.
    if (option == "--send")
        return ParseSend(value, job.sends.emplace_back());

    if (option == "--roms")
        job.settings.RomsDir = value;
    else if (option == "--zips")
        job.settings.ZipRomsDir = value;
    else if (option == "--wav")
        job.wavFile = value;
    else
        return false;
    return true;
}

std::optional<Job> ParseJob(std::span<char*> arguments) {
    Job job;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        if (!ParseOption(arguments[0], arguments[1], job))
            return {};
    }
    // A lone last argument is an error. The defaults -1 and 0 stand for "not given", so both a
    // title and a time above zero are required.
    if (!arguments.empty() || job.titleId < 0 || job.seconds == 0)
        return {};
    // Run walks the list once and only forward. The stable sort keeps codes of the same time in
    // the order of the command line.
    std::ranges::stable_sort(job.sends, {}, &Send::seconds);
    return job;
}

bool Run(const Job& job) {
    ErrorStream errors;
    CBoardHost host(errors, CreateBoard);
    const TitleRecord* title = TitleTable_GetRecord(job.titleId);
    if (!title || !host.Start(job.titleId, job.settings, title->romName)) {
        errors.AddMessage("!! Board Init Fail.", true);
        return false;
    }
    host.SetFilterEnable(job.settings.LPFEnable);

    const int rate = job.settings.SamplingRate;
    CWavLog wav(errors);
    if (!job.wavFile.empty() && !wav.Open(job.wavFile, rate))
        return false;

    const auto start = std::chrono::steady_clock::now();
    const auto frames = static_cast<s64>(job.seconds * rate + 0.5);
    auto send = job.sends.begin();
    std::array<StereoFrame, kBlockFrames> buffer;
    for (s64 done = 0; done < frames; done += kBlockFrames) {
        // Codes go out only between blocks. At 44100 Hz, one for 0.02 s is due at frame 882,
        // misses the block at 705 and goes out before the one at 1410.
        for (; send != job.sends.end() && send->seconds * rate <= done; ++send)
            host.SendCommand(send->code);
        // The last block may be short: 44100 frames are 62 blocks of 705 and one of 390.
        const std::span block = std::span(buffer).first(std::min<s64>(kBlockFrames, frames - done));
        host.Render(block);
        wav.Write(block);
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;

    std::printf("%.1f times real time\n", job.seconds / taken.count());
    // With a wav file, success also needs the log to be still open after the last write and to
    // close properly.
    return job.wavFile.empty() || (wav.IsOpen() && wav.Close());
}

} // namespace

} // namespace vorna

int main(int argc, char** argv) {
    if (argc == 1)
        return vorna::bench::PrintTable() ? 0 : 1;

    const std::optional<vorna::Job> job = vorna::ParseJob(std::span(argv, argc).subspan(1));
    if (!job) {
        std::fputs("usage: vorna-bench [--title ID --roms DIR --zips DIR --seconds N [--send HEX[@SECONDS]]... "
                   "[--wav FILE]]\n",
                   stderr);
        return 2;
    }
    return vorna::Run(*job) ? 0 : 1;
}
