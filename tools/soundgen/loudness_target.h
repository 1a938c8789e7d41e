#pragma once

// How loud the effects are made: the loudest 400 ms of each effect (ear-weighted
// mean square, in dB below full scale), and the highest peak allowed, 1 dB under
// full scale.
inline constexpr double EffectLoudness = -15.0;
inline constexpr double EffectCeiling = 0.891;
