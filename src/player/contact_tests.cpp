/*
 * Tests by integer distance whether a thing touches the hero or lies in the lane his blow reaches,
 * with inTestBox choosing between the two. z is compared by magnitude, so its sign has no effect.
 */
#include "player/contact_tests.h"

#include <cstdlib>

bool inContactBox(int32_t hx, int32_t hz, int32_t tx, int32_t tz) {
  return std::abs(tx - hx) <= 1000 && std::abs(std::abs(tz) - std::abs(hz)) <= 1000;
}

bool inStrikeBox(int32_t hx, int32_t hz, Facing facing, int32_t tx, int32_t tz) {
  const int32_t ahz = std::abs(hz);
  const int32_t atz = std::abs(tz);
  if (std::abs(tx - hx) > 2000 || std::abs(atz - ahz) > 2000) return false;
  switch (facing) {
    case Facing::Right: return hx < tx && tx < hx + 2000 && std::abs(atz - ahz) < 500;
    case Facing::Left: return hx - 2000 < tx && tx < hx && std::abs(atz - ahz) < 500;
    // Down means growing magnitude of z: from hz -2500, tz -4400 is struck, but -2500 and -4500
    // are not, as both ends are exclusive.
    case Facing::Down: return ahz < atz && atz < ahz + 2000 && std::abs(tx - hx) < 500;
    case Facing::Up: return ahz - 2000 < atz && atz < ahz && std::abs(tx - hx) < 500;
    default: return false;
  }
}

bool inTestBox(TestShape shape, int32_t hx, int32_t hz, Facing facing, int32_t tx, int32_t tz) {
  return shape == TestShape::Contact ? inContactBox(hx, hz, tx, tz) : inStrikeBox(hx, hz, facing, tx, tz);
}
