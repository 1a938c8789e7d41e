/*
 * A compile-time table that ties each sound number to its file name and playback flags. The
 * entries stand in order of id, from 0 to 28, so an id is also its index; a new entry must keep
 * that order.
 */
#pragma once

#include <array>

namespace art {

// The game's sound files by SoundId: 24 effects (WAV) and 5 pieces of music (MIDI).
struct SoundFile {
  int id;
  const char* name;
  bool music;
  // Independent of `music`: entry 17 is an effect that loops, and entry 27 is music that does not.
  bool loops;
};

// The size must match the entries: a larger one would leave blank entries with a null name at the
// end.
inline constexpr std::array<SoundFile, 29> SoundFiles = {{
    {0, "Main.mid", true, true},         {1, "PAtt.wav", false, false},         {2, "PSwing.wav", false, false},
    {3, "soulin.wav", false, false},     {4, "syutugen.wav", false, false},     {5, "walkR.wav", false, false},
    {6, "walkL.wav", false, false},      {7, "deffence.wav", false, false},     {8, "EAtt.wav", false, false},
    {9, "edie.wav", false, false},       {10, "doorkeyopen.wav", false, false}, {11, "dooropen.wav", false, false},
    {12, "mahoujin.wav", false, false},  {13, "levelup.wav", false, false},     {14, "keyget.wav", false, false},
    {15, "PDie.wav", false, false},      {16, "sentaku.wav", false, false},     {17, "openning.wav", false, true},
    {18, "crisatack.wav", false, false}, {19, "crisdown.wav", false, false},    {20, "coin.wav", false, false},
    {21, "LifeUp.wav", false, false},    {22, "save.wav", false, false},        {23, "fire.wav", false, false},
    {24, "title.mid", true, true},       {25, "Main2.mid", true, true},         {26, "Boss.mid", true, true},
    {27, "Ending.mid", true, false},     {28, "nightup.wav", false, false},
}};

}  // namespace art
