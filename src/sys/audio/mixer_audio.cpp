// The audio of the game proper: effects on SDL2_mixer's channels, music rendered by
// FluidSynth into SDL2_mixer's music hook, where its volume is applied.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sys/audio/audio.h"
#include "sys/audio/decibels.h"
#include "sys/audio/midi_synth.h"
#include "sys/audio/quiet_stderr.h"
#include "sys/audio/segment_file.h"
#include "sys/audio/synth_settings.h"

namespace sys {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
// Channels grow on demand, so effects never cut each other off until this many sound at once.
constexpr int FirstChannels = 32;
constexpr int MostChannels = 256;

// The game thread calls the public methods while SDL's audio thread runs renderMusic; the two meet
// in synth_, which does its own locking, and in the atomic targetGain_.
class MixerAudio final : public Audio {
 public:
  ~MixerAudio() override {
    if (deviceOpen_) {
      // The hook goes first, as it uses synth_ through this object; chunks are freed after their
      // channels are halted and while the mixer is still open.
      Mix_HookMusic(nullptr, nullptr);  // returns once the audio thread has left the hook
      Mix_HaltChannel(-1);
      for (Segment& s : segments_)
        if (s.chunk != nullptr) Mix_FreeChunk(s.chunk);
      Mix_CloseAudio();
    }
    synth_.reset();
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool open(const MixerOptions& options) {
    {
      // The block ends before reportNoDevice is called, so the game's own warning is printed after
      // quiet is gone.
      QuietStderr quiet;  // the libraries' own lines about a missing sound card
      audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
      // The last argument, 0, allows no change of format, so SDL converts for the hardware and the
      // hook can count on 16-bit stereo at SampleRate.
      deviceOpen_ = audioStarted_ && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0;
    }
    if (!deviceOpen_) return reportNoDevice();
    Mix_AllocateChannels(channels_);
    synth_ = MidiSynth::create(SampleRate, options.soundFont.empty() ? synth::SoundFontPath : options.soundFont);
    // Set only once synth_ has its final value, because the audio thread may call the hook at
    // once; a null synth_ gives silence there.
    Mix_HookMusic(&MixerAudio::renderMusic, this);
    return true;
  }

  SegmentHandle load(const std::string& file) override {
    SegmentFile read = readSegmentFile(file);
    Segment segment;
    segment.file = file;
    if (read.kind == SegmentKind::Effect) {
      // The final 1 makes SDL_mixer close the RWops; the samples end up in the chunk's own buffer,
      // so read need not outlive this method.
      segment.chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size())), 1);
      if (segment.chunk == nullptr) {
        reportDamagedSegment(file);
        return NoSegment;
      }
    } else if (read.kind == SegmentKind::Music) {
      segment.song = std::move(read.bytes);
    } else {
      return NoSegment;
    }
    segments_.push_back(std::move(segment));
    // A handle is the index in segments_, which only grows, so it stays valid for the object's
    // life.
    return static_cast<SegmentHandle>(segments_.size() - 1);
  }

  void setLooping(SegmentHandle segment) override {
    if (Segment* s = find(segment)) s->looping = true;
  }

  void playEffect(SegmentHandle segment) override {
    Segment* s = find(segment);
    if (s == nullptr || s->chunk == nullptr) return;
    int loops = s->looping ? -1 : 0;
    // Channel -1 asks for a free one and fails when all are busy. The pool then doubles, 32 to 64,
    // 128 and 256, and the effect is tried again; with 256 busy it is dropped.
    if (Mix_PlayChannel(-1, s->chunk, loops) < 0 && channels_ < MostChannels) {
      channels_ = std::min(channels_ * 2, MostChannels);
      Mix_AllocateChannels(channels_);
      Mix_PlayChannel(-1, s->chunk, loops);
    }
  }

  void playMusic(SegmentHandle segment) override {
    Segment* s = find(segment);
    if (s == nullptr || s->song.empty()) return;
    music_ = segment;
    if (synth_ != nullptr) synth_->play(s->song, s->looping);
  }

  void stop(SegmentHandle segment) override {
    Segment* s = find(segment);
    if (s == nullptr) return;
    if (s->chunk != nullptr) {
      for (int channel = 0; channel < channels_; ++channel)
        if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == s->chunk) Mix_HaltChannel(channel);
    } else if (music_ == segment) {
      stopMusic();
    }
  }

  void stopAll() override {
    Mix_HaltChannel(-1);
    stopMusic();
  }

  void setMusicVolume(int32_t volume) override { targetGain_ = gainFromHundredthsDb(volume); }

  int playingInstances(SegmentHandle segment) const override {
    const Segment* s = find(segment);
    if (s == nullptr) return 0;
    // A null chunk marks a music segment. Without a synthesiser the piece counts as playing from
    // playMusic until it is stopped or replaced.
    if (s->chunk == nullptr) return music_ == segment && (synth_ == nullptr || synth_->isPlaying()) ? 1 : 0;
    int count = 0;
    for (int channel = 0; channel < channels_; ++channel)
      if (Mix_Playing(channel) != 0 && Mix_GetChunk(channel) == s->chunk) ++count;
    return count;
  }

 private:
  struct Segment {
    std::string file;
    Mix_Chunk* chunk = nullptr;  // an effect
    std::vector<uint8_t> song;   // or a MIDI piece
    bool looping = false;
  };

  static bool reportNoDevice() {
    std::fprintf(stderr, "Morvane2: no audio device (%s); the game plays without sound\n", SDL_GetError());
    return false;
  }

  // The pointer goes into the vector, so it holds only until the next load, which may move the
  // segments.
  Segment* find(SegmentHandle segment) {
    if (segment < 0 || static_cast<size_t>(segment) >= segments_.size()) return nullptr;
    return &segments_[static_cast<size_t>(segment)];
  }
  const Segment* find(SegmentHandle segment) const { return const_cast<MixerAudio*>(this)->find(segment); }

  void stopMusic() {
    music_ = NoSegment;
    if (synth_ != nullptr) synth_->stop();
  }

  // The music hook, on the audio thread: the synthesiser's samples at the music volume,
  // which moves to a new value across one buffer so that a volume step does not click.
  static void SDLCALL renderMusic(void* self, Uint8* stream, int length) {
    // A frame is 4 bytes, two 16-bit samples, so 4096 bytes make 1024 frames.
    static_cast<MixerAudio*>(self)->mixMusic(reinterpret_cast<int16_t*>(stream), length / 4);
  }

  void mixMusic(int16_t* out, int frames) {
    float target = targetGain_;
    if (synth_ == nullptr) {
      std::memset(out, 0, static_cast<size_t>(frames) * 4);
      gain_ = target;
      return;
    }
    if (scratch_.size() < static_cast<size_t>(frames) * 2) scratch_.resize(static_cast<size_t>(frames) * 2);
    synth_->render(scratch_.data(), frames);
    float step = (target - gain_) / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
      // Counting from i + 1 brings the last frame to the target: from 1.0 to 0.5 over 1024 frames,
      // the first gets about 0.9995 and the last 0.5.
      float gain = gain_ + step * static_cast<float>(i + 1);
      for (int side = 0; side < 2; ++side) {
        float sample = scratch_[static_cast<size_t>(2 * i + side)] * gain * 32767.0f;
        // Clamping comes before the cast because a float outside the range of int16_t has no
        // defined conversion: 1.2 at full gain gives about 39320 and is held at 32767.
        out[2 * i + side] = static_cast<int16_t>(std::clamp(sample, -32768.0f, 32767.0f));
      }
    }
    gain_ = target;
  }

  std::vector<Segment> segments_;
  std::unique_ptr<MidiSynth> synth_;
  SegmentHandle music_ = NoSegment;
  int channels_ = FirstChannels;
  bool audioStarted_ = false;
  bool deviceOpen_ = false;

  std::atomic<float> targetGain_{1.0f};
  float gain_ = 1.0f;           // audio thread only
  std::vector<float> scratch_;  // audio thread only
};

}  // namespace

std::unique_ptr<Audio> createMixerAudio(const MixerOptions& options) {
  auto audio = std::make_unique<MixerAudio>();
  // On failure the destructor runs here and shuts down whatever part of SDL's audio had started.
  if (!audio->open(options)) return nullptr;
  return audio;
}

}  // namespace sys
