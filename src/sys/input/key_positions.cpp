// The keyboard places as the game reads them, after the player's key bindings.
#include "sys/input/key_positions.h"

#include <cstddef>

namespace sys {
namespace {

KeyPositions& current() {
  static KeyPositions positions = unboundKeyPositions();
  return positions;
}

}  // namespace

KeyPositions unboundKeyPositions() {
  KeyPositions positions{};
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = static_cast<uint8_t>(i);
  return positions;
}

void bindKeyPositions(const KeyPositions& positions) { current() = positions; }

uint8_t boundPosition(uint8_t place) { return current()[place]; }

}  // namespace sys
