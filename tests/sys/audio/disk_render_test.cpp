// Real sound: the mixer renders through SDL's disk audio driver into a raw file of 16-bit
// stereo samples at 44100 Hz, which the tests then measure.
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"
#include "sys/audio/audio.h"
#include "sys/audio/segment_file.h"

namespace {

using namespace std::chrono_literals;

// Frames per second. A frame is two 16-bit samples, so one second of the raw file takes 44100 * 4
// = 176400 bytes.
constexpr int Rate = 44100;

// One recording, read back whole. Positions are passed around in frames, while `samples` is
// indexed by sample, hence the factors of two below.
struct Render {
  std::vector<int16_t> samples;  // interleaved left, right

  // The first frame louder than `level`, or -1.
  long onset(int level = 200) const {
    // Either channel can trip the level. Index 7, the right sample of frame 3, gives 7 / 2 = 3.
    for (size_t i = 0; i < samples.size(); ++i)
      if (std::abs(samples[i]) > level) return static_cast<long>(i / 2);
    return -1;
  }
  // Root mean square over [from, to) seconds after frame `start`, as a fraction of full scale.
  double rms(long start, double from, double to) const {
    // Doubling turns a frame into the index of its left sample: start 100 and from 0.1 give (100 +
    // 4410) * 2 = 9020. A start of -1 would wrap here, so the tests assert on onset() first.
    size_t a = static_cast<size_t>(start + static_cast<long>(from * Rate)) * 2;
    size_t b = std::min(samples.size(), static_cast<size_t>(start + static_cast<long>(to * Rate)) * 2);
    double sum = 0;
    for (size_t i = a; i < b; ++i) sum += double(samples[i]) * samples[i];
    // A window wholly past the end of the recording has b <= a and gives 0 instead of dividing by
    // nothing.
    return b > a ? std::sqrt(sum / double(b - a)) / 32768.0 : 0.0;
  }
  // The largest absolute sample of either channel in the window. An empty window gives 0 as well,
  // so a check for silence needs a render long enough to cover it.
  int peak(long start, double from, double to) const {
    size_t a = static_cast<size_t>(start + static_cast<long>(from * Rate)) * 2;
    size_t b = std::min(samples.size(), static_cast<size_t>(start + static_cast<long>(to * Rate)) * 2);
    int most = 0;
    for (size_t i = a; i < b; ++i) most = std::max(most, std::abs(int{samples[i]}));
    return most;
  }
};

// The game's own warnings in captured standard error (the disk driver adds notes of its own).
int gameWarnings(const std::string& text) {
  // Counts occurrences of the prefix, not lines, so other output in the same text does not matter.
  int count = 0;
  for (size_t at = text.find("Morvane2:"); at != std::string::npos; at = text.find("Morvane2:", at + 1)) ++count;
  return count;
}

class DiskRender : public testing::Test {
 protected:
  void SetUp() override {
    fixtures::writeFile("tone.wav", fixtures::wav(0.5, 0.5));  // half of full scale, 0.5 s
    fixtures::writeFile("organ.mid", fixtures::midi(2.0));     // a held organ note, 2 s
  }

