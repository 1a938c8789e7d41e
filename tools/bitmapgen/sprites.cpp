// The light sprites of the effects (drawn additively, so black is empty) and the
// soft blob the shadows are made of.

#include <cmath>
#include <vector>

#include "artlib/canvas.h"
#include "artlib/noise.h"
#include "artlib/paint.h"
#include "artlib/rng.h"
#include "artwork.h"

using art::Rgb;

namespace {

constexpr float Centre = 32.0f;
constexpr float Pi = 3.14159265f;

// Every sprite fades to pure black before the edge of its square, so nothing shows
// at the borders of the quad.
float edgeFade(float r) { return 1.0f - art::smoothstep(26.0f, 31.0f, r); }

// Falls to 1/e, about 0.37, at x = width, so width is not a standard deviation: gauss(9, 9) is
// 0.37 and gauss(18, 9) about 0.02.
float gauss(float x, float width) { return std::exp(-(x * x) / (width * width)); }

// The light function receives offsets from the centre, not canvas positions. The edge fade
// multiplies its result, so a light function has to clamp its own sum first; otherwise an
// overbright value would stay saturated through part of the fade.
art::Pixels paintSprite(const art::Shader& light) {
  art::Canvas canvas(64, 64);
  art::shadeAll(canvas, [&](float x, float y) {
    float r = std::hypot(x - Centre, y - Centre);
    return light(x - Centre, y - Centre) * edgeFade(r);
  });
  return canvas.toPixels(false);
}

Rgb clampLight(Rgb c) { return {art::clamp01(c.r), art::clamp01(c.g), art::clamp01(c.b)}; }

// A narrow beam of light along a direction from the centre.
float ray(float dx, float dy, float angle, float width, float length) {
  // Rotates the offset into the beam's own axes. Points behind the centre get nothing, so a beam
  // is one-sided and a full cross takes four calls. At along = length the beam is 1.6 times as
  // wide and its middle is down to 0.37.
  float along = dx * std::cos(angle) + dy * std::sin(angle);
  float across = -dx * std::sin(angle) + dy * std::cos(angle);
  if (along < 0) return 0.0f;
  return gauss(across, width * (1.0f + along / length * 0.6f)) * std::exp(-along / length);
}

}  // namespace

art::Pixels paintRedFlare(const Fonts&) {
  return paintSprite([](float dx, float dy) {
    float r = std::hypot(dx, dy);
    Rgb c = Rgb{1, 1, 1} * gauss(r, 3.5f) + art::rgb8(255, 150, 70) * (0.85f * gauss(r, 9.0f)) +
            art::rgb8(230, 40, 16) * (0.55f * gauss(r, 18.0f));
    return clampLight(c);
  });
}

art::Pixels paintStarFlare(const Fonts&) {
  return paintSprite([](float dx, float dy) {
    float r = std::hypot(dx, dy);
    float beams = 0.0f;
    for (int k = 0; k < 4; ++k) beams += ray(dx, dy, k * Pi / 2, 1.3f, 11.0f);
    float diagonals = 0.0f;
    for (int k = 0; k < 4; ++k) diagonals += ray(dx, dy, Pi / 4 + k * Pi / 2, 0.9f, 6.0f);
    // The white part of the beams is held in by the gauss of width 9, so they turn red further
    // out, while the diagonals are red throughout.
    Rgb c = Rgb{1, 1, 0.92f} * (gauss(r, 3.0f) + 0.9f * beams * gauss(r, 9.0f)) +
            art::rgb8(255, 60, 30) * (0.9f * beams + 0.7f * diagonals + 0.5f * gauss(r, 10.0f));
    return clampLight(c);
  });
}

