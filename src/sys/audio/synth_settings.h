#pragma once

// How the game's General MIDI synthesiser is set up: the soundfont and the levels
// of its reverb and chorus. The game's music player and the offline sound sheet
// both use these, so music checked offline sounds as it does in the game.
// FluidSynth's own defaults put far too much chorus on everything; these keep
// both effects moderate. Plain values; no library types.
namespace sys::synth {

inline constexpr const char* SoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";
inline constexpr int SampleRate = 44100;

// Master gain of the synthesiser (FluidSynth's synth.gain); the loudest piece
// peaks a little under full scale with it.
inline constexpr double Gain = 0.5;

inline constexpr bool ReverbOn = true;
inline constexpr double ReverbRoomSize = 0.6;  // synth.reverb.room-size, 0 to 1
inline constexpr double ReverbDamping = 0.4;   // synth.reverb.damp, 0 to 1
inline constexpr double ReverbWidth = 0.8;     // synth.reverb.width
inline constexpr double ReverbLevel = 0.5;     // synth.reverb.level, 0 to 1

inline constexpr bool ChorusOn = true;
inline constexpr int ChorusVoices = 3;      // synth.chorus.nr
inline constexpr double ChorusLevel = 0.6;  // synth.chorus.level (FluidSynth's default is 2)
inline constexpr double ChorusSpeed = 0.3;  // synth.chorus.speed, Hz
inline constexpr double ChorusDepth = 4.0;  // synth.chorus.depth, ms (default 8)

}  // namespace sys::synth
