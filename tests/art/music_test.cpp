// The five pieces of music: valid files of the right lengths, with drums on the
// tenth channel and the looping pieces closing cleanly on a bar line; rendered by
// FluidSynth they sound without clipping.

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "art_files.h"
#include "artlib/sound_table.h"

namespace {

struct Expected {
  const char* name;
  double minSeconds, maxSeconds;
  double minTempo;  // quarter notes a minute, at the start
};
const Expected Pieces[] = {
    {"title.mid", 60, 180, 50}, {"Main.mid", 90, 240, 80},   {"Main2.mid", 90, 240, 60},
    {"Boss.mid", 45, 180, 150}, {"Ending.mid", 85, 240, 90},
};

TEST(Music, EveryPieceIsAValidFileOfItsLength) {
  for (const Expected& e : Pieces) {
    SCOPED_TRACE(e.name);
    std::string error;
    auto bytes = art::readFile(arttest::dataPath(e.name));
    ASSERT_TRUE(bytes.has_value());
    auto info = art::parseSmf(*bytes, &error);
    ASSERT_TRUE(info.has_value()) << error;
    EXPECT_EQ(info->format, 1);
    EXPECT_TRUE(info->everyTrackEnded);
    EXPECT_EQ(info->unendedNotes, 0);
    double seconds = art::secondsAt(*info, info->endTick);
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    ASSERT_FALSE(info->tempos.empty());
    EXPECT_EQ(info->tempos.front().tick, 0u);
    EXPECT_GE(60e6 / info->tempos.front().microsPerQuarter, e.minTempo);
    for (const art::SmfNote& n : info->notes) ASSERT_LE(n.end, info->endTick) << "a note rings past the end";

    // Drums on the tenth channel, and every melodic channel given its instrument
    // at the start, so a loop or a seek finds the right sounds.
    std::map<int, int> notesPerChannel;
    for (const art::SmfNote& n : info->notes) ++notesPerChannel[n.channel];
    EXPECT_GT(notesPerChannel[9], 20) << "no drums on channel 10";
    std::set<int> programmed;
    for (const art::SmfProgram& p : info->programs)
      if (p.tick == 0) programmed.insert(p.channel);
    for (const auto& [channel, count] : notesPerChannel)
      EXPECT_TRUE(programmed.count(channel)) << "channel " << channel + 1;
    EXPECT_GE(notesPerChannel.size(), 6u) << "an arrangement needs more parts";

    // A key struck again on its channel while it still sounds would be cut off by
    // the first note's release.
    std::map<std::pair<int, int>, std::vector<const art::SmfNote*>> byKey;
    for (const art::SmfNote& n : info->notes) byKey[{n.channel, n.key}].push_back(&n);
    int overlaps = 0;
    for (auto& [key, notes] : byKey) {
      std::sort(notes.begin(), notes.end(), [](auto* a, auto* b) { return a->start < b->start; });
      for (size_t i = 1; i < notes.size(); ++i)
        if (notes[i]->start < notes[i - 1]->end) {
          if (++overlaps <= 3)
            ADD_FAILURE() << "channel " << key.first + 1 << " key " << key.second << " overlaps itself at tick "
                          << notes[i]->start;
        }
    }
    EXPECT_EQ(overlaps, 0);
  }
}

TEST(Music, LoopingPiecesEndOnABarLineWithNothingHeldOver) {
  for (const art::SoundFile& file : art::SoundFiles) {
    if (!file.music || !file.loops) continue;
    SCOPED_TRACE(file.name);
    auto info = arttest::loadMidi(file.name);
    ASSERT_TRUE(info.has_value());
    const uint32_t bar = 4 * static_cast<uint32_t>(info->division);
    EXPECT_EQ(info->endTick % bar, 0u) << "the loop would stumble";
    // Every note has ended by the loop point and something plays in the last bar,
    // so the music runs on into the start with no gap and no hanging note.
    bool lastBar = false;
    for (const art::SmfNote& n : info->notes) {
      EXPECT_LE(n.end, info->endTick);
      lastBar = lastBar || n.start >= info->endTick - bar;
    }
    EXPECT_TRUE(lastBar);
  }
}

TEST(Music, TheEndingOutlastsTheParadeAndSlowsToItsClose) {
  auto info = arttest::loadMidi("Ending.mid");
  ASSERT_TRUE(info.has_value());
  EXPECT_GT(art::secondsAt(*info, info->endTick), 85.0);
  // It slows down towards its end: the last tempo is well below the first.
  ASSERT_GE(info->tempos.size(), 2u);
  EXPECT_GT(info->tempos.back().microsPerQuarter, info->tempos.front().microsPerQuarter * 3 / 2);
}

TEST(Music, TheSameBytesOnEveryRun) {
  arttest::ScratchDir dir("music");
  arttest::Run r = arttest::run(arttest::quoted(arttest::toolPath("musicgen")) + " " + arttest::quoted(dir.path()));
  ASSERT_EQ(r.status, 0) << r.output;
  for (const Expected& e : Pieces)
    EXPECT_EQ(art::readFile(dir.path() + "/" + e.name), art::readFile(arttest::dataPath(e.name))) << e.name;
}

TEST(SoundSheet, RendersEveryFileWithFluidSynthAndMeasuresIt) {
  arttest::Run r = arttest::run(arttest::quoted(arttest::toolPath("soundsheet")) + " " +
                                arttest::quoted(MORVANE2_DATA_DIR) + " --detail");
  EXPECT_EQ(r.status, 0) << r.output;
  std::istringstream lines(r.output);
  std::string line;
  std::map<std::string, std::string> byFile;
  while (std::getline(lines, line)) byFile[line.substr(0, line.find(' '))] = line;
  for (const art::SoundFile& file : art::SoundFiles) {
    SCOPED_TRACE(file.name);
    ASSERT_TRUE(byFile.count(file.name)) << r.output;
    const std::string& l = byFile[file.name];
    double seconds = 0, peak = 0, rms = 0;
    ASSERT_EQ(std::sscanf(l.c_str() + std::strlen(file.name), " seconds=%lf peak=%lf rms=%lf", &seconds, &peak, &rms),
              3)
        << l;
    EXPECT_GT(peak, 0.05);
    EXPECT_LT(peak, 1.0);
    EXPECT_GT(rms, 0.002);
    if (file.music) {
      // The render lasts as long as the file says, and the drums alone are heard.
      auto info = arttest::loadMidi(file.name);
      ASSERT_TRUE(info.has_value());
      EXPECT_NEAR(seconds, art::secondsAt(*info, info->endTick), 0.1);
      double drums = 0;
      const char* at = std::strstr(l.c_str(), "drums=");
      ASSERT_NE(at, nullptr) << l;
      std::sscanf(at, "drums=%lf", &drums);
      EXPECT_GT(drums, 0.002) << "the tenth channel is silent";
    }
  }
}

TEST(SoundSheet, AFileThatCannotBeReadFails) {
  arttest::ScratchDir dir("badsound");
  std::FILE* f = std::fopen((dir.path() + "/broken.wav").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("RIFF....WAVEnot really", f);
  std::fclose(f);
  arttest::Run r = arttest::run(arttest::quoted(arttest::toolPath("soundsheet")) + " " + arttest::quoted(dir.path()));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("broken.wav"), std::string::npos) << r.output;
}

}  // namespace
