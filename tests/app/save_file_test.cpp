// The save file: its layout, the round trip of every saved table, the reader's refusals
// of damaged and unreadable files, and the writer that never loses the old save.
#include "app/save_file.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/stairs_state.h"
#include "player/player.h"

namespace {

namespace fs = std::filesystem;

// Everything a save carries and everything continuing sets up from it.
struct Saved {
  int32_t floor, keys, crystals, coins;
  int32_t hero[7];
  int32_t stairs[10];
  std::vector<int32_t> crystalTable, doorTable, keyTable, coinTable, explored;

  static Saved now() {
    Saved s{currentFloor, keysHeld, crystalsBroken, coinsCollected, {}, {}, {}, {}, {}, {}, {}};
    const int32_t hero[7] = {player.posX,  player.posY, player.posZ,      player.opacity,
                             player.level, player.hp,   player.soulPoints};
    const int32_t stairs[10] = {downStairX, downStairZ,   hasDownStair, upStairX,  upStairZ,
                                hasUpStair, descendState, liftDepth,    ascending, climbDepth};
    std::copy(std::begin(hero), std::end(hero), s.hero);
    std::copy(std::begin(stairs), std::end(stairs), s.stairs);
    s.crystalTable.assign(&crystalState[0][0], &crystalState[0][0] + FloorCount * CrystalSlots);
    s.doorTable.assign(&doorState[0][0], &doorState[0][0] + FloorCount * DoorSlots);
    s.keyTable.assign(&keyPresent[0][0], &keyPresent[0][0] + FloorCount * KeySlots);
    s.coinTable.assign(coinPresent, coinPresent + FloorCount);
    s.explored.assign(exploredMap, exploredMap + FloorCount * FloorCells);
    return s;
  }
};

// Field by field, each named, so a difference says where it is.
void expectSame(const Saved& want, const Saved& got, const std::string& what) {
  EXPECT_EQ(got.floor, want.floor) << what << ": currentFloor";
  EXPECT_EQ(got.keys, want.keys) << what << ": keysHeld";
  EXPECT_EQ(got.crystals, want.crystals) << what << ": crystalsBroken";
  EXPECT_EQ(got.coins, want.coins) << what << ": coinsCollected";
  const char* heroNames[] = {"posX", "posY", "posZ", "opacity", "level", "hp", "soulPoints"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(got.hero[i], want.hero[i]) << what << ": " << heroNames[i];
  const char* stairNames[] = {"downStairX", "downStairZ",   "hasDownStair", "upStairX",  "upStairZ",
                              "hasUpStair", "descendState", "liftDepth",    "ascending", "climbDepth"};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(got.stairs[i], want.stairs[i]) << what << ": " << stairNames[i];
  auto table = [&](const std::vector<int32_t>& w, const std::vector<int32_t>& g, const char* name, int perFloor) {
    ASSERT_EQ(w.size(), g.size());
    int wrong = 0;
    for (size_t i = 0; i < w.size() && wrong < 5; ++i)
      if (w[i] != g[i]) {
        ++wrong;
        ADD_FAILURE() << what << ": " << name << " of floor " << i / perFloor << ", entry " << i % perFloor << " is "
                      << g[i] << ", saved " << w[i];
      }
  };
  table(want.crystalTable, got.crystalTable, "crystalState", CrystalSlots);
  table(want.doorTable, got.doorTable, "doorState", DoorSlots);
  table(want.keyTable, got.keyTable, "keyPresent", KeySlots);
  table(want.coinTable, got.coinTable, "coinPresent", 1);
  table(want.explored, got.explored, "exploredMap", FloorCells);
}

std::string readBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream s;
  s << file.rdbuf();
  return s.str();
}

void writeBytes(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string withCrLf(const std::string& lf) {
  std::string out;
  for (char c : lf) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("morvane2_save_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "fprintf.txt").string();
    fillGame(7);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir_, fs::perms::owner_all, ignored);
    fs::remove_all(dir_, ignored);
  }

  // A game with a recognisable value in every table; `seed` changes every one of them.
  static void fillGame(int seed) {
    currentFloor = 3;
    keysHeld = 1 + seed % 3;
    crystalsBroken = 2 + seed;
    coinsCollected = seed % 5;
    player.posX = 12500;  // room (5, 3) of floor 3
    player.posY = 100;
    player.posZ = -7500;
    player.opacity = 1000;
    player.level = 4 + seed;
    player.hp = 80 + seed;
    player.soulPoints = 50 + seed;
    for (int f = 0; f < FloorCount; ++f) {
      for (int i = 0; i < CrystalSlots; ++i) crystalState[f][i] = (f + i + seed) % 2 == 0 ? 4 : 0;
      for (int i = 0; i < DoorSlots; ++i) doorState[f][i] = (f * 3 + i + seed) % 4;
      for (int i = 0; i < KeySlots; ++i) keyPresent[f][i] = (f + i + seed) % 2;
      coinPresent[f] = (f + seed) % 2;
    }
    for (int i = 0; i < FloorCount * FloorCells; ++i) exploredMap[i] = (i * 7 + seed) % 6;
    // Something continuing must set: a lift in the middle of a ride, another floor's stairs.
    downStairX = upStairX = 1;
    hasDownStair = hasUpStair = 7;
    descendState = 1;
    liftDepth = 900;
    ascending = 1;
    climbDepth = 300;
  }

  std::vector<std::string> lines() {
    std::ifstream file(path_);
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);) out.push_back(line);
    return out;
  }

  // The names in the save's folder but the save itself.
  std::vector<std::string> besideTheSave() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_))
      if (entry.path().filename() != "fprintf.txt") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(SaveFile, WritesTheFixedLayout) {
  fillGame(0);
  ASSERT_TRUE(writeSaveFile(3, path_));
  auto l = lines();
  ASSERT_EQ(l.size(), 1231u);
  EXPECT_EQ(l[0], "   3   1   2   0");
  EXPECT_EQ(l[1], "   12500     100   -7500    1000       4      80      50");
  EXPECT_EQ(l[2], " 4 0 4");                 // crystals of floor 0
  EXPECT_EQ(l[53], "");                      // after the 51 crystal lines
  EXPECT_EQ(l[54], " 0 1 2 3 0 1 2 3 0 1");  // doors of floor 0
  EXPECT_EQ(l[105], "");
  EXPECT_EQ(l[106], " 0 1 0");  // keys of floor 0
  EXPECT_EQ(l[157], "");
  EXPECT_EQ(l[158].size(), 102u);  // the coins of all floors
  EXPECT_EQ(l[159], "");
  EXPECT_EQ(l[160].substr(0, 8), " 0 1 2 3");  // floor 0, row 0 of the automap
  EXPECT_EQ(l[1230].size(), 66u);
  const std::string bytes = readBytes(path_);
  EXPECT_EQ(bytes.back(), '\n');
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
}

