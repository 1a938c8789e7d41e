// tracecheck: keeps a headless trace as a golden trace, and compares a fresh one with it.
//   tracecheck keep TRACE GOLDEN      writes the golden form of a trace
//   tracecheck compare GOLDEN TRACE   exit 0 when every value of every step matches
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "trace_values.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream out;
  out << file.rdbuf();
  text = out.str();
  return true;
}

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

int keep(const std::string& tracePath, const std::string& goldenPath) {
  std::vector<TraceValues> steps;
  if (!readTrace(tracePath, steps)) return 2;
  std::ofstream out(goldenPath, std::ios::binary);
  out << compactTrace(steps);
  if (!out.flush()) {
    std::fprintf(stderr, "tracecheck: cannot write '%s'\n", goldenPath.c_str());
    return 2;
  }
  return 0;
}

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
  auto report = [&](const std::string& what) {
    if (++differences <= MostReported) std::fprintf(stderr, "%s\n", what.c_str());
  };
  if (expected.size() != actual.size())
    report("the run has " + std::to_string(actual.size()) + " steps, the golden trace " +
           std::to_string(expected.size()));
  for (size_t s = 0; s < expected.size() && s < actual.size(); ++s) {
    const TraceValues& want = expected[s];
    const TraceValues& got = actual[s];
    const std::string at = "line " + std::to_string(s + 1) + " (step " + std::to_string(got.front().second) + "): ";
    if (want.size() != got.size()) {
      report(at + std::to_string(got.size()) + " values, the golden trace has " + std::to_string(want.size()) +
             " (a field was added or removed: record the golden trace again)");
      continue;
    }
    for (size_t i = 0; i < want.size(); ++i) {
      if (want[i].first != got[i].first)
        report(at + "value " + std::to_string(i) + " is '" + got[i].first + "', the golden trace has '" + want[i].first + "'");
      else if (want[i].second != got[i].second)
        report(at + got[i].first + " is " + std::to_string(got[i].second) + ", expected " + std::to_string(want[i].second));
    }
  }
  if (differences > MostReported) std::fprintf(stderr, "... %d differences in all\n", differences);
  return differences == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 4 ? argv[1] : "";
  if (mode == "keep") return keep(argv[2], argv[3]);
  if (mode == "compare") return compare(argv[2], argv[3]);
  std::fprintf(stderr, "usage: tracecheck keep TRACE GOLDEN | tracecheck compare GOLDEN TRACE\n");
  return 2;
}
