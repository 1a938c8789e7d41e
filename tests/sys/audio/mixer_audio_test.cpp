// The mixer on SDL's dummy audio driver, which consumes sound at the real pace.
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"
#include "sys/audio/audio.h"

namespace {

using namespace std::chrono_literals;

// Waits up to `patience` for `done`.
bool eventually(const std::function<bool()>& done, std::chrono::seconds patience = 5s) {
  // The steady clock keeps the deadline unaffected by changes to the system time.
  auto until = std::chrono::steady_clock::now() + patience;
  // The condition is tested before the deadline, so it gets at least one try, and success on a
  // late poll still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// Each test gets its own mixer. As sound is used up in real time, the lengths given to the
// generated files decide whether an instance can still be playing when it is counted.
class MixerAudio : public testing::Test {
 protected:
  void SetUp() override {
    // Must come before createMixerAudio(), since SDL picks its driver when audio starts.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    audio_ = sys::createMixerAudio();
    ASSERT_NE(audio_, nullptr);
  }
  // Closes the mixer while dir_ still exists. It also runs after a failed SetUp, where resetting
  // the null pointer does nothing.
  void TearDown() override { audio_.reset(); }

  // Writes the bytes and loads them under the same name. The handle is returned unchecked, so
  // tests can pass damaged files and expect NoSegment.
  sys::SegmentHandle loadFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    fixtures::writeFile(name, bytes);
    return audio_->load(name);
  }

  fixtures::ScratchDirectory dir_;
  std::unique_ptr<sys::Audio> audio_;
};

TEST_F(MixerAudio, EffectsOverlapAndNeverCutEachOtherOff) {
  // Three seconds is far longer than the calls below take, so no instance ends by itself before it
  // is counted.
  sys::SegmentHandle hit = loadFile("hit.wav", fixtures::wav(3.0));
  ASSERT_NE(hit, sys::NoSegment);
  audio_->playEffect(hit);
  audio_->playEffect(hit);
  EXPECT_EQ(audio_->playingInstances(hit), 2);
  // Well past the first channels: the mixer makes room rather than drop or cut a sound.
  for (int i = 0; i < 38; ++i) audio_->playEffect(hit);
  // The 2 from before plus 38 more; a dropped or cut sound would make the count smaller.
  EXPECT_EQ(audio_->playingInstances(hit), 40);
  // One stop ends every instance of the segment, here all 40.
  audio_->stop(hit);
  EXPECT_EQ(audio_->playingInstances(hit), 0);
}

TEST_F(MixerAudio, LoopingEffectPlaysOnUntilStopped) {
  sys::SegmentHandle once = loadFile("once.wav", fixtures::wav(0.05));
  sys::SegmentHandle loop = loadFile("loop.wav", fixtures::wav(0.05));
  // Looping is a property of the segment, set before it starts; both instances below take it on.
  audio_->setLooping(loop);
  audio_->playEffect(once);
  audio_->playEffect(loop);
  audio_->playEffect(loop);
  // The plain sound serves as a clock: it is as long as the looping one, so its end shows that one
  // full length has gone by.
  ASSERT_TRUE(eventually([&] { return audio_->playingInstances(once) == 0; }));
  std::this_thread::sleep_for(60ms);  // longer than the sound itself once more
  // Two, because playEffect() ran twice; repeats of a loop do not add instances.
  EXPECT_EQ(audio_->playingInstances(loop), 2);
  audio_->stop(loop);
  EXPECT_EQ(audio_->playingInstances(loop), 0);
}

TEST_F(MixerAudio, MusicHasOneTrackThatEffectsLeaveAlone) {
  sys::SegmentHandle first = loadFile("first.mid", fixtures::midi(3.0));
  sys::SegmentHandle second = loadFile("second.mid", fixtures::midi(3.0, 0, 64));
  sys::SegmentHandle hit = loadFile("hit.wav", fixtures::wav(0.2));
  audio_->playMusic(first);
  EXPECT_EQ(audio_->playingInstances(first), 1);
  // Starting a piece replaces the one on the track, so the first drops to 0 without a call to
  // stop().
  audio_->playMusic(second);
  EXPECT_EQ(audio_->playingInstances(first), 0);
  EXPECT_EQ(audio_->playingInstances(second), 1);
  audio_->playEffect(hit);
  audio_->stop(hit);
  // Stopping an effect must not touch the music track.
  EXPECT_EQ(audio_->playingInstances(second), 1);
  audio_->stop(first);  // not on the track: nothing happens
  EXPECT_EQ(audio_->playingInstances(second), 1);
  audio_->stop(second);
  EXPECT_EQ(audio_->playingInstances(second), 0);
}

TEST_F(MixerAudio, MusicRepeatsOnlyWhenSetToLoop) {
  sys::SegmentHandle once = loadFile("once.mid", fixtures::midi(0.1));
  sys::SegmentHandle loop = loadFile("loop.mid", fixtures::midi(0.1));
  audio_->playMusic(once);
  // The synthesiser lets a finished piece's notes ring out for two seconds before it ends.
  ASSERT_TRUE(eventually([&] { return audio_->playingInstances(once) == 0; }, 15s));
  audio_->setLooping(loop);
  audio_->playMusic(loop);
  std::this_thread::sleep_for(400ms);
  EXPECT_EQ(audio_->playingInstances(loop), 1);
  // Ends the looping piece without naming its handle; left alone it would go on repeating.
  audio_->stopAll();
  EXPECT_EQ(audio_->playingInstances(loop), 0);
}

TEST_F(MixerAudio, FileThatDoesNotLoadGivesNoSegment) {
  testing::internal::CaptureStderr();
  EXPECT_EQ(audio_->load("absent.wav"), sys::NoSegment);
  EXPECT_EQ(loadFile("text.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v'}), sys::NoSegment);
  std::vector<uint8_t> cut = fixtures::wav(0.1);
  // The RIFF header takes 12 bytes and the chunk's own header 8, which leaves 10 of the at least
  // 16 bytes a format chunk needs.
  cut.resize(30);  // a RIFF WAVE header whose format chunk breaks off
  EXPECT_EQ(loadFile("cut.wav", cut), sys::NoSegment);
  // Well formed, but its one track holds just an end-of-track event at time 0, so there is nothing
  // to play.
  EXPECT_EQ(loadFile("empty.mid", fixtures::midiFile({{0x00, 0xFF, 0x2F, 0x00}})), sys::NoSegment);
  std::string warnings = testing::internal::GetCapturedStderr();
  // An absent file and an unusable one are worded differently, and each warning quotes the file
  // name.
  EXPECT_NE(warnings.find("\"absent.wav\" is missing"), std::string::npos) << warnings;
  for (const char* name : {"text.wav", "cut.wav", "empty.mid"})
    EXPECT_NE(warnings.find(std::string("\"") + name + "\" is damaged"), std::string::npos) << warnings;

  // No load in this test succeeded, so 7 was not handed out either. Every call must take such a
  // handle without effect.
  for (sys::SegmentHandle nothing : {sys::NoSegment, 7}) {
    audio_->setLooping(nothing);
    audio_->playEffect(nothing);
    audio_->playMusic(nothing);
    audio_->stop(nothing);
    EXPECT_EQ(audio_->playingInstances(nothing), 0);
  }
}

TEST_F(MixerAudio, WavIsNoMusicAndMidiNoEffect) {
  // Both last a second, so a count of 0 below means they did not start, not that they had
  // finished.
  sys::SegmentHandle hit = loadFile("hit.wav", fixtures::wav(1.0));
  sys::SegmentHandle song = loadFile("song.mid", fixtures::midi(1.0));
  audio_->playMusic(hit);
  audio_->playEffect(song);
  EXPECT_EQ(audio_->playingInstances(hit), 0);
  EXPECT_EQ(audio_->playingInstances(song), 0);
}

// A plain TEST, because the MixerAudio fixture insists on a device that opens.
TEST(MixerAudioDevice, NoDeviceWarnsOnceAndGivesNothing) {
  // An unknown driver; and ALSA asked for a card that is not there, which makes the ALSA
  // library print its own lines, which the player must not see.
  setenv("ALSA_CARD", "morvane2-no-such-card", 1);
  for (const char* driver : {"no-such-driver", "alsa"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(sys::createMixerAudio(), nullptr) << driver;
    std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("no audio device"), std::string::npos) << warnings;
    EXPECT_NE(warnings.find("the game plays without sound"), std::string::npos) << warnings;
    // The first newline is also the last character, so exactly one line was printed; a line from
    // the ALSA library would put a newline earlier.
    EXPECT_EQ(warnings.find('\n'), warnings.size() - 1) << driver << ": " << warnings;
  }
  // The environment belongs to the whole process, so the card name must not reach later tests.
  unsetenv("ALSA_CARD");
}

}  // namespace