TEST_F(SaveFile, ContinuingRestoresEveryTableFieldByFieldFromLfAndCrLf) {
  ASSERT_TRUE(writeSaveFile(currentFloor, path_));
  const std::string lf = readBytes(path_);
  // What continuing must give: the saved values, and floor 3's stairs with the lift at rest.
  Saved want = Saved::now();
  const int32_t stairs[10] = {2500 * floorLayout.stairX[4],
                              -2500 * floorLayout.stairZ[4],
                              floorLayout.stairPresent[4],
                              2500 * floorLayout.stairX[3],
                              -2500 * floorLayout.stairZ[3],
                              floorLayout.stairPresent[3],
                              0,
                              0,
                              0,
                              0};
  std::copy(std::begin(stairs), std::end(stairs), want.stairs);

  for (const auto& [what, text] : {std::pair{"LF", lf}, std::pair{"CR LF", withCrLf(lf)}}) {
    writeBytes(path_, text);
    fillGame(2);  // play on: every value changes
    currentFloor = 9;
    ASSERT_EQ(readSaveFile(path_), 1) << what;
    expectSame(want, Saved::now(), what);
  }
}

TEST_F(SaveFile, NoFileStartsANewGameSilentlyAndChangesNothing) {
  const Saved before = Saved::now();
  testing::internal::CaptureStderr();
  EXPECT_EQ(readSaveFile(path_), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  expectSame(before, Saved::now(), "no save");
}

TEST_F(SaveFile, SavingTwiceKeepsOnlyTheLatest) {
  ASSERT_TRUE(writeSaveFile(3, path_));
  fillGame(1);
  ASSERT_TRUE(writeSaveFile(3, path_));
  const Saved latest = Saved::now();
  fillGame(4);
  ASSERT_EQ(readSaveFile(path_), 1);
  Saved got = Saved::now();
  std::copy(std::begin(latest.stairs), std::end(latest.stairs), got.stairs);  // set up by continuing
  expectSame(latest, got, "second save");
  EXPECT_TRUE(besideTheSave().empty());  // no backup, no temporary left
}

// One line of a good save (0-based) replaced.
std::string withLine(const std::string& good, size_t line, const std::string& text) {
  size_t start = 0;
  for (size_t i = 0; i < line; ++i) start = good.find('\n', start) + 1;
  const size_t end = good.find('\n', start);
  return good.substr(0, start) + text + good.substr(end);
}

std::string heroLine(int32_t x, int32_t y, int32_t z, int32_t opacity, int32_t level, int32_t hp, int32_t souls) {
  char line[80];
  std::snprintf(line, sizeof line, "%8d%8d%8d%8d%8d%8d%8d", x, y, z, opacity, level, hp, souls);
  return line;
}

std::string headerLine(int32_t floor, int32_t keys, int32_t crystals, int32_t coins) {
  char line[40];
  std::snprintf(line, sizeof line, "%4d%4d%4d%4d", floor, keys, crystals, coins);
  return line;
}

// Field `index` of `width` characters on line `line` of a good save replaced.
std::string withField(const std::string& good, size_t line, size_t index, size_t width, const std::string& field) {
  size_t start = 0;
  for (size_t i = 0; i < line; ++i) start = good.find('\n', start) + 1;
  std::string out = good;
  out.replace(start + index * width, width, field);
  return out;
}

TEST_F(SaveFile, ADamagedFileStartsANewGameWithOneMessageAndIsKeptAside) {
  fillGame(0);
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string good = readBytes(path_);
  ASSERT_EQ(withLine(good, 1, heroLine(12500, 100, -7500, 1000, 4, 80, 50)), good);
  auto hero = [&](int32_t x, int32_t y, int32_t z, int32_t opacity, int32_t level, int32_t hp, int32_t souls) {
    return withLine(good, 1, heroLine(x, y, z, opacity, level, hp, souls));
  };
  auto header = [&](int32_t floor, int32_t keys, int32_t crystals, int32_t coins) {
    return withLine(good, 0, headerLine(floor, keys, crystals, coins));
  };
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      // Cut short, anywhere.
      {"empty", ""},
      {"cut in the first line", good.substr(0, 7)},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"the last line cut", good.substr(0, good.size() - 5)},
      {"the last line missing", good.substr(0, good.size() - 67)},
      // Text after the last value.
      {"a line after the last", good + " 0\n"},
      {"an empty line after the last", good + "\n"},
      {"words after the last value", good.substr(0, good.size() - 1) + " the end\n"},
      {"a field too many on a line", withLine(good, 2, " 4 0 4 0")},
      // Garbage.
      {"letters for a number", withField(good, 0, 1, 4, "   a")},
      {"a number out of its field", withLine(good, 0, "3   1   2   0   ")},
      {"a stray carriage return", withField(good, 5, 1, 2, "\r0")},
      {"a nul byte", withField(good, 200, 3, 2, std::string(" \0", 2))},
      {"a tab for a space", withField(good, 0, 0, 4, "\t  3")},
      {"bytes of no text", std::string("\x89PNG\r\n\x1a\n", 8) + std::string(4000, '\xff')},
      // The header.
      {"floor 0", header(0, 1, 2, 0)},
      {"floor 51", header(51, 1, 2, 0)},
      {"keys held below 0", header(3, -1, 2, 0)},
      {"more keys than the game has", header(3, 999, 2, 0)},
      {"more crystals than the game has", header(3, 1, 999, 0)},
      {"more coins than the game has", header(3, 1, 2, 51)},
      // The hero's place: the outer ring, off the lines, in a wall, off the map.
      {"in the outer ring", hero(0, 100, -7500, 1000, 4, 80, 50)},
      {"east of the rooms", hero(40000, 100, -7500, 1000, 4, 80, 50)},
      {"far off the map", hero(209890, 100, -7500, 1000, 4, 80, 50)},
      {"north of the floor", hero(12500, 100, 2500, 1000, 4, 80, 50)},
      {"south of the rooms", hero(12500, 100, -25000, 1000, 4, 80, 50)},
      {"off the lines in a room", hero(12600, 100, -7600, 1000, 4, 80, 50)},
      // Floor 3, room (5, 3): a wall stands between it and room (4, 3) to the west.
      {"inside a wall", hero(11250, 100, -7500, 1000, 4, 80, 50)},
      // The hero's values.
      {"below the floor", hero(12500, -1, -7500, 1000, 4, 80, 50)},
      {"above the lift", hero(12500, 4351, -7500, 1000, 4, 80, 50)},
      {"opacity above 1000", hero(12500, 100, -7500, 1001, 4, 80, 50)},
      {"level 0", hero(12500, 100, -7500, 1000, 0, 80, 50)},
      {"hit points above 100", hero(12500, 100, -7500, 1000, 4, 101, 50)},
      {"hit points below 0", hero(12500, 100, -7500, 1000, 4, -1, 50)},
      {"soul points above 100", hero(12500, 100, -7500, 1000, 4, 80, 101)},
      {"soul points below 0", hero(12500, 100, -7500, 1000, 4, 80, -1)},
      // The tables, each at one of its lines.
      {"a crystal half-way down", withField(good, 3, 0, 2, " 2")},
      {"a door state 4", withField(good, 60, 9, 2, " 4")},
      {"a door state below 0", withField(good, 60, 9, 2, "-1")},
      {"a key mark 2", withField(good, 110, 2, 2, " 2")},
      {"a coin mark 2", withField(good, 158, 50, 2, " 2")},
      {"an automap mark 6", withField(good, 1230, 32, 2, " 6")},
      {"a two-digit table value", withField(good, 700, 5, 2, "12")},
  };
  int damaged = 0;
  for (const Case& c : cases) {
    ASSERT_NE(c.text, good) << c.what;
    writeBytes(path_, c.text);
    fillGame(3);
    currentFloor = 9;
    const Saved before = Saved::now();
    testing::internal::CaptureStderr();
    EXPECT_EQ(readSaveFile(path_), 0) << c.what;
    const std::string said = testing::internal::GetCapturedStderr();
    expectSame(before, Saved::now(), c.what);
    // One message, naming where the damaged save was kept; each kept under its own name.
    ++damaged;
    const std::string kept = path_ + ".damaged" + (damaged == 1 ? "" : "." + std::to_string(damaged));
    EXPECT_NE(said.find("is damaged"), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find(kept), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said;
    EXPECT_FALSE(fs::exists(path_)) << c.what;
    EXPECT_EQ(readBytes(kept), c.text) << c.what;
  }
  EXPECT_EQ(besideTheSave().size(), std::size(cases));

  // The next save goes in as a new one and reads back.
  fillGame(1);
  ASSERT_TRUE(writeSaveFile(3, path_));
  EXPECT_EQ(readSaveFile(path_), 1);
}

