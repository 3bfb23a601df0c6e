#pragma once

// The route to the OPL chip of a SoundBlaster card, whose two register banks play chips 0 and 1. Register writes wait
// in a queue for as long as a rendered block waits in the output ring, so that the card plays in step with the rest of
// the sound. There is one queue in the process, and any thread may use it.

#include "common/types.h"

namespace vorna {

// For an output ring of so many blocks and a card at this port. Nothing reaches the card while IsWinNT holds.
void SBPort_Open(int blockCount, u16 port);
void SBPort_Close();

// The write is lost when the queue is closed or full.
void SBPort_Write(int chip, int reg, int value);

// Queues the writes that silence both banks and put the card into its two-bank mode.
void SBPort_ResetChips();

// The audio output calls these two, in this order, before it renders a block. The flush sends the writes that have
// waited long enough to the card, or only discards them when `mute` is set.
void SBPort_Flush(bool mute);
void SBPort_MarkBlock();

} // namespace vorna
