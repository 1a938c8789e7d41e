/*
 * Stands in for a sound device by keeping a list of the calls made and a count of instances for
 * each segment. load reads and checks the file, then hands out an index into the segment list as
 * the handle. The other calls look the handle up, change the looping mark, the counts or the
 * current music, and add an event. Calls on an unknown handle, or of the wrong kind for the
 * segment, return before they are recorded.
 */
#include "sys/audio/recording_audio.h"

#include <SDL.h>

#include "sys/audio/segment_file.h"

namespace sys {
namespace {

// Whether SDL can decode the WAV, as the mixer will have to.
bool decodesAsWave(const std::vector<uint8_t>& bytes) {
  SDL_AudioSpec spec;
  Uint8* samples = nullptr;
  Uint32 length = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return false;
  // The 1 makes SDL close the source whether or not the decoding works, so only the samples are
  // left to free.
  if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) return false;
  SDL_FreeWAV(samples);
  return true;
}

}  // namespace

SegmentHandle RecordingAudio::load(const std::string& file) {
  SegmentFile read = readSegmentFile(file);
  SegmentKind kind = read.kind;
  if (kind == SegmentKind::Effect && !decodesAsWave(read.bytes)) {
    reportDamagedSegment(file);
    kind = SegmentKind::None;
  }
  // Recorded before the early return, so a failed load also leaves an event, with 0.
  record(AudioEventKind::Load, file, kind == SegmentKind::None ? 0 : 1);
  if (kind == SegmentKind::None) return NoSegment;
  segments_.push_back({file, kind == SegmentKind::Music, false, 0});
  return static_cast<SegmentHandle>(segments_.size() - 1);
}

void RecordingAudio::setLooping(SegmentHandle segment) {
  Segment* s = find(segment);
  if (s == nullptr) return;
  s->looping = true;
  record(AudioEventKind::SetLooping, s->file);
}

void RecordingAudio::playEffect(SegmentHandle segment) {
  Segment* s = find(segment);
  if (s == nullptr || s->isMusic) return;
  // Effects overlap, so each play adds one to the count.
  ++s->instances;
  record(AudioEventKind::PlayEffect, s->file);
}

void RecordingAudio::playMusic(SegmentHandle segment) {
  Segment* s = find(segment);
  if (s == nullptr || !s->isMusic) return;
  // The old piece is cleared before the new one is set to 1; in the other order, playing the same
  // piece again would leave it at 0.
  if (Segment* old = find(music_)) old->instances = 0;
  music_ = segment;
  s->instances = 1;
  record(AudioEventKind::PlayMusic, s->file);
}

void RecordingAudio::stop(SegmentHandle segment) {
  Segment* s = find(segment);
  if (s == nullptr) return;
  s->instances = 0;
  if (music_ == segment) music_ = NoSegment;
  // Recorded even when the segment was not sounding.
  record(AudioEventKind::Stop, s->file);
}

void RecordingAudio::stopAll() {
  for (Segment& s : segments_) s.instances = 0;
  music_ = NoSegment;
  record(AudioEventKind::StopAll, {});
}

void RecordingAudio::setMusicVolume(int32_t volume) {
  // Kept as given, without limiting it to the range from silent to full.
  musicVolume_ = volume;
  record(AudioEventKind::SetMusicVolume, {}, volume);
}

int RecordingAudio::playingInstances(SegmentHandle segment) const {
  const Segment* s = find(segment);
  return s == nullptr ? 0 : s->instances;
}

std::string RecordingAudio::music() const {
  const Segment* s = find(music_);
  return s == nullptr ? std::string{} : s->file;
}

bool RecordingAudio::isLooping(const std::string& file) const {
  // A file loaded twice has two segments, and the first one answers.
  for (const Segment& s : segments_)
    if (s.file == file) return s.looping;
  return false;
}

RecordingAudio::Segment* RecordingAudio::find(SegmentHandle segment) {
  if (segment < 0 || static_cast<size_t>(segment) >= segments_.size()) return nullptr;
  return &segments_[static_cast<size_t>(segment)];
}

const RecordingAudio::Segment* RecordingAudio::find(SegmentHandle segment) const {
  // The cast is sound because the other find changes nothing.
  return const_cast<RecordingAudio*>(this)->find(segment);
}

void RecordingAudio::record(AudioEventKind kind, const std::string& file, int32_t volume) {
  events_.push_back({kind, file, volume});
}

std::unique_ptr<RecordingAudio> createRecordingAudio() { return std::make_unique<RecordingAudio>(); }

}  // namespace sys
