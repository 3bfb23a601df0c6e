/*
 * Sets up groups of Yamaha FM chips whose timers are run by the host and whose callbacks go to the
 * board. A creator adds the chips, then their streams, and hands both to InitChip. SetFmCallbacks
 * then installs the common advance, render and mask callbacks, and the chips with an SSG or ADPCM
 * part replace render afterwards to keep their stream volumes in step.
 */
#include "host/board_host.h"
#include "host/creators/fm_callbacks.h"
#include "sound/fm/opm.h"
#include "sound/fm/opn.h"
#include "sound/fm/opn2c.h"
#include "sound/fm/opnb.h"

namespace vorna {

namespace {

// The mixer plays what these chips call left on the right, as it does with the YM2151.
StreamPair AddStreamPair(CBoardHost& host, ChipSlot& slot, const std::string& name) {
    // In the mixer's linear mode pan 0 gives 256 to the right and 0 to the left, while pan 255
    // gives 1 to the right and 255 to the left.
    const auto add = [&](const char* side, int pan) -> StreamBuffer {
        MixerStream& stream = host.AddStream(slot, STREAM_MONO, name + side);
        stream.panMode = PAN_LINEAR;
        stream.pan = pan;
        return stream.buffer;
    };
    return {add("-L", 0), add("-R", 255)};
}

ChipGroup<CFmOPNB>& AddOpnb(CBoardHost& host, CFmOPNB::Model model, int count, const FmSetup& first,
                            CBoardHost::SampleRoms adpcmB, CBoardHost::SampleRoms adpcmA) {
    // Both models carry the type CHIP_YM2610. They differ in the names, in six FM channels against
    // four, and in the model passed to InitChip.
    const bool modelB = model == CFmOPNB::kYM2610B;
    const std::string name = modelB ? "YM2610B(OPNB)" : "YM2610(OPNB)";
    auto& group = host.AddChips<CFmOPNB>(count, {CHIP_YM2610,
                                                 modelB ? "YM-2610B" : "YM-2610",
                                                 {{modelB ? 6 : 4, "FM"}, {6, "ADPCM-A"}, {1, "ADPCM-B"}, {3, "SSG"}}});
    for (int i = 0; i < count; ++i) {
        // Braced initialisers run from left to right, so a chip adds five streams in a fixed
        // order: FM left, FM right, SSG, ADPCM left, ADPCM right. Keep that order in line with the
        // stream constants of CFmOPNB.
        group[i].InitChip(model, {i, first.chipNumber + i, first.clock, first.rate, first.listener}, adpcmB[i],
                          adpcmA[i],
                          {.fm = AddStreamPair(host, group, name),
                           .ssg = host.AddStream(group, STREAM_MONO, name + "-SSG").buffer,
                           .adpcm = AddStreamPair(host, group, name + "ADPCM")});
    }
    // This has to come before render is assigned below, because it installs a plain render of its
    // own.
    SetFmCallbacks(group);
    // The callback holds a reference to the group that stores it, so the group must keep its
    // address. The ADPCM volumes are derived again on each render: an FM volume of 200 gives 400,
    // and a value set directly on an ADPCM stream is lost.
    group.render = [&group](int frames) {
        for (int i = 0; i < group.chipCount; ++i) {
            group.Stream(i, CFmOPNB::kAdpcmLeft).volume = 2 * group.Stream(i, CFmOPNB::kFmLeft).volume;
            group.Stream(i, CFmOPNB::kAdpcmRight).volume = 2 * group.Stream(i, CFmOPNB::kFmRight).volume;
            group[i].Update(frames);
        }
    };
    return group;
}

} // namespace

ChipGroup<CFmOPM>& CBoardHost::AddYM2151(int count, int clock, int firstChipNumber) {
    auto& group = AddChips<CFmOPM>(count, {CHIP_YM2151, "YM-2151", {{8}}});
    for (int i = 0; i < count; ++i) {
        // The first number is the place in this group, the second is the chip number the board
        // uses. With firstChipNumber 2, two chips are 0 and 1 here, but 2 and 3 there.
        group[i].InitChip({i, firstChipNumber + i, clock, m_nRate, m_pBoard.get()},
                          AddStream(group, STREAM_STEREO, "YM2151(OPM)").buffer);
    }
    SetFmCallbacks(group);
    return group;
}

ChipGroup<CFmOPN>& CBoardHost::AddYM2203(int count, int clock, int firstChipNumber) {
    auto& group = AddChips<CFmOPN>(count, {CHIP_YM2203, "YM-2203", {{3, "FM"}, {3, "SSG"}}});
    for (int i = 0; i < count; ++i) {
        // Two separate statements fix the order of the streams; C++ does not fix the order in
        // which function arguments are evaluated.
        const StreamBuffer fm = AddStream(group, STREAM_MONO, "YM2203(OPN)-FM").buffer;
        const StreamBuffer ssg = AddStream(group, STREAM_MONO, "YM2203(OPN)-SSG").buffer;
        group[i].InitChip({i, firstChipNumber + i, clock, m_nRate, m_pBoard.get()}, fm, ssg);
    }
    SetFmCallbacks(group);
    group.render = [&group](int frames) {
        for (int i = 0; i < group.chipCount; ++i) {
            // The SSG follows the FM volume, so a board sets only the latter.
            group.Stream(i, CFmOPN::kSsg).volume = group.Stream(i, CFmOPN::kFm).volume;
            group[i].Update(frames);
        }
    };
    return group;
}

ChipGroup<CFmOPNB>& CBoardHost::AddYM2610(int count, int clock, SampleRoms adpcmB, SampleRoms adpcmA,
                                          int firstChipNumber) {
    // The leading 0 is a filler: AddOpnb puts in the index of each chip itself.
    return AddOpnb(*this, CFmOPNB::kYM2610, count, {0, firstChipNumber, clock, m_nRate, m_pBoard.get()}, adpcmB,
                   adpcmA);
}

ChipGroup<CFmOPNB>& CBoardHost::AddYM2610B(int count, int clock, SampleRoms adpcmB, SampleRoms adpcmA,
                                           int firstChipNumber) {
    return AddOpnb(*this, CFmOPNB::kYM2610B, count, {0, firstChipNumber, clock, m_nRate, m_pBoard.get()}, adpcmB,
                   adpcmA);
}

ChipGroup<CFmOPN2C>& CBoardHost::AddYM3438(int count, int clock, int firstChipNumber) {
    auto& group = AddChips<CFmOPN2C>(count, {CHIP_YM3438, "YM-3438", {{6, "FM"}}});
    for (int i = 0; i < count; ++i) {
        group[i].InitChip({i, firstChipNumber + i, clock, m_nRate, m_pBoard.get()},
                          AddStreamPair(*this, group, "YM3438(OPN2C)"));
    }
    SetFmCallbacks(group);
    return group;
}

} // namespace vorna
