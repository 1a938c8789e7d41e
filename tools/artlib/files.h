#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "artlib/pixels.h"

namespace art {

// Writes a whole file through a temporary beside it and a rename, so a build that
// is stopped half-way never leaves a truncated asset behind. False (and a message)
// on failure.
bool writeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);
std::optional<std::vector<uint8_t>> readFile(const std::string& path);

// Writes an RGB picture as a PNG.
bool writePng(const std::string& path, const Pixels& picture, std::string& error);

}  // namespace art
