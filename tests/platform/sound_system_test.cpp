/*
 * Checks the shared soundSystem object and the global musicVolume by comparing the events that
 * reach a RecordingAudio owned by the fixture. SetUp writes the sound files and puts the volume
 * and fade state back to 0, because both outlast a single test. A test then starts the system on a
 * Forwarding wrapper, loads, and clears the load events before making its own calls. The
 * cross-fade tests step updateCrossFade one frame at a time beside a separately computed volume.
 */
#include "platform/sound_system.h"

#include <string>

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"
#include "sys/audio/recording_audio.h"

namespace {

using sys::AudioEvent;
using sys::AudioEventKind;

// Hands the sound system's calls on to a recording the test keeps, so that the recording
// outlives the sound system's shutdown.
class Forwarding final : public sys::Audio {
 public:
  explicit Forwarding(sys::RecordingAudio& to) : to_(to) {}
  sys::SegmentHandle load(const std::string& file) override { return to_.load(file); }
  void setLooping(sys::SegmentHandle s) override { to_.setLooping(s); }
  void playEffect(sys::SegmentHandle s) override { to_.playEffect(s); }
  void playMusic(sys::SegmentHandle s) override { to_.playMusic(s); }
  void stop(sys::SegmentHandle s) override { to_.stop(s); }
  void stopAll() override { to_.stopAll(); }
  void setMusicVolume(int32_t volume) override { to_.setMusicVolume(volume); }
  int playingInstances(sys::SegmentHandle s) const override { return to_.playingInstances(s); }

 private:
  sys::RecordingAudio& to_;
};

// The 29 files in a scratch working directory, each a tiny WAV or MIDI file, and the sound
// system started on a recording over them.
class SoundSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* file : soundFiles) {
      std::string name = file;
      fixtures::writeFile(name, name.ends_with(".mid") ? fixtures::midi(0.5) : fixtures::wav(0.05));
    }
    musicVolume = 0;
    soundSystem.crossFadeState = 0;
  }
  // Runs before the fixture's members are destroyed, so the wrapper stops being used while the
  // recording it refers to still exists. The shutdown test has already shut down by then, so a
  // second call has to be harmless.
  void TearDown() override { soundSystem.shutdown(); }

  sys::RecordingAudio& start() {
    soundSystem.start(std::make_unique<Forwarding>(recording_));
    return recording_;
  }
  // The load events are dropped, so a test's expected list holds just the calls it made itself.
  sys::RecordingAudio& startAndLoad() {
    start();
    soundSystem.load();
    recording_.clearEvents();
    return recording_;
  }

  // Members are built before SetUp runs, so the scratch directory is already in place when the
  // files are written under relative names.
  fixtures::ScratchDirectory dir_;
  sys::RecordingAudio recording_;
};

TEST_F(SoundSystemTest, LoadsTheTwentyNineFilesInSoundIdOrder) {
  sys::RecordingAudio& recording = start();
  soundSystem.load();
  // Has to be an ASSERT: the loop below indexes the events by id and would read past the end of a
  // shorter list.
  ASSERT_EQ(recording.events().size(), size_t{SoundCount});
  for (int32_t id = 0; id < SoundCount; ++id) {
    auto slot = static_cast<size_t>(id);
    EXPECT_EQ(recording.events()[slot], (AudioEvent{AudioEventKind::Load, soundFiles[slot], 1}));
    EXPECT_TRUE(soundSystem.isLoaded(id));
  }
  EXPECT_STREQ(soundFiles[OpenningWav], "openning.wav");
  EXPECT_STREQ(soundFiles[Main2Mid], "Main2.mid");
}

