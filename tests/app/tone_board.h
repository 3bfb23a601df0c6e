/*
 * Provides a board that answers commands with a steady tone, and a log of what reached it. Init
 * sets up one sound chip; from then on commands and stops differ only in the amplitude they set
 * and the number they log. Boards add to the log in their own thread while a test reads it, so a
 * lock guards it. The boards hold it by reference, so it must outlive them.
 */
#pragma once

#include "cpu/z80/z80.h"
#include "host/board_host.h"
#include "sound/psg/ay8910.h"

#include <functional>
#include <mutex>
#include <vector>

namespace vorna::test {

// What reached the boards, for a test on another thread than theirs.
class CCommandLog {
public:
    // Lies outside the default command range of 0 to 0xFF, so a stop can't be mistaken for a
    // command.
    static constexpr int kStop = -1;

    struct Entry {
        int titleId = 0;
        int command = 0;

        bool operator==(const Entry&) const = default;
        friend void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.titleId << ':' << entry.command; }
    };
    using Entries = std::vector<Entry>;

    void Add(Entry entry) {
        const std::scoped_lock lock(m_lock);
        m_entries.push_back(entry);
    }

    // Returns a copy made under the lock, so the caller can walk through it while boards go on
    // adding.
    Entries Read() const {
        const std::scoped_lock lock(m_lock);
        return m_entries;
    }

private:
    mutable std::mutex m_lock;
    Entries m_entries;
};

// Every command starts a tone of 441 Hz. It needs the ROM file "tone.bin" if `needsRom` is set.
class CToneBoard final : public CBoard {
public:
    static constexpr double kPitch = 441;

    struct Options {
        int lowestCommand = 0;
        int highestCommand = 0xFF;
        int defaultCommand = 5;
        int startDelay = 0;
        bool needsRom = false;
        std::function<void()> onInit; // looks at the world while the board starts
    };

    CToneBoard(CBoardHost& host, CCommandLog& log, Options options) : CBoard(host), m_log(log), m_options(options) {}

private:
    bool Init() override {
        if (m_options.onInit)
            m_options.onInit();
        if (m_options.needsRom) {
            m_pHost->AllocateMemory(m_pHost->AddCpu(kZ80Core, 1000), 0x10000, 0x100);
            if (!m_pHost->LoadRom(0, "a\\a\\tone.bin", 0, true, {}))
                return false;
        }
        m_pHost->SetStartDelay(m_options.startDelay, false);
        // The chip's tone is its clock divided by 16 times the period. With the period of 200 set
        // below, this clock gives exactly 441 Hz.
        m_pPsg = &m_pHost->AddAY8910(1, 441 * 16 * 200)[0];
        AY8910_WriteReg(*m_pPsg, 0, 200);
        // A cleared bit switches a source on. 0x3E clears only bit 0, the tone of channel A, so
        // there is no noise and no other tone.
        AY8910_WriteReg(*m_pPsg, 7, 0x3E);

        BoardInfo& info = m_pHost->Info();
        info.cpuList = "none";
        info.chipList = "AY-3-8910";
        info.lowestCommand = m_options.lowestCommand;
        info.highestCommand = m_options.highestCommand;
        info.defaultCommand = m_options.defaultCommand;
        return true;
    }

    void WriteCommand(int code) override { Sound(code, 15); }
    void Stop() override { Sound(CCommandLog::kStop, 0); }

    void Sound(int command, int amplitude) {
        // Register 8 is the volume of channel A, from 0 to 15. The chip is null until Init has
        // succeeded, so no command may come earlier.
        AY8910_WriteReg(*m_pPsg, 8, amplitude);
        m_log.Add({m_nBoardId, command});
    }

    CCommandLog& m_log;
    const Options m_options;
    AY8910Chip* m_pPsg = nullptr;
};

} // namespace vorna::test
