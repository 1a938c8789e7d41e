// The 24 sound effects: the files the game loads, each sounding, none clipping,
// matched in loudness, and the opening's ambience looping without a seam.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "art_files.h"
#include "artlib/loudness.h"
#include "artlib/sound_table.h"
#include "artlib/spectrum.h"
#include "soundgen/loudness_target.h"

namespace {

TEST(Effects, EveryEffectIsA16BitWaveThatSoundsAndNeverClips) {
  int effects = 0;
  for (const art::SoundFile& file : art::SoundFiles) {
    if (file.music) continue;
    ++effects;
    SCOPED_TRACE(file.name);
    auto bytes = art::readFile(arttest::dataPath(file.name));
    ASSERT_TRUE(bytes.has_value());
    ASSERT_GE(bytes->size(), 44u);
    EXPECT_EQ((*bytes)[20] | ((*bytes)[21] << 8), 1);   // PCM
    EXPECT_EQ((*bytes)[34] | ((*bytes)[35] << 8), 16);  // bits per sample
    auto audio = art::decodeWav(*bytes);
    ASSERT_TRUE(audio.has_value());
    EXPECT_EQ(audio->sampleRate, 44100);
    EXPECT_GT(audio->seconds(), 0.05);
    EXPECT_LT(audio->seconds(), 20.0);
    art::Levels levels = art::measureLevels(*audio);
    EXPECT_GT(levels.peak, 0.1) << "too quiet to hear";
    EXPECT_LE(levels.peak, EffectCeiling + 1e-3) << "over the ceiling: clipping is near";
    // Matched loudness: each effect at the set's level plus its own trim.
    double loudness = art::momentaryLoudness(art::deinterleave(*audio));
    EXPECT_NEAR(loudness, EffectLoudness + trimOf(file.name), 0.75);
  }
  EXPECT_EQ(effects, 24);
}

TEST(Effects, TheTwoFeetSoundDifferent) {
  auto right = arttest::loadWav("walkR.wav"), left = arttest::loadWav("walkL.wav");
  ASSERT_TRUE(right && left);
  double r = art::spectralCentroid(right->samples), l = art::spectralCentroid(left->samples);
  EXPECT_GT(std::fabs(r - l) / std::max(r, l), 0.2) << "right " << r << " Hz, left " << l << " Hz";
  EXPECT_NE(right->samples, left->samples);
}

TEST(Effects, TheOpeningAmbienceLoopsWithoutASeam) {
  auto audio = arttest::loadWav("openning.wav");
  ASSERT_TRUE(audio.has_value());
  std::vector<art::Signal> channels = art::deinterleave(*audio);
  for (const art::Signal& c : channels) {
    ASSERT_GT(c.size(), 44100u * 4) << "a loop this short would be heard repeating";
    // The jump from the last sample back to the first is no bigger than the
    // steps inside the sound.
    double biggestStep = 0, sumSquares = 0;
    for (size_t i = 1; i < c.size(); ++i) {
      double step = std::fabs(c[i] - c[i - 1]);
      biggestStep = std::max(biggestStep, step);
      sumSquares += step * step;
    }
    double typical = std::sqrt(sumSquares / (c.size() - 1));
    double wrap = std::fabs(c.front() - c.back());
    EXPECT_LT(wrap, std::max(4 * typical, 1e-3)) << "typical step " << typical << ", largest " << biggestStep;
    // And the level does not jump either: the last and first tenth of a second
    // are equally loud.
    auto rms = [&](size_t from, size_t count) {
      double s = 0;
      for (size_t i = from; i < from + count; ++i) s += static_cast<double>(c[i]) * c[i];
      return std::sqrt(s / count);
    };
    size_t tenth = 4410;
    double end = rms(c.size() - tenth, tenth), start = rms(0, tenth);
    EXPECT_LT(std::fabs(20 * std::log10(end / start)), 4.0);
  }
}

TEST(Effects, TheSameBytesOnEveryRun) {
  arttest::ScratchDir dir("effects");
  arttest::Run r = arttest::run(arttest::quoted(arttest::toolPath("soundgen")) + " " + arttest::quoted(dir.path()));
  ASSERT_EQ(r.status, 0) << r.output;
  for (const art::SoundFile& file : art::SoundFiles) {
    if (file.music) continue;
    EXPECT_EQ(art::readFile(dir.path() + "/" + file.name), art::readFile(arttest::dataPath(file.name))) << file.name;
  }
}

}  // namespace