TEST_F(SoundSystemTest, OperationsReachTheirSegment) {
  sys::RecordingAudio& recording = startAndLoad();
  soundSystem.setLooping(OpenningWav);
  soundSystem.playSound(OpenningWav);
  soundSystem.playSound(DeffenceWav);
  soundSystem.playSound(DeffenceWav);
  soundSystem.setLooping(MainMid);
  soundSystem.playMusic(MainMid);
  soundSystem.stopSound(OpenningWav);
  // New music takes over with no Stop event for the old one, and the looping set on "Main.mid"
  // does not carry over to it.
  soundSystem.playMusic(EndingMid);
  EXPECT_EQ(recording.events(), (std::vector<AudioEvent>{
                                    {AudioEventKind::SetLooping, "openning.wav"},
                                    {AudioEventKind::PlayEffect, "openning.wav"},
                                    {AudioEventKind::PlayEffect, "deffence.wav"},
                                    {AudioEventKind::PlayEffect, "deffence.wav"},
                                    {AudioEventKind::SetLooping, "Main.mid"},
                                    {AudioEventKind::PlayMusic, "Main.mid"},
                                    {AudioEventKind::Stop, "openning.wav"},
                                    {AudioEventKind::PlayMusic, "Ending.mid"},
                                }));
  EXPECT_EQ(recording.music(), "Ending.mid");
  EXPECT_FALSE(recording.isLooping("Ending.mid"));
}

TEST_F(SoundSystemTest, EmptySlotsAndUnknownIdsDoNothing) {
  std::filesystem::remove("coin.wav");
  // Only "MThd" and two of the four length bytes, so the header chunk breaks off before its data.
  fixtures::writeFile("Boss.mid", {'M', 'T', 'h', 'd', 0, 0});
  // The warnings are written during load, so the capture has to begin before startAndLoad.
  testing::internal::CaptureStderr();
  sys::RecordingAudio& recording = startAndLoad();
  std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("\"coin.wav\" is missing"), std::string::npos) << warnings;
  EXPECT_NE(warnings.find("\"Boss.mid\" is damaged"), std::string::npos) << warnings;
  EXPECT_FALSE(soundSystem.isLoaded(CoinWav));
  EXPECT_FALSE(soundSystem.isLoaded(BossMid));

  // A missing file, a damaged file, an id below the range, the first id past the end (valid ones
  // stop at 28) and one far outside.
  for (int32_t id : {int32_t{CoinWav}, int32_t{BossMid}, -1, SoundCount, 1000}) {
    soundSystem.setLooping(id);
    soundSystem.playSound(id);
    soundSystem.playMusic(id);
    soundSystem.stopSound(id);
  }
  EXPECT_TRUE(recording.events().empty());
  soundSystem.playSound(NightupWav);  // the slots after an empty one are intact
  EXPECT_EQ(recording.events().back(), (AudioEvent{AudioEventKind::PlayEffect, "nightup.wav"}));
}

TEST_F(SoundSystemTest, TheMusicTrackFollowsMusicVolumeOnlyWhenApplied) {
  sys::RecordingAudio& recording = startAndLoad();
  musicVolume = -9600;  // as entering a floor does: the variable only
  soundSystem.playMusic(MainMid);
  EXPECT_EQ(recording.musicVolume(), 0);
  soundSystem.applyMusicVolume();
  EXPECT_EQ(recording.musicVolume(), -9600);
}

// Runs the cross-fade from `start` until it is idle; returns the frames at which it
// switched to "Main2.mid" and went idle, checking every frame on the way.
struct CrossFadeRun {
  // Frames are counted from 1, so 0 in either field means that it has not happened.
  int switchFrame = 0;
  int idleFrame = 0;
};

// The limit of 1000 frames ends a fade that never goes idle; idleFrame then stays 0 and the
// caller's check fails instead of the test hanging.
CrossFadeRun runCrossFade(sys::RecordingAudio& recording, int32_t start) {
  musicVolume = start;
  soundSystem.crossFadeState = 1;
  CrossFadeRun run;
  int32_t expected = start;
  for (int frame = 1; frame <= 1000 && soundSystem.crossFadeState != 0; ++frame) {
    // Marks where this frame's events begin, so a switch from an earlier frame or an earlier run
    // is not counted again.
    size_t before = recording.events().size();
    soundSystem.updateCrossFade();
    const auto& events = recording.events();
    bool switched = false;
    for (size_t i = before; i < events.size(); ++i)
      if (events[i].kind == AudioEventKind::PlayMusic) {
        EXPECT_EQ(events[i].file, "Main2.mid");
        EXPECT_EQ(events[i - 1], (AudioEvent{AudioEventKind::SetLooping, "Main2.mid"}));
        switched = true;
      }
    if (switched) {
      EXPECT_EQ(run.switchFrame, 0) << "switched twice";
      run.switchFrame = frame;
      // The new piece starts from -3000 whatever the volume was before, even -9600, and takes its
      // first step up in the same frame, ending at -2980.
      expected = -3000 + 20;
    } else {
      expected += run.switchFrame == 0 ? -20 : 20;
    }
    if (soundSystem.crossFadeState == 0) {
      run.idleFrame = frame;
      // The step above would have made this 20; the frame that passes 0 sets the volume to exactly
      // 0 instead.
      expected = 0;
    }
    EXPECT_EQ(musicVolume, expected) << "frame " << frame;
    EXPECT_EQ(recording.musicVolume(), musicVolume) << "frame " << frame << ": the track lags the variable";
    // State 1 is fading out, 2 is fading in and 0 is idle; the switch frame already reports 2.
    EXPECT_EQ(soundSystem.crossFadeState, run.idleFrame ? 0 : run.switchFrame ? 2 : 1) << "frame " << frame;
  }
  return run;
}

