/*
 * Writes each step as one JSON object on its own line. The writer owns its file: open closes an
 * earlier one first, and writeStep does nothing while no file is open.
 */
#include "app/trace.h"

#include <cinttypes>

TraceWriter::~TraceWriter() { close(); }

bool TraceWriter::open(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "w");
  return file_ != nullptr;
}

void TraceWriter::writeStep(uint64_t step) {
  if (file_ == nullptr) return;
  std::fprintf(file_, "{\"step\":%" PRIu64, step);
  for (const TraceField& field : traceFields()) std::fprintf(file_, ",\"%s\":%" PRId64, field.name, field.value());
  std::fputs("}\n", file_);
}

void TraceWriter::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}
