#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sys/audio/audio.h"

namespace sys {

enum class AudioEventKind { Load, SetLooping, PlayEffect, PlayMusic, Stop, StopAll, SetMusicVolume };

// One call that reached the audio layer. `file` names the segment (empty for StopAll and
// SetMusicVolume); `volume` is the volume set, or for Load 1 when the file loaded and 0 not.
struct AudioEvent {
  AudioEventKind kind;
  std::string file;
  int32_t volume = 0;

  bool operator==(const AudioEvent&) const = default;
};

// The audio of headless runs: no device, nothing sounds, every call is recorded. Files
// load as the mixer would load them (a readable WAV or a well-formed MIDI file), so the
// same slots stay empty. Without a clock an effect counts as sounding until it is stopped.
class RecordingAudio final : public Audio {
 public:
  SegmentHandle load(const std::string& file) override;
  void setLooping(SegmentHandle segment) override;
  void playEffect(SegmentHandle segment) override;
  void playMusic(SegmentHandle segment) override;
  void stop(SegmentHandle segment) override;
  void stopAll() override;
  void setMusicVolume(int32_t volume) override;
  int playingInstances(SegmentHandle segment) const override;

  const std::vector<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // The volume the music track plays at now (0 until first set).
  int32_t musicVolume() const { return musicVolume_; }
  // The file on the music track now, or empty.
  std::string music() const;
  bool isLooping(const std::string& file) const;

 private:
  struct Segment {
    std::string file;
    bool isMusic = false;
    bool looping = false;
    int instances = 0;
  };
  Segment* find(SegmentHandle segment);
  const Segment* find(SegmentHandle segment) const;
  void record(AudioEventKind kind, const std::string& file, int32_t volume = 0);

  std::vector<Segment> segments_;
  std::vector<AudioEvent> events_;
  SegmentHandle music_ = NoSegment;
  int32_t musicVolume_ = 0;
};

std::unique_ptr<RecordingAudio> createRecordingAudio();

}  // namespace sys
