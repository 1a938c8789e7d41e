#pragma once

#include <cstdint>
#include <optional>
#include <span>

// The BMP file of a bitmap number as it is built into the program; nothing for a
// number the game has no bitmap of.
std::optional<std::span<const uint8_t>> embeddedBitmap(int number);
