#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

// One field of a trace line: its name and how to read its value now.
struct TraceField {
  const char* name;
  int64_t (*value)();
};

// Every field a trace line carries after "step", in order.
std::span<const TraceField> traceFields();

// Writes the trace of a headless run: one JSON object per state step, after the step.
class TraceWriter {
 public:
  ~TraceWriter();
  bool open(const std::string& path);
  void writeStep(uint64_t step);
  void close();

 private:
  std::FILE* file_ = nullptr;
};