art::Pixels paintBurst(const Fonts&) {
  struct Spike {
    float angle, length, width;
  };
  std::vector<Spike> spikes;
  // The fixed seed gives the same spikes on each run. Angle, length and width are drawn in that
  // order for each spike, so adding or reordering draws changes the whole picture.
  art::Rng rng(137);
  const int count = 22;
  for (int k = 0; k < count; ++k)
    spikes.push_back({2 * Pi * (k + 0.35f * static_cast<float>(rng.symmetric())) / count,
                      static_cast<float>(rng.range(15, 29)), static_cast<float>(rng.range(1.6, 3.2))});
  return paintSprite([spikes](float dx, float dy) {
    float r = std::hypot(dx, dy);
    float theta = std::atan2(dy, dx);
    float spikesLight = 0.0f;
    for (const Spike& s : spikes) {
      // Wraps the difference into -Pi to Pi, so a spike near the seam of atan2 is not cut: theta
      // 3.1 against angle -3.1 gives about -0.08, not 6.2.
      float d = std::remainder(theta - s.angle, 2 * Pi);
      // Tapers to nothing at the spike's length: width 2 and length 20 leave 1 at r = 10. Skipping
      // the rest also keeps the base of the pow below positive, as a negative one would give NaN.
      float halfWidth = s.width * (1.0f - r / s.length);
      if (halfWidth <= 0) continue;
      // Angle times radius is the arc length in pixels, comparable with halfWidth; the 0.5 below
      // softens the edge over one pixel.
      float across = std::fabs(d) * r;
      spikesLight += art::clamp01(halfWidth - across + 0.5f) * std::pow(1.0f - r / s.length, 0.6f);
    }
    float core = gauss(r, 6.0f);
    // At the centre all 22 spikes overlap and each adds 1, so their sum is capped before it is
    // weighted.
    Rgb c = Rgb{1, 1, 1} * (std::min(spikesLight, 1.0f) * 0.95f + core) +
            art::rgb8(255, 230, 170) * (0.3f * gauss(r, 14.0f));
    return clampLight(c);
  });
}

art::Pixels paintRing(const Fonts&) {
  return paintSprite([](float dx, float dy) {
    float r = std::hypot(dx, dy);
    float band = gauss(r - 24.0f, 1.7f) + 0.35f * gauss(r - 24.0f, 4.5f) + 0.12f * gauss(r - 22.0f, 9.0f);
    return clampLight(Rgb{1, 1, 1} * band);
  });
}

art::Pixels paintSpikyRing(const Fonts&) {
  return paintSprite([](float dx, float dy) {
    float r = std::hypot(dx, dy);
    float theta = std::atan2(dy, dx);
    const int spikes = 16;
    float d = std::remainder(theta, 2 * Pi / spikes);
    // Numbers the nearest spike from -Pi and makes even ones long, odd ones short. The seam's two
    // sides give 0 and 16, both even, so they match; an odd spike count would break this.
    float length = (static_cast<int>(std::lround((theta + Pi) / (2 * Pi / spikes))) % 2 == 0) ? 9.0f : 5.5f;
    float out = r - 20.0f;
    float spike = 0.0f;
    // Spikes grow only outwards from the ring at radius 20, to 29 or 25.5, so the long tips reach
    // into the edge fade.
    if (out > 0 && out < length) {
      float halfWidth = 2.2f * (1.0f - out / length);
      spike = art::clamp01(halfWidth - std::fabs(d) * r + 0.5f);
    }
    float band = gauss(r - 20.0f, 1.5f) + 0.3f * gauss(r - 19.0f, 5.0f);
    return clampLight(Rgb{1, 1, 1} * (band + 0.9f * spike) + art::rgb8(200, 220, 255) * (0.15f * gauss(r, 14.0f)));
  });
}

art::Pixels paintSmoke(const Fonts&) {
  return paintSprite([](float dx, float dy) {
    float r = std::hypot(dx, dy);
    float u = (dx + Centre) / 64.0f, v = (dy + Centre) / 64.0f;
    // Wisps: noise whose lookup is bent by more noise, curling around the middle.
    float warpX = art::fbm(u, v, 3, 3, 341), warpY = art::fbm(u, v, 3, 3, 342);
    float wisps = art::fbm(u + 0.18f * warpX, v + 0.18f * warpY, 4, 4, 343);
    // A ragged puff: the noise eats into its edge and hollows its middle.
    float body = art::clamp01(1.0f - r / 26.0f + 0.3f * wisps);
    // Both factors lie between 0 and 1, so density does too and can serve directly as the mix
    // weight. Below, brightness is full from a density of about 0.77 and falls to black with it.
    float density = std::pow(body, 1.1f) * art::clamp01(0.6f + 1.2f * wisps);
    Rgb c = art::mix(art::rgb8(160, 156, 152), art::rgb8(250, 248, 246), density);
    return c * art::clamp01(density * 1.3f);
  });
}

art::Pixels paintShadowBlob(const Fonts&) {
  return paintSprite([](float dx, float dy) {
    float r = std::hypot(dx, dy);
    // Full strength out to radius 8, half at 18.5 and zero from 29; it never leaves 0 to 1, so no
    // clamp is needed.
    float k = 1.0f - art::smoothstep(8.0f, 29.0f, r);
    return Rgb{k, k, k};
  });
}
