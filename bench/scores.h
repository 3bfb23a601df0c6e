#pragma once

// A score strikes a note on every voice of a chip, which then sounds for a quarter of a second at least.

#include <functional>

namespace vorna::bench {

// Sets one of a chip's registers. The second bank of an FM chip starts at 0x100.
using Write = std::function<void(int reg, int value)>;
using Score = void (*)(const Write& write);

void PlayOpm(const Write& write);
void PlayOpn(const Write& write);
void PlayOpn2c(const Write& write);
void PlayOpnb(const Write& write);
void PlayOpl(const Write& write);
void PlayY8950(const Write& write);

void PlayPsg(const Write& write);
void PlayMsm5232(const Write& write);
void PlayScc(const Write& write);
void PlayWsg(const Write& write); // in any of its three layouts

void PlayK007232(const Write& write);
void PlayK053260(const Write& write);
void PlayK054539(const Write& write);
void PlayC140(const Write& write);
void PlaySegaPcm(const Write& write);
void PlayQSound(const Write& write); // with values of 16 bits
void PlayRf5c68(const Write& write); // with the window on its RAM at 0x1000

} // namespace vorna::bench
