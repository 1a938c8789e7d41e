// The headless trace: one JSON line of game values after every state step.
#include "app/trace.h"

#include <cinttypes>

namespace {

// The comma goes before every field but the first, so none is left at the end.
void writeObject(std::FILE* file, std::span<const TraceSlotField> fields, int slot) {
  std::fputc('{', file);
  for (size_t i = 0; i < fields.size(); ++i)
    std::fprintf(file, "%s\"%s\":%" PRId64, i == 0 ? "" : ",", fields[i].name, fields[i].value(slot));
  std::fputc('}', file);
}

}  // namespace

// A line looks like {"step":5,"a":1,"t":[{"x":0},{"x":2}]}. Names are written as they are, so they
// must hold nothing JSON would need escaped.
void writeTraceLine(std::FILE* file, uint64_t step, std::span<const TraceField> fields,
                    std::span<const TraceTable> tables) {
  std::fprintf(file, "{\"step\":%" PRIu64, step);
  for (const TraceField& field : fields) std::fprintf(file, ",\"%s\":%" PRId64, field.name, field.value());
  for (const TraceTable& table : tables) {
    std::fprintf(file, ",\"%s\":", table.name);
    if (table.single) {
      writeObject(file, table.fields, 0);
      continue;
    }
    std::fputc('[', file);
    // A table with no slots gives an empty array.
    for (int slot = 0; slot < table.slots; ++slot) {
      if (slot > 0) std::fputc(',', file);
      writeObject(file, table.fields, slot);
    }
    std::fputc(']', file);
  }
  std::fputs("}\n", file);
}

TraceWriter::~TraceWriter() { close(); }

// Closes an earlier trace first, and "w" empties an existing file. After a failure file_ is null
// and writeStep does nothing.
bool TraceWriter::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void TraceWriter::writeStep(uint64_t step) {
  if (file_ != nullptr) writeTraceLine(file_, step, traceFields(), traceTables());
}

void TraceWriter::close() {
  if (file_ != nullptr) std::fclose(file_);
  // Cleared so that a second close, such as the destructor's, does nothing.
  file_ = nullptr;
}
