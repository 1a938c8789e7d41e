// The scripted walk over floor 1 with its things, run headless as the game runs it:
// the key picked up, the door unlocked and opened, the crystal struck down, the stairs
// taken, each on the frames the game gives them.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "core/game_state.h"

namespace {

// One trace line, read by name: top-level values and the fields of a table's slots.
class TraceLine {
 public:
  explicit TraceLine(std::string text) : text_(std::move(text)) {}

  int value(const std::string& name) const { return numberAfter(text_.find("\"" + name + "\":"), name); }

  int slot(const std::string& table, int index, const std::string& name) const {
    size_t at = text_.find("\"" + table + "\":");
    EXPECT_NE(at, std::string::npos) << table;
    if (text_[at + table.size() + 3] == '[') {
      for (int i = 0; i <= index; ++i) at = text_.find('{', at + 1);
    }
    return numberAfter(text_.find("\"" + name + "\":", at), table + "." + name);
  }

 private:
  int numberAfter(size_t at, const std::string& name) const {
    EXPECT_NE(at, std::string::npos) << name;
    if (at == std::string::npos) return -99999;
    return std::stoi(text_.substr(text_.find(':', at) + 1));
  }
  std::string text_;
};

class FloorOneThings : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("morvane2_things_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    const std::string script = std::string(MORVANE2_SOURCE_DIR) + "/tests/golden/floor1_things.keys";
    // Seed 4: the monsters that appear on the way keep out of it.
    std::vector<std::string> args = {"morvane2", "--headless",
                                     "--floor",  "1",
                                     "--seed",   "4",
                                     "--input",  script,
                                     "--trace",  (dir_ / "trace.jsonl").string(),
                                     "--frames", "4017",
                                     "--data",   MORVANE2_BINARY_DIR "/data"};
    // The player's folders inside the test's own.
    ::setenv("XDG_DATA_HOME", (dir_ / "share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ASSERT_EQ(gameMain(static_cast<int>(argv.size()), argv.data()), 0);
    std::ifstream file(dir_ / "trace.jsonl");
    for (std::string line; std::getline(file, line);) lines_.emplace_back(line);
    ASSERT_EQ(lines_.size(), 4017u);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The first step from `from` on at which `holds` is true; -1 if none.
  template <typename Holds>
  int firstStep(Holds holds, int from = 0) const {
    for (int i = from; i < static_cast<int>(lines_.size()); ++i)
      if (holds(lines_[i])) return i;
    return -1;
  }

  std::filesystem::path dir_;
  std::vector<TraceLine> lines_;
};

TEST_F(FloorOneThings, KeyDoorCrystalAndStairsEachOnTheirFrames) {
  // The key of room (3, 4): picked up, and shown spinning; its 101st fade step, on the
  // hundredth frame after the pick-up, ends it.
  const int key = firstStep([](const TraceLine& l) { return l.value("keysHeld") == 1; });
  ASSERT_GT(key, 0);
  EXPECT_EQ(lines_[key].slot("keys", 0, "present"), 0);
  EXPECT_EQ(lines_[key].slot("keys", 0, "animActive"), 1);
  EXPECT_EQ(lines_[key].slot("keys", 0, "animSpin"), 0);
  EXPECT_EQ(lines_[key + 99].slot("keys", 0, "animActive"), 1);
  EXPECT_EQ(lines_[key + 99].slot("keys", 0, "animFade"), 0);
  EXPECT_EQ(lines_[key + 100].slot("keys", 0, "animActive"), 0);

  // The door: the key turns from the touch on, it swings from frame 51 and is open on
  // frame 121; the hero goes on once it is 1400 open.
  const int touch = firstStep([](const TraceLine& l) { return l.slot("doors", 0, "state") == 1; }, key);
  ASSERT_GT(touch, key);
  EXPECT_EQ(lines_[touch].value("keysHeld"), 0);
  EXPECT_EQ(lines_[touch].slot("doors", 0, "unlockTimer"), 1);
  EXPECT_EQ(lines_[touch + 49].slot("doors", 0, "state"), 1);
  EXPECT_EQ(lines_[touch + 50].slot("doors", 0, "state"), 2);
  EXPECT_EQ(lines_[touch + 50].slot("doors", 0, "progress"), 40);
  EXPECT_EQ(lines_[touch + 84].slot("doors", 0, "progress"), 1400);
  EXPECT_EQ(lines_[touch + 119].slot("doors", 0, "state"), 2);
  EXPECT_EQ(lines_[touch + 120].slot("doors", 0, "state"), 3);
  const int stoppedZ = lines_[touch].value("posZ");
  EXPECT_EQ(lines_[touch + 84].value("posZ"), stoppedZ);
  EXPECT_EQ(lines_[touch + 85].value("posZ"), stoppedZ + 40);

  // The crystal of room (6, 5): struck, counted at once, down on its frames; the music
  // turns once it lies still.
  const int strike = firstStep([](const TraceLine& l) { return l.value("crystalsBroken") == 1; }, touch);
  ASSERT_GT(strike, touch);
  EXPECT_EQ(lines_[strike].slot("crystals", 0, "state"), 1);
  const int heightBefore = lines_[strike - 1].slot("crystals", 0, "height");
  const int sinkSteps = (heightBefore + 44) / 45;  // 45 a frame down to 0
  const int tipping = strike + sinkSteps - 1;
  EXPECT_EQ(lines_[tipping - 1].slot("crystals", 0, "state"), 1);
  EXPECT_EQ(lines_[tipping].slot("crystals", 0, "state"), 2);
  EXPECT_EQ(lines_[tipping + 21].slot("crystals", 0, "state"), 2);
  EXPECT_EQ(lines_[tipping + 22].slot("crystals", 0, "state"), 3);  // 23 tipping steps
  EXPECT_EQ(lines_[tipping + 29].slot("crystals", 0, "state"), 3);
  EXPECT_EQ(lines_[tipping + 30].slot("crystals", 0, "state"), 4);  // 9 rolling steps
  EXPECT_EQ(lines_[tipping + 29].value("crossFadeState"), 0);
  EXPECT_EQ(lines_[tipping + 30].value("crossFadeState"), 1);

  // The stairs: Space on the lift, and the ride takes him down on its 121st frame.
  const int ride = firstStep([](const TraceLine& l) { return l.value("descendState") == 1; }, strike);
  ASSERT_GT(ride, strike);
  EXPECT_EQ(lines_[ride + 120].value("gameState"), Play);
  EXPECT_EQ(lines_[ride + 121].value("gameState"), Descend);
  const TraceLine& below = lines_.back();
  EXPECT_EQ(below.value("currentFloor"), 2);
  EXPECT_EQ(below.value("gameState"), Play);
  EXPECT_EQ(below.value("crystalsBroken"), 1);
  EXPECT_EQ(below.value("keysHeld"), 0);
}

}  // namespace
