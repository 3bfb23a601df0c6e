/*
 * Sets up groups of OPL chips, played either on a sound card or by one of two software engines.
 * The three public creators only describe their chip, and AddOpl does the work: it picks the
 * output from the settings, builds an engine per chip unless the card plays, and installs the FM
 * callbacks, plus reset and level callbacks for the card.
 */
#include "sound/opl/opl.h"

#include "files/rhythm_files.h"
#include "host/board_host.h"
#include "host/creators/fm_callbacks.h"
#include "platform/io_ports.h"
#include "platform/paths.h"
#include "sound/opl/sampled_engine.h"
#include "sound/opl/sb_port.h"
#include "sound/opl/table_engine.h"

namespace vorna {

ChipGroup<CFmOPL>& CBoardHost::AddYM3526(int count, int clock, int firstChipNumber) {
    return AddOpl({CHIP_YM3526, "YM-3526", {{9}}}, "YM3526(OPL)", count, clock, firstChipNumber, {});
}

ChipGroup<CFmOPL>& CBoardHost::AddYM3812(int count, int clock, int firstChipNumber) {
    return AddOpl({CHIP_YM3812, "YM-3812", {{9}}}, "YM3812(OPL2)", count, clock, firstChipNumber, {});
}

ChipGroup<CFmOPL>& CBoardHost::AddY8950(int count, int clock, int firstChipNumber, SampleRom adpcm) {
    return AddOpl({CHIP_Y8950, "Y8950", {{9, "FM"}, {1, "ADPCM"}}}, "Y8950(OPL1)-FM", count, clock, firstChipNumber,
                  adpcm);
}

ChipGroup<CFmOPL>& CBoardHost::AddOpl(ChipDescription description, std::string_view streamName, int count, int clock,
                                      int firstChipNumber, SampleRom adpcm) {
    const bool onCard = !m_pSettings->OPLSoftEmu && !IsWinNT();
    // OPLEmuKind counts only when the card is not used: 0 selects the OPL_Create engine, any other
    // value the sampled one.
    const bool sampled = !onCard && m_pSettings->OPLEmuKind != 0;
    const RhythmSamples drums = sampled ? OPL_LoadRhythmSamples(ProgramDirectory(), m_listener) : RhythmSamples{};

    auto& group = AddChips<CFmOPL>(count, std::move(description));
    for (int i = 0; i < count; ++i) {
        MixerStream& stream = AddStream(group, STREAM_MONO, streamName);
        // Only kind 1 is doubled, and only on the FM stream; the ADPCM stream of a Y8950 keeps its
        // gain.
        if (sampled && m_pSettings->OPLEmuKind == 1)
            stream.gain = 2 * kUnity;

        // Stays null when the card plays, though the chip still gets its stream.
        std::unique_ptr<COplEngine> engine;
        if (!onCard)
            engine =
                sampled ? OPLF_Create(clock, m_nRate, drums) : OPL_Create(group.type == CHIP_YM3812, clock, m_nRate);
        group[i].InitChip({i, firstChipNumber + i, clock, m_nRate, m_pBoard.get()}, stream.buffer, std::move(engine));
        group[i].SetVolumeAdjust(m_pSettings->OPLVolAdj != 0);
        if (group.type == CHIP_Y8950)
            group[i].AttachAdpcm(AddStream(group, STREAM_MONO, "Y8950(OPL1)-ADPCM").buffer, adpcm);
    }

    SetFmCallbacks(group);
    if (onCard) {
        // The card is reset before the first note and again at teardown, so that no notes are left
        // sounding.
        SBPort_ResetChips();
        group.setHardwareLevel = group.ForEach<&CFmOPL::SetMasterLevel>();
        group.teardown = SBPort_ResetChips;
    }
    return group;
}

} // namespace vorna
