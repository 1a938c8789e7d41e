#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sys {

// A loaded segment: a WAV effect or a MIDI piece. NoSegment marks a file that did not load.
using SegmentHandle = int32_t;
constexpr SegmentHandle NoSegment = -1;

// The music and sound-effect player. WAV segments play as effects that mix freely over
// everything else; MIDI segments play on the one primary music track, which has its own
// volume. Every operation on NoSegment or an unknown handle does nothing.
class Audio {
 public:
  virtual ~Audio() = default;

  // Loads a file by name, relative to the working directory. A WAV becomes an effect,
  // a Standard MIDI File music; anything else, or a file that cannot be read, gives NoSegment.
  virtual SegmentHandle load(const std::string& file) = 0;
  // Later plays of the segment repeat without end (until stopped).
  virtual void setLooping(SegmentHandle segment) = 0;
  // An effect: starts a new instance over any still sounding. A MIDI segment is not an effect.
  virtual void playEffect(SegmentHandle segment) = 0;
  // Music: replaces whatever the primary track was playing. A WAV segment is not music.
  virtual void playMusic(SegmentHandle segment) = 0;
  // Stops every playing instance of the segment, effect or music.
  virtual void stop(SegmentHandle segment) = 0;
  // Stops every effect and the music.
  virtual void stopAll() = 0;
  // The music track's volume in hundredths of a decibel (0 full, -9600 silent), at once.
  virtual void setMusicVolume(int32_t volume) = 0;

  // How many instances of the segment are sounding now (the music track counts as one).
  virtual int playingInstances(SegmentHandle segment) const = 0;
};

// Sound through SDL2_mixer, MIDI through FluidSynth with the General MIDI soundfont.
struct MixerOptions {
  std::string soundFont;  // empty: the installed TimGM6mb soundfont
};
// Nothing (after one warning on standard error) when there is no audio device; the
// game then runs silent. A missing soundfont gives one warning and silent music.
std::unique_ptr<Audio> createMixerAudio(const MixerOptions& options = {});

}  // namespace sys