TEST_F(SaveFile, ASaveThatCannotBeReadIsLeftAloneAndNeverSavedOver) {
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    std::string says;
  } cases[] = {
      {"a link to nothing", [](const std::string& p) { fs::create_symlink("gone.txt", p); }, "No such file"},
      {"a link loop", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); }, "Too many"},
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, "not a regular file"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "not a regular file"},
      {"no read permission",
       [](const std::string& p) {
         writeBytes(p, "a save of another program\n");
         fs::permissions(p, fs::perms::owner_write);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    fs::remove_all(path_);
    c.make(path_);
    if (std::string(c.what) == "no read permission" && ::access(path_.c_str(), R_OK) == 0) {
      std::printf("(no permission case left out: this user reads every file)\n");
      continue;
    }
    const auto type = fs::symlink_status(path_).type();
    fillGame(3);
    const Saved before = Saved::now();
    testing::internal::CaptureStderr();
    EXPECT_EQ(readSaveFile(path_), 0) << c.what;  // returns at once, a FIFO too
    std::string said = testing::internal::GetCapturedStderr();
    expectSame(before, Saved::now(), c.what);
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said;

    // Saving then leaves it as it is, says so once, and makes nothing beside it.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeSaveFile(3, path_)) << c.what;
    said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("will not replace it"), std::string::npos) << c.what << ": " << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.what << ": " << said;
    EXPECT_EQ(fs::symlink_status(path_).type(), type) << c.what;
    EXPECT_TRUE(besideTheSave().empty()) << c.what;
    EXPECT_FALSE(fs::exists(dir_ / "gone.txt")) << c.what;
  }
}

