/*
 * Gives the dungeon tests the shipped floors, along with helpers that read a whole file and turn
 * violations into text. The floor file is parsed on the first request and shared, read-only, by
 * later callers in the same process.
 */
#pragma once

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/floor_data.h"
#include "dungeon/floor_text.h"
#include "dungeon/floor_violation.h"

// The floor file the game is built from, read once.
inline const FloorData& shippedFloors() {
  // A static local is initialised once, so load errors are reported as failures of whichever test
  // asks first.
  static const std::unique_ptr<FloorData> data = [] {
    std::vector<FloorTextError> errors;
    auto d = loadFloorFile(MORVANE2_SOURCE_DIR "/data/floors.txt", errors);
    for (const auto& e : errors) ADD_FAILURE() << "data/floors.txt:" << e.line << ": " << e.message;
    // A failed load still yields a FloorData object, so the reference returned below is never to
    // null.
    return d ? std::move(d) : std::make_unique<FloorData>();
  }();
  return *data;
}

inline std::string readText(const std::string& path) {
  // Binary mode keeps line endings as they are in the file. A file that can't be opened reads as
  // an empty string.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every violation, one a line, for failure messages.
inline std::string listed(const std::vector<FloorViolation>& violations) {
  std::string text;
  for (const auto& v : violations) text += "  " + describe(v) + "\n";
  return text;
}
