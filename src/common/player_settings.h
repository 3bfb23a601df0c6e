#pragma once

#include "common/types.h"

#include <string>

namespace vorna {

inline constexpr int kMinSamplingRate = 11'025;
inline constexpr int kMaxSamplingRate = 44'100;

// What the Colors dialog edits. Colours are 0x00BBGGRR.
struct ColorSettings {
    u32 ColBack = 0x200000;
    u32 ColText = 0xC8A000;
    u32 ColShadow = 0x404020;
    u32 ColLvl = 0x00B400;
    u32 ColLvlMid = 0x00FFFF;
    u32 ColLvlHi = 0x0000FF;
    u32 ColLvlShadow = 0x404020;
    int BGSyncRomname = 0; // take the background from the bitmap named after the set
    std::string Bitmap;
};

// The player's settings. Each member is named as its key in vorna.ini; switches are on when they are not 0.
struct PlayerSettings : ColorSettings {
    int AllocBufSize = 1000;
    int WaveBufTime = 16;  // milliseconds per output block
    int WaveBufBlock = 16; // blocks in the output ring
    int SamplingRate = kMaxSamplingRate;
    int Channel = 1;
    int SampleBits = 16;
    std::string DeviceName;

    int LevelMeter = 1;
    int ViewGain = 0;
    int ViewLoad = 0;
    int ViewMessage = 0;
    int ViewTrack = 0;
    int ViewMute = 0;
    int ListTitle = 1;
    int TitleAllComment = 0;
    int LPFEnable = 1;
    int AutoLevel = 0;
    int Monaural = 0;

    int OPLSoftEmu = 1; // 0 sends OPL writes to a real chip
    int OPLEmuKind = 0; // 0 the table engine, else the one with sampled drums
    int OPLVolAdj = 1;
    u16 SBport = 0x220;

    std::string RomsDir = "roms;neogeo;pinball;medal;prize;msx";
    std::string ZipRomsDir = "ziproms;neogeo;pinball;medal;prize;msx";
    std::string WavDir = "wavout";

    int RomCheck = 0;
    int Selection = 0; // 0 any command, 1 only those that the title data names
    int ListPlayMode = 1;
    int ListPlayRandom = 0;
    int LoopPlaylist = 1;
};

} // namespace vorna
