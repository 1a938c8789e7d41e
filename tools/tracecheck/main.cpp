// tracecheck: keeps a headless trace as a golden trace, and compares a fresh one with it.
//   tracecheck keep TRACE GOLDEN      writes the golden form of a trace
//   tracecheck compare GOLDEN TRACE   exit 0 when every value of every step matches
//   tracecheck same GOLDEN_A STEP_A GOLDEN_B STEP_B [EXCEPT...]
//                                     exit 0 when step STEP_A of one golden trace holds
//                                     the values of step STEP_B of another, but for the
//                                     step itself and names starting with an EXCEPT
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "trace_values.h"

namespace {

// Binary mode keeps the bytes as they are, carriage returns included. An empty file succeeds with
// empty text; one that cannot be opened leaves text alone.
bool readFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream out;
  out << file.rdbuf();
  text = out.str();
  return true;
}

// One bad line fails the whole trace, and a blank line is a bad one. The steps read before it stay
// in the vector, so callers must drop it on false. An empty file gives no steps and succeeds.
bool readTrace(const std::string& path, std::vector<TraceValues>& steps) {
  std::string text;
  if (!readFile(path, text)) {
    std::fprintf(stderr, "tracecheck: cannot read '%s'\n", path.c_str());
    return false;
  }
  std::istringstream lines(text);
  std::string line, error;
  for (int number = 1; std::getline(lines, line); ++number) {
    TraceValues step;
    if (!parseTraceLine(line, step, error)) {
      std::fprintf(stderr, "tracecheck: %s line %d: %s\n", path.c_str(), number, error.c_str());
      return false;
    }
    steps.push_back(std::move(step));
  }
  return true;
}

// The trace is read to its end before the golden file is opened, because opening empties it: a bad
// trace leaves the old golden trace untouched.
int keep(const std::string& tracePath, const std::string& goldenPath) {
  std::vector<TraceValues> steps;
  if (!readTrace(tracePath, steps)) return 2;
  std::ofstream out(goldenPath, std::ios::binary);
  out << compactTrace(steps);
  // Flushing brings out write errors that buffering would hide until the destructor. A file that
  // could not be opened ends up here too, as the stream has already failed.
  if (!out.flush()) {
    std::fprintf(stderr, "tracecheck: cannot write '%s'\n", goldenPath.c_str());
    return 2;
  }
  return 0;
}

// Returns 0 for a match, 1 for differences and 2 when either file cannot be read or parsed. The
// golden trace is expanded to full steps first, so both sides hold every value and can be compared
// position by position.
int compare(const std::string& goldenPath, const std::string& tracePath) {
  std::string text, error;
  std::vector<TraceValues> expected, actual;
  if (!readFile(goldenPath, text)) {
    std::fprintf(stderr, "tracecheck: cannot read '%s'\n", goldenPath.c_str());
    return 2;
  }
  if (!expandTrace(text, expected, error)) {
    std::fprintf(stderr, "tracecheck: %s: %s\n", goldenPath.c_str(), error.c_str());
    return 2;
  }
  if (!readTrace(tracePath, actual)) return 2;

  constexpr int MostReported = 20;
  int differences = 0;
  // Counts every difference but prints only the first 20; the total follows at the end if there
  // were more.
  auto report = [&](const std::string& what) {
    if (++differences <= MostReported) std::fprintf(stderr, "%s\n", what.c_str());
  };
  if (expected.size() != actual.size())
    report("the run has " + std::to_string(actual.size()) + " steps, the golden trace " +
           std::to_string(expected.size()));
  // Steps pair up by position, not by step number, and those beyond the shorter trace are covered
  // by the one report above.
  for (size_t s = 0; s < expected.size() && s < actual.size(); ++s) {
    const TraceValues& want = expected[s];
    const TraceValues& got = actual[s];
    // front() is valid because both parsers refuse a step that does not begin with its step value.
    const std::string at = "line " + std::to_string(s + 1) + " (step " + std::to_string(got.front().second) + "): ";
    if (want.size() != got.size()) {
      report(at + std::to_string(got.size()) + " values, the golden trace has " + std::to_string(want.size()) +
             " (a field was added or removed: record the golden trace again)");
      // With a field more or less, the positions after it no longer line up, and nearly every
      // later value would be reported.
      continue;
    }
    for (size_t i = 0; i < want.size(); ++i) {
      // The order of the names counts as well. Where the names differ, the values are not
      // compared.
      if (want[i].first != got[i].first)
        report(at + "value " + std::to_string(i) + " is '" + got[i].first + "', the golden trace has '" +
               want[i].first + "'");
      else if (want[i].second != got[i].second)
        report(at + got[i].first + " is " + std::to_string(got[i].second) + ", expected " +
               std::to_string(want[i].second));
    }
  }
  if (differences > MostReported) std::fprintf(stderr, "... %d differences in all\n", differences);
  return differences == 0 ? 0 : 1;
}

