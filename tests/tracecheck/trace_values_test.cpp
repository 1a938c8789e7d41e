// Trace lines flattened into named values, and the kept form that stores only changes.
#include "trace_values.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

// EXPECT_TRUE rather than ASSERT_TRUE, which cannot be used in a function that returns a value: a
// line that fails to parse is reported and the test goes on with what was filled in.
TraceValues parsed(const std::string& line) {
  TraceValues values;
  std::string error;
  EXPECT_TRUE(parseTraceLine(line, values, error)) << line << ": " << error;
  return values;
}

TEST(TraceValues, NestedTablesBecomeDottedNamesInLineOrder) {
  // Array elements are numbered from 0, and the empty array none adds no entry at all.
  EXPECT_EQ(
      parsed(
          R"({"step":3,"hp":-7,"enemies":[{"hp":40,"posX":2500},{"hp":0,"posX":-1}],"coin":{"present":1},"none":[]})"),
      (TraceValues{{"step", 3},
                   {"hp", -7},
                   {"enemies.0.hp", 40},
                   {"enemies.0.posX", 2500},
                   {"enemies.1.hp", 0},
                   {"enemies.1.posX", -1},
                   {"coin.present", 1}}));
}

TEST(TraceValues, AnythingButWholeNumbersInObjectsAndArraysIsRefused) {
  // In turn: a fraction, a string, a missing brace, text after the object, an array at the top and
  // an empty line.
  for (const char* line : {R"({"step":1.5})", R"({"step":"x"})", R"({"step":1)", R"({"step":1} tail)", "[1,2]", ""}) {
    TraceValues values;
    std::string error;
    EXPECT_FALSE(parseTraceLine(line, values, error)) << line;
    EXPECT_FALSE(error.empty());
  }
}

TEST(TraceValues, TheKeptFormHoldsOnlyChangesAndExpandsBackWhole) {
  const std::vector<TraceValues> steps = {parsed(R"({"step":0,"posX":2500,"e":[{"hp":9}]})"),
                                          parsed(R"({"step":1,"posX":2500,"e":[{"hp":9}]})"),
                                          parsed(R"({"step":2,"posX":2550,"e":[{"hp":8}]})")};
  const std::string kept = compactTrace(steps);
  // Step 1 repeats posX and e.0.hp, so its line shrinks to step=1; step 2 writes both again
  // because 2500 became 2550 and 9 became 8.
  EXPECT_EQ(kept, "step=0 posX=2500 e.0.hp=9\nstep=1\nstep=2 posX=2550 e.0.hp=8\n");

  std::vector<TraceValues> back;
  std::string error;
  ASSERT_TRUE(expandTrace(kept, back, error)) << error;
  EXPECT_EQ(back, steps);
}

TEST(TraceValues, ADamagedKeptFormNamesItsLine) {
  // In turn: a name the first line did not have, a value that is no number, a name without a
  // value, and a first line without step.
  const char* damaged[] = {"step=0 a=1\nstep=1 b=2\n", "step=0 a=1\nstep=1 a=x\n", "step=0 a=1\nstep=1 a\n", "a=1\n"};
  for (const char* text : damaged) {
    std::vector<TraceValues> steps;
    std::string error;
    EXPECT_FALSE(expandTrace(text, steps, error)) << text;
    EXPECT_NE(error.find("line"), std::string::npos) << error;
  }
}

}  // namespace
