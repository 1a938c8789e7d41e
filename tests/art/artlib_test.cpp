// The file formats and the sound tools the generators are built on.

#include <cmath>

#include <gtest/gtest.h>

#include "artlib/bmp.h"
#include "artlib/canvas.h"
#include "artlib/files.h"
#include "artlib/loudness.h"
#include "artlib/quantize.h"
#include "artlib/smf.h"
#include "artlib/wav.h"

namespace {

art::Pixels gradient(int w, int h) {
  art::Pixels p(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      p.set(x, y,
            {static_cast<uint8_t>(x * 255 / std::max(1, w - 1)), static_cast<uint8_t>(y * 255 / std::max(1, h - 1)),
             static_cast<uint8_t>((x * 7 + y * 13) % 256)});
  return p;
}

TEST(BitmapFiles, RowsOfEveryWidthSurviveTheRoundTrip) {
  // Widths whose rows need 0 to 3 bytes of padding in both depths.
  for (int width : {1, 2, 3, 4, 5, 33}) {
    SCOPED_TRACE(width);
    art::Pixels p = gradient(width, 5);
    p.set(0, 0, art::KeyColour);
    auto true24 = art::decodeBmp(art::encodeBmp24(p));
    ASSERT_TRUE(true24.has_value());
    EXPECT_EQ(true24->pixels.rgb, p.rgb);
    art::IndexedPixels indexed = art::quantize(p, false);
    auto back8 = art::decodeBmp(art::encodeBmp8(indexed));
    ASSERT_TRUE(back8.has_value());
    EXPECT_EQ(back8->bitsPerPixel, 8);
    EXPECT_EQ(back8->pixels.rgb, p.rgb) << "few colours must come back exactly";
  }
}

TEST(BitmapFiles, DamagedFilesAreRefused) {
  std::vector<uint8_t> good = art::encodeBmp24(gradient(4, 4));
  std::vector<uint8_t> cut(good.begin(), good.end() - 5);
  std::vector<uint8_t> compressed = good;
  compressed[30] = 1;
  std::vector<uint8_t> huge = good;
  huge[19] = 0x7F;  // width far beyond the data
  for (const auto* bad : {&cut, &compressed, &huge}) {
    std::string why;
    EXPECT_FALSE(art::decodeBmp(*bad, &why).has_value());
    EXPECT_FALSE(why.empty());
  }
}

TEST(Quantize, ManyColoursNeverTurnRedOrLoseTheKey) {
  // A smooth picture with reds very close to the key and a keyed border.
  art::Pixels p(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      p.set(x, y, {static_cast<uint8_t>(255 - x / 16), static_cast<uint8_t>(y / 8), static_cast<uint8_t>(x * 4)});
  for (int i = 0; i < 64; ++i) p.set(i, 0, art::KeyColour), p.set(0, i, art::KeyColour);
  for (bool dither : {false, true}) {
    art::IndexedPixels q = art::quantize(p, dither);
    ASSERT_LE(q.palette.size(), 256u);
    EXPECT_EQ(std::count(q.palette.begin(), q.palette.end(), art::KeyColour), 1);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) EXPECT_EQ(q.colourAt(x, y) == art::KeyColour, p.isKey(x, y)) << x << "," << y;
  }
}

TEST(Canvas, PaintedPureRedStaysOpaque) {
  art::Canvas c(2, 1);
  c.set(0, 0, {1.0f, 0.0f, 0.0f});
  art::Pixels p = c.toPixels(true);
  EXPECT_FALSE(p.isKey(0, 0));
  EXPECT_TRUE(p.isKey(1, 0)) << "uncovered pixels are transparent";
}

TEST(Loudness, TheLimiterHoldsTheCeilingAndLeavesQuietPartsAlone) {
  art::Signal s(44100, 0.0f);
  for (size_t i = 0; i < s.size(); ++i) s[i] = 0.2f * std::sin(i * 0.05f);
  for (size_t i = 20000; i < 20050; ++i) s[i] = 1.7f;  // a burst far over the ceiling
  std::vector<art::Signal> channels{s};
  art::limit(channels, 0.9);
  float peak = 0;
  for (float x : channels[0]) peak = std::max(peak, std::fabs(x));
  EXPECT_LE(peak, 0.9f);
  EXPECT_FLOAT_EQ(channels[0][5000], s[5000]);
  EXPECT_FLOAT_EQ(channels[0][40000], s[40000]);
  art::normalise(channels, -20.0, 0.9);
  EXPECT_NEAR(art::momentaryLoudness(channels), -20.0, 0.3);
}

TEST(WaveFiles, RoundTripAndRefusals) {
  art::Audio a;
  a.channels = 2;
  a.samples = {0.0f, 0.5f, -0.5f, 1.5f, -1.0f, 0.25f};
  auto back = art::decodeWav(art::encodeWav16(a));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->channels, 2);
  ASSERT_EQ(back->samples.size(), 6u);
  EXPECT_NEAR(back->samples[1], 0.5f, 1e-4);
  EXPECT_NEAR(back->samples[3], 1.0f, 1e-4) << "beyond full scale is clamped";
  std::vector<uint8_t> bytes = art::encodeWav16(a);
  bytes[40] = 0xFF;  // data chunk longer than the file
  EXPECT_FALSE(art::decodeWav(bytes).has_value());
}

TEST(MidiFiles, TheReaderFollowsRunningStatusAndEndsEveryTrack) {
  // A hand-made track: tempo 100 a minute, then note on C4 and E4 with running
  // status, a release by velocity 0, and a note that is never released.
  const std::vector<uint8_t> file = {
      'M',  'T',  'h',  'd', 0, 0, 0, 6,  0,    1,    0,    1,    0x01, 0xE0,  // format 1, 1 track, 480 per quarter
      'M',  'T',  'r',  'k', 0, 0, 0, 25, 0x00, 0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0,  // 600000 us a quarter
      0x00, 0x90, 60,   100,                                                         // note on
      0x00, 64,   90,                                                                // running status: another note on
      0x83, 0x60, 60,   0,                                                           // 480 later: C4 off (velocity 0)
      0x00, 67,   80,                                                                // G4 on, never released
      0x00, 0xFF, 0x2F, 0x00};
  std::string error;
  auto info = art::parseSmf(file, &error);
  ASSERT_TRUE(info.has_value()) << error;
  ASSERT_EQ(info->notes.size(), 1u);
  EXPECT_EQ(info->notes[0].key, 60);
  EXPECT_EQ(info->notes[0].end, 480u);
  EXPECT_EQ(info->unendedNotes, 2);
  EXPECT_DOUBLE_EQ(art::secondsAt(*info, 960), 1.2);
  std::vector<uint8_t> cut(file.begin(), file.end() - 3);
  EXPECT_FALSE(art::parseSmf(cut).has_value());
}

TEST(MidiFiles, ANoteStruckAgainAsItEndsIsNotCutOff) {
  art::MidiTrack t;
  t.add(0, {0x90, 60, 100});
  t.add(480, {0x90, 60, 100});  // struck again ...
  t.add(480, {0x80, 60, 0});    // ... at the tick the first one ends
  t.add(960, {0x80, 60, 0});
  auto info = art::parseSmf(art::encodeSmf(480, {t}, 960));
  ASSERT_TRUE(info.has_value());
  ASSERT_EQ(info->notes.size(), 2u);
  EXPECT_EQ(info->notes[1].start, 480u);
  EXPECT_EQ(info->notes[1].end, 960u);
  EXPECT_EQ(info->unendedNotes, 0);
}

}  // namespace
