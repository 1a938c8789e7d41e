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

// One field of every slot of a table: its name and how to read it for a slot.
struct TraceSlotField {
  const char* name;
  int64_t (*value)(int slot);
};

// A table of slots written as one JSON array of objects in slot order, or, with
// `single` set, the one object of a table that has a single slot.
struct TraceTable {
  const char* name;
  int slots;
  std::span<const TraceSlotField> fields;
  bool single = false;
};

// Every field a trace line carries after "step", in order, then every table.
std::span<const TraceField> traceFields();
std::span<const TraceTable> traceTables();

// Writes one trace line: step, the fields, then the tables, and a newline.
void writeTraceLine(std::FILE* file, uint64_t step, std::span<const TraceField> fields,
                    std::span<const TraceTable> tables);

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
