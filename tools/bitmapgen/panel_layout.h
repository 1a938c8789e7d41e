#pragma once

// Where the status panel's parts lie in its 256 x 64 bitmaps. The panel is drawn at
// screen (30, 30) pixel for pixel, so these are the game's screen rectangles of the
// bars and the orb moved by (-30, -30).
namespace panel {

struct Rect {
  int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
};

// The health bar runs from screen x 94 to 279 and y 50 to 62.
inline constexpr Rect HealthTrack = {64, 20, 249, 32};
inline constexpr Rect HealthFrame = {61, 17, 252, 34};
// The soul bar runs from screen x 100 to 245 and y 66 to 71; its frame is the part
// of the picture the enemies' health bars show (u 0.2617 to 0.8477, v 0.5156 to
// 0.6875).
inline constexpr Rect SoulTrack = {70, 36, 215, 41};
inline constexpr Rect SoulFrame = {67, 33, 217, 44};
// The coins sit in a row from screen (100, 78), 16 pixels each.
inline constexpr Rect CoinGroove = {68, 47, 232, 63};
// The orb is drawn at screen (37, 28) to (97, 91).
inline constexpr float SocketX = 37.0f, SocketY = 31.5f, SocketRim = 30.0f, SocketHollow = 25.0f;

}  // namespace panel
