/*
 * Plays the game's sounds by id through an audio object that it owns. start() has to come before
 * load(), which fills one handle per id. The calls that take an id go through segment(), so a bad
 * id or a failed load ends in silence.
 */
#include "platform/sound_system.h"

#include <utility>

SoundSystem soundSystem;
int32_t musicVolume = 0;

const std::array<const char*, SoundCount> soundFiles = {
    "Main.mid",      "PAtt.wav",     "PSwing.wav", "soulin.wav", "syutugen.wav",    "walkR.wav",
    "walkL.wav",     "deffence.wav", "EAtt.wav",   "edie.wav",   "doorkeyopen.wav", "dooropen.wav",
    "mahoujin.wav",  "levelup.wav",  "keyget.wav", "PDie.wav",   "sentaku.wav",     "openning.wav",
    "crisatack.wav", "crisdown.wav", "coin.wav",   "LifeUp.wav", "save.wav",        "fire.wav",
    "title.mid",     "Main2.mid",    "Boss.mid",   "Ending.mid", "nightup.wav",
};

namespace {

constexpr int32_t CrossFadeStep = 20;
constexpr int32_t CrossFadeLow = -3000;

}  // namespace

void SoundSystem::start(std::unique_ptr<sys::Audio> audio) { audio_ = std::move(audio); }

void SoundSystem::load() {
  if (audio_ == nullptr) return;
  // The slot number is the SoundId, so the order of soundFiles must match the enum.
  for (size_t id = 0; id < soundFiles.size(); ++id) segments_[id] = audio_->load(soundFiles[id]);
}

void SoundSystem::playSound(int32_t id) {
  if (sys::SegmentHandle s = segment(id); s != sys::NoSegment) audio_->playEffect(s);
}

void SoundSystem::playMusic(int32_t id) {
  if (sys::SegmentHandle s = segment(id); s != sys::NoSegment) audio_->playMusic(s);
}

void SoundSystem::stopSound(int32_t id) {
  if (sys::SegmentHandle s = segment(id); s != sys::NoSegment) audio_->stop(s);
}

void SoundSystem::setLooping(int32_t id) {
  if (sys::SegmentHandle s = segment(id); s != sys::NoSegment) audio_->setLooping(s);
}

void SoundSystem::applyMusicVolume() {
  if (audio_ != nullptr) audio_->setMusicVolume(musicVolume);
}

// From 0 the volume reaches -3000 after 150 calls. The 151st gives -3020, is clamped to -3000,
// starts the new track and already leaves at -2980.
void SoundSystem::updateCrossFade() {
  if (crossFadeState == 1) {
    musicVolume -= CrossFadeStep;
    if (musicVolume < CrossFadeLow) {
      musicVolume = CrossFadeLow;
      crossFadeState = 2;
      // Looping affects later plays only, so it is set before the track starts.
      setLooping(Main2Mid);
      playMusic(Main2Mid);
    }
    applyMusicVolume();
  }
  // The switch frame goes on into the fade-in at once.
  if (crossFadeState == 2) {
    musicVolume += CrossFadeStep;
    if (musicVolume > 0) {
      musicVolume = 0;
      crossFadeState = 0;
    }
    applyMusicVolume();
  }
}

void SoundSystem::shutdown() {
  if (audio_ != nullptr) audio_->stopAll();
  audio_.reset();
  // Old handles must not reach an audio object given by a later start().
  segments_ = filledWithNoSegment();
}

bool SoundSystem::isLoaded(int32_t id) const { return segment(id) != sys::NoSegment; }

sys::SegmentHandle SoundSystem::segment(int32_t id) const {
  // The range check comes before the cast, which would turn a negative id into a huge index.
  if (audio_ == nullptr || id < 0 || id >= SoundCount) return sys::NoSegment;
  return segments_[static_cast<size_t>(id)];
}