TEST_F(SaveFile, TheNewSaveIsNeverWrittenThroughALink) {
  // A link where the new save is made would send it into another file.
  const std::string victim = (dir_ / "victim.txt").string();
  writeBytes(victim, "not a save\n");
  fs::create_symlink("victim.txt", path_ + ".new");
  ASSERT_TRUE(writeSaveFile(3, path_));
  EXPECT_EQ(readBytes(victim), "not a save\n");
  EXPECT_EQ(fs::symlink_status(path_).type(), fs::file_type::regular);
  EXPECT_FALSE(fs::exists(fs::symlink_status(path_ + ".new")));
  EXPECT_EQ(readSaveFile(path_), 1);
}

TEST_F(SaveFile, ASaveKeptElsewhereThroughALinkStaysThere) {
  fs::create_directory(dir_ / "elsewhere");
  const std::string real = (dir_ / "elsewhere" / "mine.txt").string();
  ASSERT_TRUE(writeSaveFile(3, real));
  fs::create_symlink("elsewhere/mine.txt", path_);
  fillGame(1);
  ASSERT_TRUE(writeSaveFile(3, path_));
  EXPECT_EQ(fs::symlink_status(path_).type(), fs::file_type::symlink);
  const Saved saved = Saved::now();
  fillGame(4);
  ASSERT_EQ(readSaveFile(real), 1);
  Saved got = Saved::now();
  std::copy(std::begin(saved.stairs), std::end(saved.stairs), got.stairs);
  expectSame(saved, got, "through the link");
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldSaveAndSaysSoOnce) {
  // The new save cannot be made where a folder stands; the first save has nothing to keep.
  fs::create_directory(path_ + ".new");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeSaveFile(3, path_));
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
  EXPECT_EQ(said.find("previous save"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_FALSE(fs::exists(path_));

  fs::remove(path_ + ".new");
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string old = readBytes(path_);
  fs::create_directory(path_ + ".new");
  fillGame(2);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeSaveFile(3, path_));
  said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the previous save is unchanged"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_EQ(readBytes(path_), old);
}

