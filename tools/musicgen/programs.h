/*
 * Names for the program numbers that composers pass to Song::part, which Part::track sends as a
 * program change. Charts that count from 1 show each one higher: Strings is 48 here and 49 there.
 * Part::track doesn't clamp them, so they must stay within 0 to 127.
 */
#pragma once

// General MIDI instruments (program numbers from 0).
namespace gm {
inline constexpr int Piano = 0, Celesta = 8, Glockenspiel = 9, MusicBox = 10, Vibraphone = 11;
inline constexpr int ChurchOrgan = 19, NylonGuitar = 24, OverdrivenGuitar = 29, DistortionGuitar = 30;
inline constexpr int FingerBass = 33, PickBass = 34, SynthBass = 38;
inline constexpr int Violin = 40, Cello = 42, Contrabass = 43, TremoloStrings = 44, Pizzicato = 45, Harp = 46;
inline constexpr int Timpani = 47, Strings = 48, SlowStrings = 49, SynthStrings = 50, Choir = 52, Voice = 53;
inline constexpr int OrchestraHit = 55, Trumpet = 56, Trombone = 57, Tuba = 58, FrenchHorn = 60, Brass = 61;
inline constexpr int Oboe = 68, EnglishHorn = 69, Bassoon = 70, Clarinet = 71, Piccolo = 72, Flute = 73;
inline constexpr int PanFlute = 75, WarmPad = 89, PolySynth = 90, ChoirPad = 91, Bowed = 92, Atmosphere = 99;
}  // namespace gm
