#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "sys/audio/audio.h"

// The index into the sound table: the 29 sound and music files, in load order.
enum SoundId : int32_t {
  MainMid = 0,          // floor music while crystals stand (loops)
  PAttWav = 1,          // the hero's blow lands
  PSwingWav = 2,        // the hero swings
  SoulinWav = 3,        // a soul is absorbed
  SyutugenWav = 4,      // a monster appears
  WalkRWav = 5,         // right footstep
  WalkLWav = 6,         // left footstep
  DeffenceWav = 7,      // a blow is guarded
  EAttWav = 8,          // an enemy blow or fireball hits the hero
  EdieWav = 9,          // an enemy dies
  DoorkeyopenWav = 10,  // a door is unlocked with a key
  DooropenWav = 11,     // a door opens
  MahoujinWav = 12,     // the magic circle
  LevelupWav = 13,      // level up
  KeygetWav = 14,       // a key is picked up; menu confirmations
  PDieWav = 15,         // the hero dies
  SentakuWav = 16,      // a cursor or prompt selection moves
  OpenningWav = 17,     // the opening (loops)
  CrisatackWav = 18,    // a crystal is struck
  CrisdownWav = 19,     // a crystal falls
  CoinWav = 20,         // a coin is collected
  LifeUpWav = 21,       // healing at the magic circle
  SaveWav = 22,         // the save prompt opens, a prompt is left
  FireWav = 23,         // a fireball is cast
  TitleMid = 24,        // the title (loops)
  Main2Mid = 25,        // floor music once every crystal is down (loops)
  BossMid = 26,         // the boss floor (loops)
  EndingMid = 27,       // the ending (plays once)
  NightupWav = 28,      // the tenth coin
};
constexpr int32_t SoundCount = 29;

// The file of each SoundId, by bare name in the working directory.
extern const std::array<const char*, SoundCount> soundFiles;

// The music track's volume in hundredths of a decibel, -9600 (silent) to 0 (full). Shared
// by the music cross-fade and the screen fade; the track follows it at the next
// applyMusicVolume.
extern int32_t musicVolume;

// Music and sound effects: 29 segments played, stopped and looped by SoundId, one music
// track, and the cross-fade from "Main.mid" to "Main2.mid". An id outside 0 to 28, or the
// slot of a file that did not load, makes every operation do nothing.
class SoundSystem {
 public:
  virtual ~SoundSystem() = default;

  // Takes the audio to play through: sys::createMixerAudio() in the game, a
  // sys::createRecordingAudio() when headless. Without audio (no device) everything is silent.
  void start(std::unique_ptr<sys::Audio> audio);
  // Loads the 29 files in SoundId order.
  void load();
  // Plays the sound as an effect, over whatever already sounds (a second instance of a
  // sound still playing overlaps the first).
  void playSound(int32_t id);
  // Plays the sound as the music, in place of the music playing.
  void playMusic(int32_t id);
  // Stops every playing instance of the sound.
  void stopSound(int32_t id);
  // Makes the sound's later plays repeat without end.
  void setLooping(int32_t id);
  // Sets the music track's volume to musicVolume, at once.
  void applyMusicVolume();
  // One frame of the cross-fade (crossFadeState 1: fade the floor music out to -3000 and
  // switch to "Main2.mid"; 2: fade it in to 0; 0: nothing).
  void updateCrossFade();
  // Stops everything, lets go of the audio and forgets the 29 slots.
  void shutdown();

  // Whether the sound's file loaded.
  bool isLoaded(int32_t id) const;
  // The audio played through, or nothing.
  sys::Audio* audio() const { return audio_.get(); }

  // 0 idle, 1 fading the floor music out, 2 fading "Main2.mid" in. The crystals set 1
  // when the floor's last standing crystal falls; nothing resets it.
  int32_t crossFadeState = 0;

 private:
  sys::SegmentHandle segment(int32_t id) const;

  std::unique_ptr<sys::Audio> audio_;
  std::array<sys::SegmentHandle, SoundCount> segments_ = filledWithNoSegment();

  static constexpr std::array<sys::SegmentHandle, SoundCount> filledWithNoSegment() {
    std::array<sys::SegmentHandle, SoundCount> slots{};
    slots.fill(sys::NoSegment);
    return slots;
  }
};

extern SoundSystem soundSystem;