TEST_F(SaveFile, AGameTheReaderWouldRefuseIsNotSavedOverTheOldSave) {
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string old = readBytes(path_);
  player.posX = 11250;  // inside floor 3's wall: never a place the hero stands
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeSaveFile(3, path_));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("cannot stand"), std::string::npos) << said;
  EXPECT_NE(said.find("the previous save is unchanged"), std::string::npos) << said;
  EXPECT_EQ(readBytes(path_), old);
}

// A writer killed at any moment leaves the old save or the new one, whole: a child
// process saves a new game over an old one and is killed after a delay that runs from
// nothing to well past the time a save takes. Every kind of moment falls among the
// trials (before the new file, while it is written, synced, renamed, after); none may
// leave anything but one of the two saves, and the next save must go through.
TEST_F(SaveFile, AWriterKilledAtAnyMomentLeavesTheOldSaveOrTheNewWhole) {
  fillGame(0);
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string oldSave = readBytes(path_);
  fillGame(1);
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string newSave = readBytes(path_);
  ASSERT_NE(oldSave, newSave);

  // How long a save takes here, to spread the kills over it.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) writeSaveFile(3, path_);
  const auto each = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 5;
  const int64_t span = std::max<int64_t>(3 * each.count(), 200);

  std::mt19937 random(15);
  int olds = 0, news = 0;
  constexpr int Trials = 300;
  for (int trial = 0; trial < Trials; ++trial) {
    writeBytes(path_, oldSave);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      fillGame(1);
      char go = 1;
      if (::write(ready[1], &go, 1) != 1) ::_exit(2);
      writeSaveFile(3, path_);
      ::_exit(0);
    }
    ::close(ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % span));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    const std::string left = readBytes(path_);
    ASSERT_TRUE(left == oldSave || left == newSave) << "trial " << trial << ": " << left.size() << " bytes";
    (left == oldSave ? olds : news) += 1;
  }
  std::printf("%d kills left the old save, %d the new one\n", olds, news);

  // Whatever a kill left beside it, the next save goes through and reads back.
  fillGame(2);
  ASSERT_TRUE(writeSaveFile(3, path_));
  fillGame(4);
  EXPECT_EQ(readSaveFile(path_), 1);
  EXPECT_EQ(player.level, 6);
}

}  // namespace
