#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "score.h"

// The General MIDI drum kit on the tenth channel, written as step grids.
namespace music {

namespace drum {
inline constexpr int Kick = 36, Kick2 = 35, SideStick = 37, Snare = 38, Clap = 39, Snare2 = 40;
inline constexpr int FloorTomLow = 41, ClosedHat = 42, FloorTomHigh = 43, PedalHat = 44, TomLow = 45;
inline constexpr int OpenHat = 46, TomMidLow = 47, TomMidHigh = 48, Crash = 49, TomHigh = 50, Ride = 51;
inline constexpr int Chinese = 52, RideBell = 53, Tambourine = 54, Splash = 55, Crash2 = 57, Maracas = 70;
inline constexpr int Shaker = 82, Triangle = 81, TriangleMute = 80;
}  // namespace drum

// One lane of a drum grid: an instrument and its steps across the bar. A step is
// X (accented), x (struck), o (soft), - (a ghost note) or . (silent).
using Lane = std::pair<int, std::string_view>;

// Writes the lanes into every bar from `from` to `to` (inclusive); each lane's
// steps divide the bar evenly (16 for sixteenths, 12 for triplet eighths, ...),
// scaled by `level` (1 for as written).
void drums(Part& kit, int from, int to, std::initializer_list<Lane> lanes, double level = 1.0);

}  // namespace music