bool readGolden(const std::string& path, std::vector<TraceValues>& steps) {
  std::string text, error;
  if (!readFile(path, text)) {
    std::fprintf(stderr, "tracecheck: cannot read '%s'\n", path.c_str());
    return false;
  }
  if (!expandTrace(text, steps, error)) {
    std::fprintf(stderr, "tracecheck: %s: %s\n", path.c_str(), error.c_str());
    return false;
  }
  return true;
}

// Finds the first entry with that step number, or null. The pointer leads into the caller's
// vector, which must not change while it is used.
const TraceValues* stepOf(const std::vector<TraceValues>& steps, int64_t step) {
  for (const TraceValues& values : steps)
    if (!values.empty() && values.front().second == step) return &values;
  return nullptr;
}

// Returns 1 as soon as the two steps differ in shape, but lists every differing value before
// returning 1 for those. A missing step or unreadable file gives 2.
int same(const std::string& pathA, const std::string& stepA, const std::string& pathB, const std::string& stepB,
         const std::vector<std::string>& except) {
  std::vector<TraceValues> a, b;
  if (!readGolden(pathA, a) || !readGolden(pathB, b)) return 2;
  const TraceValues* want = stepOf(a, std::strtoll(stepA.c_str(), nullptr, 10));
  const TraceValues* got = stepOf(b, std::strtoll(stepB.c_str(), nullptr, 10));
  if (want == nullptr || got == nullptr) {
    std::fprintf(stderr, "tracecheck: step %s of '%s' or step %s of '%s' is not there\n", stepA.c_str(), pathA.c_str(),
                 stepB.c_str(), pathB.c_str());
    return 2;
  }
  // Tests the start of the name as plain text, not whole dotted parts: the prefix "a.1" excepts
  // "a.1.x" and also "a.10".
  auto excepted = [&](const std::string& name) {
    for (const std::string& prefix : except)
      if (name.rfind(prefix, 0) == 0) return true;
    return false;
  };
  int differences = 0;
  if (want->size() != got->size()) {
    std::fprintf(stderr, "the two steps have %zu and %zu values\n", want->size(), got->size());
    return 1;
  }
  // Value 0 is the step number itself, which is expected to differ. The equal sizes checked above
  // make i valid in both.
  for (size_t i = 1; i < want->size(); ++i) {
    const auto& [name, value] = (*want)[i];
    // Names must agree even where an exception covers the value.
    if ((*got)[i].first != name) {
      std::fprintf(stderr, "value %zu is '%s' in one and '%s' in the other\n", i, name.c_str(),
                   (*got)[i].first.c_str());
      return 1;
    }
    if (excepted(name) || (*got)[i].second == value) continue;
    ++differences;
    std::fprintf(stderr, "%s is %lld at step %s and %lld at step %s\n", name.c_str(), static_cast<long long>(value),
                 stepA.c_str(), static_cast<long long>((*got)[i].second), stepB.c_str());
  }
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc >= 2 ? argv[1] : "";
  if (mode == "keep" && argc == 4) return keep(argv[2], argv[3]);
  if (mode == "compare" && argc == 4) return compare(argv[2], argv[3]);
  // The braces build the exceptions from the arguments after the sixth, an empty list when argc is
  // 6.
  if (mode == "same" && argc >= 6) return same(argv[2], argv[3], argv[4], argv[5], {argv + 6, argv + argc});
  std::fprintf(stderr,
               "usage: tracecheck keep TRACE GOLDEN | tracecheck compare GOLDEN TRACE |\n"
               "       tracecheck same GOLDEN_A STEP_A GOLDEN_B STEP_B [EXCEPT...]\n");
  return 2;
}