  // Opens the mixer on the disk driver, runs `play`, and keeps rendering until `seconds`
  // of sound have been written after it.
  Render render(const std::function<void(sys::Audio&)>& play, double seconds, sys::MixerOptions options = {}) {
    // The running number keeps the recordings of a test that renders twice in separate files.
    std::string raw = (dir_.path() / ("out" + std::to_string(renders_++) + ".raw")).string();
    // SDL reads these variables when the device opens, so they must be set before the mixer is
    // created.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "4", 1);  // a 1024-frame buffer every 4 ms: about six times real time
    Render result;
    {
      // Owned by the inner block, so the mixer is destroyed and has stopped writing before the
      // file is read back below.
      std::unique_ptr<sys::Audio> audio = sys::createMixerAudio(options);
      if (audio == nullptr) {
        ADD_FAILURE() << "the disk audio driver did not open";
        // The empty result has no onset, so a test that goes on to measure it fails there too.
        return result;
      }
      // A file that cannot be sized yet counts as empty; the error_code overload keeps the poll
      // from throwing.
      auto fileSize = [&] {
        std::error_code error;
        auto size = std::filesystem::file_size(raw, error);
        return error ? 0 : static_cast<size_t>(size);
      };
      // The driver may already have written silence, so the length is counted from here. That
      // silence stays in the recording, which is why the tests measure from onset().
      size_t start = fileSize();
      play(*audio);
      size_t wanted = start + static_cast<size_t>(seconds * Rate) * 4;
      // A stalled driver ends in a failed expectation after 30 seconds and not in a hang.
      auto until = std::chrono::steady_clock::now() + 30s;
      while (fileSize() < wanted && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
      EXPECT_GE(fileSize(), wanted) << "the disk driver stopped writing";
    }
    std::vector<uint8_t> bytes = sys::readFileBytes(raw);
    // Rounds down to whole samples, so an odd last byte is left out of the copy.
    result.samples.resize(bytes.size() / 2);
    std::memcpy(result.samples.data(), bytes.data(), result.samples.size() * 2);
    return result;
  }

  // Builds the action for render(): set the volume, load, then start by file extension. A failed
  // ASSERT leaves the lambda alone, and render() still runs to its end.
  std::function<void(sys::Audio&)> playing(const char* file, int32_t musicVolume = 0) {
    return [file, musicVolume](sys::Audio& audio) {
      audio.setMusicVolume(musicVolume);
      sys::SegmentHandle segment = audio.load(file);
      ASSERT_NE(segment, sys::NoSegment);
      if (std::string(file).ends_with(".mid"))
        audio.playMusic(segment);
      else
        audio.playEffect(segment);
    };
  }

  fixtures::ScratchDirectory dir_;
  int renders_ = 0;
};

TEST_F(DiskRender, WavEffectSoundsAtItsOwnLevel) {
  Render out = render(playing("tone.wav"), 1.0);
  long start = out.onset();
  ASSERT_GE(start, 0) << "the effect made no sound";
  // Half of full scale is 0.5 * 32768 = 16384. The window closes at 0.4 s, before the 0.5 s tone
  // ends.
  EXPECT_NEAR(out.peak(start, 0.0, 0.4), 16384, 1200);
  // A sine's root mean square is its peak over the square root of two, here about 0.354.
  EXPECT_NEAR(out.rms(start, 0.05, 0.4), 0.5 / std::sqrt(2.0), 0.03);
  EXPECT_EQ(out.peak(start, 0.6, 0.9), 0) << "the effect went on past its end";
}

TEST_F(DiskRender, MidiMusicSoundsAndMinus600IsHalfTheAmplitude) {
  Render full = render(playing("organ.mid"), 1.6);
  Render half = render(playing("organ.mid", -600), 1.6);
  // The quieter render gets half the threshold, so both onsets fall at about the same point of the
  // note and the windows below compare like with like.
  long fullStart = full.onset(), halfStart = half.onset(100);
  ASSERT_GE(fullStart, 0) << "the music made no sound";
  ASSERT_GE(halfStart, 0) << "the music at -600 made no sound";
  // The window skips the start of the note and closes well before its 2 s are up.
  double fullLevel = full.rms(fullStart, 0.3, 1.3);
  double halfLevel = half.rms(halfStart, 0.3, 1.3);
  EXPECT_GT(fullLevel, 0.02);
  EXPECT_LT(full.peak(fullStart, 0.0, 1.3), 32000) << "the music clips";
  // Volume counts in hundredths of a decibel: 10^(-600 / 2000) = 0.501. Taking the ratio cancels
  // the loudness of the instrument itself.
  EXPECT_NEAR(halfLevel / fullLevel, 0.501, 0.03);
}

TEST_F(DiskRender, SilentMusicLeavesEffectsAtFullLevel) {
  Render out = render(
      [](sys::Audio& audio) {
        // Set before the music starts. Once the 0.5 s tone is over, the 2 s note is all that could
        // still be heard.
        audio.setMusicVolume(-9600);
        audio.playMusic(audio.load("organ.mid"));
        audio.playEffect(audio.load("tone.wav"));
      },
      1.2);
  long start = out.onset();
  ASSERT_GE(start, 0);
  EXPECT_NEAR(out.peak(start, 0.0, 0.4), 16384, 1200);
  EXPECT_EQ(out.peak(start, 0.6, 1.1), 0) << "music sounded at -9600";
}

TEST_F(DiskRender, MissingSoundFontWarnsOnceAndSilencesOnlyTheMusic) {
  testing::internal::CaptureStderr();
  Render music = render(playing("organ.mid"), 0.8, {.soundFont = "/nonexistent/none.sf2"});
  std::string warnings = testing::internal::GetCapturedStderr();
  // Level 0 makes a single nonzero sample count as sound.
  EXPECT_EQ(music.onset(0), -1) << "music sounded without a soundfont";
  EXPECT_NE(warnings.find("soundfont /nonexistent/none.sf2 cannot be read"), std::string::npos) << warnings;
  EXPECT_EQ(gameWarnings(warnings), 1) << warnings;

  Render effect = render(playing("tone.wav"), 0.5, {.soundFont = "/nonexistent/none.sf2"});
  EXPECT_GE(effect.onset(), 0) << "effects went silent with the music";
}

}  // namespace
