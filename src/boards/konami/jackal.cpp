/*
 * Runs a 6809 sound program that takes its commands from shared RAM, without an interrupt, and
 * plays them on a YM2151. Reads of that RAM go straight to memory, while writes come through
 * Write, which lets the board play the main CPU's part in the start-up exchange.
 */
#include "boards/mapped_fm.h"

namespace vorna {

// The two CPUs share the RAM at 6000. The program polls a mailbox there, once the main CPU has answered it twice.
class CBoardJackal final : public CBoardMappedOpm {
public:
    using CBoardMappedOpm::CBoardMappedOpm;

private:
    enum class Handshake { Waiting, Greeted, Done };

    bool Init() override {
        SetUpCpu(m_pHost->AddCpuM6809(2'000'000), 0x10000,
                 {Handled(0x20, 0x20), Ram(0x40, 0x43), Region(0x60, 0x7F, REGION_RAM, REGION_BOARD), Rom(0x80, 0xFF)});
        if (!LoadRoms({{"J-T01.ROM", 0x8000}}))
            return false;
        MapOpm(0x2000, {.clock = 3'579'545, .volume = 1024});
        m_pHost->SetTiming(1, 50);
        m_pHost->SetStartDelay(200, false);
        Describe({.title = "特殊部隊ジャッカル(JACKAL) (c)Konami 1986",
                  .cpus = "6809",
                  .chips = "YM2151",
                  .defaultCommand = 0x40});
        return true;
    }

    void WriteCommand(int code) override {
        m_pMemory[0x7C07] = 1;
        m_pMemory[0x7C06] = code;
    }

    void Write(int address, int value) override {
        m_pMemory[address] = value;
        CBoardMappedOpm::Write(address, value);
        // Comes last, since the answer replaces the byte at 7C01 that the program has just
        // written. Stored afterwards, that byte would wipe out the 0x31.
        AnswerAsMainCpu(address, value);
    }

    void AnswerAsMainCpu(int address, int value) {
        // The steps run one way and once. Any value at 7C01 earns the first answer, and a 0 at
        // 7C20 counts only after that.
        if (m_handshake == Handshake::Waiting && address == 0x7C01) {
            m_pMemory[0x7C00] = 0x06;
            m_pMemory[0x7C01] = 0x31;
            m_handshake = Handshake::Greeted;
        } else if (m_handshake == Handshake::Greeted && address == 0x7C20 && value == 0) {
            m_pMemory[0x7C1A] = 0xC0;
            m_handshake = Handshake::Done;
        }
    }

    Handshake m_handshake = Handshake::Waiting;
};

template BoardMaker MakeBoard<CBoardJackal>;

} // namespace vorna
