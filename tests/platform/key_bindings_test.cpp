// The key-binding file: which keyboard places the game keys are read from.
#include "platform/key_bindings.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"
#include "sys/input/dik_codes.h"

namespace dik = sys::dik;

namespace {

// The result is indexed by the place on the keyboard and holds the game key read there, 0 for
// none. The name is the one that problem messages begin with.
sys::KeyPositions positionsOf(const std::string& text, std::vector<std::string>& problems) {
  return keyPositionsFrom(text, "keys.txt", problems);
}

TEST(KeyBindings, TheDefaultFileLeavesEveryKeyWhereItIs) {
  std::vector<std::string> problems;
  EXPECT_EQ(positionsOf(defaultKeyBindings(), problems), sys::unboundKeyPositions());
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(positionsOf("", problems), sys::unboundKeyPositions()) << "an empty file is the defaults";
  EXPECT_NE(defaultKeyBindings().find("strike Z"), std::string::npos);
}

TEST(KeyBindings, KeysMovedToOtherPlacesAndTheirOldPlacesFreed) {
  std::vector<std::string> problems;
  // Covers a comment after the binding, two places for one game key (up on W and Up) and key names
  // in lower case.
  sys::KeyPositions p = positionsOf("strike J   # my strike\nguard Z\nup W Up\nrun lshift rshift\n", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  EXPECT_EQ(p[dik::J], dik::Z);
  EXPECT_EQ(p[dik::Z], dik::X) << "Z now guards";
  // Naming a key for guard gives up its own place, and no other line claims X.
  EXPECT_EQ(p[dik::X], 0) << "X was the guard's own key and is bound to nothing";
  EXPECT_EQ(p[dik::W], dik::Up);
  EXPECT_EQ(p[dik::Up], dik::Up);
  EXPECT_EQ(p[dik::RShift], dik::LShift);
  EXPECT_EQ(p[dik::Space], dik::Space) << "unnamed game keys keep their own";
  EXPECT_EQ(p[dik::F12], dik::F12) << "other keys are themselves";
}

TEST(KeyBindings, EachBadLineIsNamedOnceAndItsGameKeyKeepsItsOwnKey) {
  struct Case {
    const char* line;
    const char* said;
  };
  const Case cases[] = {
      {"jump Space", "'jump' is no game key"},
      {"strike Banana", "'Banana' names no key; strike keeps its own key"},
      {"strike", "no key is given; strike keeps its own key"},
      {"strike X", "'X' is already the key of guard; strike keeps its own key"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems;
    sys::KeyPositions p = positionsOf(std::string("guard X\n") + c.line + "\n", problems);
    ASSERT_EQ(problems.size(), 1u) << c.line;
    EXPECT_NE(problems[0].find(std::string("keys.txt line 2: ") + c.said), std::string::npos)
        << c.line << " gave " << problems[0];
    EXPECT_EQ(p[dik::Z], dik::Z) << c.line;
    EXPECT_EQ(p[dik::X], dik::X) << c.line;
  }
}

TEST(KeyBindings, AGameKeyWhoseOwnKeyWasTakenHasNoneAndSaysSo) {
  std::vector<std::string> problems;
  // Unlike the clash above, no line binds guard here, so X is free for strike to take. Guard is
  // then left without a place, and that is reported instead of being refused.
  sys::KeyPositions p = positionsOf("strike X\n", problems);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("guard has no key (its own, X, went to strike)"), std::string::npos) << problems[0];
  EXPECT_EQ(p[dik::X], dik::Z);
  // Looks through all 256 places, since guard must not turn up on some other key either.
  for (int place = 0; place < 256; ++place) EXPECT_NE(p[place], dik::X) << place;
}

TEST(KeyBindings, TheFileIsWrittenWithTheDefaultsTheFirstTime) {
  fixtures::ScratchDirectory scratch;
  // Standard error is captured because problems with the file are printed there; writing the
  // defaults must print nothing.
  testing::internal::CaptureStderr();
  loadKeyBindings("keys.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  std::ifstream file("keys.txt");
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), defaultKeyBindings());
  EXPECT_EQ(sys::boundPosition(dik::Z), dik::Z);

  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // file is loaded again.
  std::ofstream("keys.txt") << "strike K\nbogus\n";
  testing::internal::CaptureStderr();
  loadKeyBindings("keys.txt");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Morvane2: keys.txt line 2: 'bogus' is no game key (up down left right run strike guard act map quit); the "
            "line is left out\n");
  // The good first line takes effect although the second is left out, and Z, the old place of
  // strike, is freed.
  EXPECT_EQ(sys::boundPosition(dik::K), dik::Z);
  EXPECT_EQ(sys::boundPosition(dik::Z), 0);
  // The bindings are shared by the whole process, so they are put back for the tests that run
  // after this one.
  sys::bindKeyPositions(sys::unboundKeyPositions());
}

}  // namespace
