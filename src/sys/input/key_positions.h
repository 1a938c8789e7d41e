#pragma once

#include <array>
#include <cstdint>

namespace sys {

// What each keyboard place stands for: the place the game reads when that key is down
// (its own for most keys; another one for a key bound to a game key; 0 for nothing).
// Both the polled keyboard and the key messages read keys through it, so a binding and
// any keyboard layout act the same on both.
using KeyPositions = std::array<uint8_t, 256>;

// Every key standing for itself.
KeyPositions unboundKeyPositions();

// Sets the table every later read goes through (until then, every key stands for itself).
void bindKeyPositions(const KeyPositions& positions);

// The place the key at `place` stands for.
uint8_t boundPosition(uint8_t place);

}  // namespace sys
