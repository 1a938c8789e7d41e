/*
 * Scales, copies and fills pictures while treating the key colour as transparency. The two scalers
 * build a new picture and leave their input alone, whereas blit and checkerKey write into the
 * picture they are given. They share no state and need no order of calls.
 */
#include "artlib/pixels_ops.h"

#include <algorithm>
#include <cmath>

namespace art {

Pixels magnify(const Pixels& in, int factor) {
  Pixels out(in.width * factor, in.height * factor);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const uint8_t* p = in.at(x / factor, y / factor);
      out.set(x, y, {p[0], p[1], p[2]});
    }
  return out;
}

Pixels resample(const Pixels& in, int width, int height) {
  Pixels out(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Pixel centres sit at half positions, hence the 0.5 on both sides. Shrinking a width of 4
      // to 2 puts output x 0 at 0.5 * 4 / 2 - 0.5 = 0.5, midway between texels 0 and 1.
      float sx = (x + 0.5f) * in.width / width - 0.5f, sy = (y + 0.5f) * in.height / height - 0.5f;
      int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      float fx = sx - x0, fy = sy - y0;
      float sum[3] = {0, 0, 0}, opaque = 0;
      for (int k = 0; k < 4; ++k) {
        int px = std::clamp(x0 + (k & 1), 0, in.width - 1), py = std::clamp(y0 + (k >> 1), 0, in.height - 1);
        float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
        if (in.isKey(px, py)) continue;
        const uint8_t* p = in.at(px, py);
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * w;
        opaque += w;
      }
      // The sum is not divided by opaque, so a partly keyed sample darkens towards black.
      if (opaque < 0.5f) {
        out.set(x, y, KeyColour);
        continue;
      }
      std::array<uint8_t, 3> c;
      for (int i = 0; i < 3; ++i) c[i] = static_cast<uint8_t>(std::lround(std::min(sum[i], 255.0f)));
      // Without this step a blend that rounds to the key would become transparent.
      if (c == KeyColour) c[0] = 254;
      out.set(x, y, c);
    }
  return out;
}

void blit(Pixels& dst, const Pixels& src, int x, int y, bool skipKey) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      int dx = x + sx, dy = y + sy;
      if (dx < 0 || dy < 0 || dx >= dst.width || dy >= dst.height) continue;
      if (skipKey && src.isKey(sx, sy)) continue;
      const uint8_t* p = src.at(sx, sy);
      dst.set(dx, dy, {p[0], p[1], p[2]});
    }
}

void checkerKey(Pixels& picture, int square) {
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x)
      if (picture.isKey(x, y)) {
        uint8_t v = ((x / square + y / square) % 2) ? 150 : 100;
        picture.set(x, y, {v, v, v});
      }
}

}  // namespace art
