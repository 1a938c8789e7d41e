#pragma once

// How the MIDI synthesiser colours the music. FluidSynth's own defaults (chorus level
// 2, reverb level 0.9) wash the General MIDI soundfont out and make its chorus far too
// loud, so the game sets moderate levels of its own.
namespace sys::synth {

constexpr const char* SoundFontPath = "/usr/share/sounds/sf2/TimGM6mb.sf2";

constexpr double Gain = 0.5;  // master gain of the synthesiser (FluidSynth's default 0.2 is quiet)

constexpr double ChorusLevel = 0.6;  // 0 to 10
constexpr double ChorusDepth = 4.0;  // milliseconds
constexpr int ChorusVoices = 3;
constexpr double ChorusSpeed = 0.3;  // Hz

constexpr double ReverbRoomSize = 0.4;  // 0 to 1
constexpr double ReverbDamp = 0.3;      // 0 to 1
constexpr double ReverbWidth = 0.6;     // 0 to 100
constexpr double ReverbLevel = 0.4;     // 0 to 1

}  // namespace sys::synth
