// Trace lines: scalar fields, then each table as an array of slot objects or one object.
#include "app/trace.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

// Gives writeTraceLine two scalar fields and three tables and compares the whole line as text. The
// values sit at namespace scope so that the slot getters can read them without capturing anything.
int64_t slotValues[3] = {7, -2, 40};

TEST(TraceLine, FieldsThenTablesAsArraysOrSingleObjects) {
  const TraceField fields[] = {{"hp", [] { return int64_t{100}; }}, {"posZ", [] { return int64_t{-2500}; }}};
  const TraceSlotField slotFields[] = {{"state", [](int i) { return slotValues[i]; }},
                                       {"twice", [](int i) { return 2 * slotValues[i]; }}};
  const TraceTable tables[] = {{"slots", 3, slotFields}, {"one", 1, slotFields, true}, {"none", 0, slotFields}};

  char* text = nullptr;
  size_t size = 0;
  // The memory stream sets text and size for good only once it is closed, so fclose comes before
  // the string is built. The buffer is then the caller's to free.
  std::FILE* file = open_memstream(&text, &size);
  ASSERT_NE(file, nullptr);
  writeTraceLine(file, 12, fields, tables);
  std::fclose(file);
  const std::string line(text, size);
  std::free(text);

  EXPECT_EQ(line,
            "{\"step\":12,\"hp\":100,\"posZ\":-2500,"
            "\"slots\":[{\"state\":7,\"twice\":14},{\"state\":-2,\"twice\":-4},{\"state\":40,\"twice\":80}],"
            "\"one\":{\"state\":7,\"twice\":14},\"none\":[]}\n");
}

}  // namespace