TEST_F(SoundSystemTest, CrossFadeFrameForFrame) {
  sys::RecordingAudio& recording = startAndLoad();
  soundSystem.setLooping(MainMid);
  soundSystem.playMusic(MainMid);

  CrossFadeRun run = runCrossFade(recording, 0);
  // Frame 150 stands at exactly -3000 and does not switch yet; the next step would give -3020,
  // which does.
  EXPECT_EQ(run.switchFrame, 151);  // 0 down past -3000
  EXPECT_EQ(run.idleFrame, 301);    // 0 reached on frame 300, idle one frame later
  EXPECT_EQ(recording.music(), "Main2.mid");
  EXPECT_TRUE(recording.isLooping("Main2.mid"));

  recording.clearEvents();
  soundSystem.updateCrossFade();  // idle: nothing at all
  EXPECT_TRUE(recording.events().empty());
  EXPECT_EQ(musicVolume, 0);
}

TEST_F(SoundSystemTest, CrossFadeStartsFromWhereverTheVolumeStands) {
  struct Case {
    int32_t start;
    int switchFrame;
  };
  sys::RecordingAudio& recording = startAndLoad();
  // The step comes before the comparison: -2990 goes to -3010 and switches on its first frame.
  // From -1000, 100 steps reach -3000 and frame 101 switches.
  for (Case c : {Case{-1000, 101}, Case{-2990, 1}, Case{-3000, 1}, Case{-9600, 1}}) {
    SCOPED_TRACE(c.start);
    CrossFadeRun run = runCrossFade(recording, c.start);
    EXPECT_EQ(run.switchFrame, c.switchFrame);
    // The switch frame ends at -2980, 149 further steps of 20 reach 0, and one more frame goes
    // idle.
    EXPECT_EQ(run.idleFrame, c.switchFrame + 150);
  }
}

TEST_F(SoundSystemTest, ShutdownStopsEverythingAndEmptiesTheSlots) {
  sys::RecordingAudio& recording = startAndLoad();
  soundSystem.playMusic(TitleMid);
  soundSystem.shutdown();
  EXPECT_EQ(recording.events().back().kind, AudioEventKind::StopAll);
  EXPECT_EQ(recording.music(), "");
  EXPECT_EQ(soundSystem.audio(), nullptr);
  for (int32_t id = 0; id < SoundCount; ++id) EXPECT_FALSE(soundSystem.isLoaded(id));
  // The count is taken after StopAll, so an unchanged size shows that later calls no longer reach
  // the audio.
  size_t events = recording.events().size();
  soundSystem.playSound(CoinWav);
  soundSystem.applyMusicVolume();
  EXPECT_EQ(recording.events().size(), events);
}

TEST_F(SoundSystemTest, WithoutAudioEverythingIsSilent) {
  // A null audio is accepted; load then leaves the slots empty even though the files are there.
  soundSystem.start(nullptr);
  soundSystem.load();
  soundSystem.playSound(CoinWav);
  soundSystem.playMusic(MainMid);
  soundSystem.crossFadeState = 1;
  soundSystem.updateCrossFade();
  EXPECT_EQ(musicVolume, -20);  // the game's own state moves on without sound
  EXPECT_FALSE(soundSystem.isLoaded(CoinWav));
}

}  // namespace
