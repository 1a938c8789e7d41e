// The picture the title camera turns to when a new game begins: the archway at the
// top of the stairs down into the dungeon, between two torches.

#include <algorithm>
#include <cmath>

#include "artlib/canvas.h"
#include "artlib/noise.h"
#include "artlib/paint.h"
#include "artlib/rng.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"
#include "styles.h"

using art::Rgb;

namespace {

// The surfaces divide pixel positions by this before asking for noise. The canvas and the corner
// loop spell out the same 512, so they must change with it.
constexpr float Size = 512.0f;
// ArchSpring is the height where the half circle meets the straight sides, and ArchFoot is where
// wall gives way to floor. Between the outer and inner half widths the stone ring is 96 - 74 = 22
// pixels thick.
constexpr float ArchX = 256.0f, ArchSpring = 214.0f, ArchOuter = 96.0f, ArchInner = 74.0f, ArchFoot = 430.0f;
constexpr art::Vec2 Torches[] = {{104.0f, 250.0f}, {408.0f, 250.0f}};

// How much torchlight reaches a point.
float torchLight(float x, float y) {
  // A faint base light keeps far stones visible. Each torch then adds up to 1.1, halved 110 pixels
  // to its side, and the sum can pass 1: at a torch it is about 1.33.
  float light = 0.10f;
  for (art::Vec2 t : Torches) {
    float d = std::hypot(x - t.x, (y - t.y) * 1.2f);
    light += 1.1f / (1.0f + (d / 110.0f) * (d / 110.0f));
  }
  return light;
}

// The box covers the lower half of the circle, which gives a round top on straight sides. That
// holds while bottom lies at least halfWidth below ArchSpring.
art::Sdf archShape(float halfWidth, float bottom) {
  return art::unite(art::circle(ArchX, ArchSpring, halfWidth),
                    art::box(ArchX, (ArchSpring + bottom) * 0.5f, halfWidth, (bottom - ArchSpring) * 0.5f));
}

Rgb wallAt(float x, float y) {
  int course = static_cast<int>(y / 32);
  // Odd courses move by half a stone, and 7 more pixels per course keep the joints from lining up
  // two courses apart. At (100, 70) the course is 2 and shifted is 114: stone 1, 42 pixels in.
  float shifted = x + (course % 2) * 36 + course * 7;
  float inX = std::fmod(shifted, 72.0f), inY = std::fmod(y, 32.0f);
  uint32_t id = art::hash32(static_cast<uint32_t>(course), static_cast<uint32_t>(shifted / 72));
  float grain = art::fbm(x / Size, y / Size, 16, 4, 1531);
  Rgb stone = art::mix(look::StoneDark, look::Stone, 0.45f + 0.25f * art::hashUnit(id) + 0.25f * grain);
  float edge = std::min({inX, 72 - inX, inY, 32 - inY});
  if (edge < 1.6f)
    stone = look::Mortar;
  else if (inY < 4)
    stone = stone * 1.15f;
  else if (32 - inY < 4)
    stone = stone * 0.8f;
  return stone * torchLight(x, y) * Rgb{1.0f, 0.86f, 0.7f};
}

Rgb stairsAt(float x, float y) {
  // Step noses converge on a point below the middle of the arch, each further one
  // darker; between them the treads fall into shadow.
  const float vanishY = 300.0f, nearY = ArchFoot;
  // Dividing by the distance below vanishY bunches equal steps towards it: y = 430 gives depth 0,
  // y = 365 gives 1. The floor of 1 under the divisor prevents a division by zero.
  float depth = (nearY - vanishY) / std::max(y - vanishY, 1.0f) - 1.0f;  // 0 at the nearest step
  float steps = depth / 0.42f;
  float frac = steps - std::floor(steps);
  float halfWidth = ArchInner / (1.0f + depth * 0.55f);
  if (y < vanishY + 4 || std::fabs(x - ArchX) > halfWidth) return art::rgb8(6, 5, 5);
  float fall = std::exp(-depth * 0.55f);
  // frac grows with distance from a nose, so a tread is darkest just behind its nose and brightens
  // towards the next one.
  Rgb tread = art::rgb8(70, 58, 48) * (0.35f + 0.65f * frac);
  if (frac < 0.12f) tread = art::rgb8(150, 120, 90);
  // The light is taken at the foot for all steps, so it varies only from side to side; the
  // darkening with depth comes from fall.
  return tread * fall * (0.6f + 0.4f * torchLight(x, nearY));
}

Rgb floorAt(float x, float y) {
  // Flagstones in perspective.
  float depth = 1.0f / std::max(y - 380.0f, 1.0f);
  // Rows thin out towards the viewer: row is about 14.1 at y = 431 and 5.5 at y = 511, which makes
  // the near flags taller.
  float row = 60.0f * depth * 12.0f;
  // The half added in the joint test below centres a flag on the arch, and fabs mirrors the joints
  // on both sides of it.
  float across = (x - ArchX) * depth * 3.0f;
  bool joint = std::fmod(row, 1.0f) < 0.08f || std::fmod(std::fabs(across) + 0.5f, 1.0f) < 0.05f;
  float grain = art::fbm(x / Size, y / Size, 16, 3, 1532);
  Rgb c = art::mix(art::rgb8(40, 34, 30), art::rgb8(70, 60, 50), 0.5f + 0.5f * grain);
  if (joint) c = look::Mortar;
  return c * torchLight(x, y - 60) * Rgb{1.0f, 0.86f, 0.7f};
}

void torch(art::Canvas& canvas, art::Vec2 at) {
  // Iron bracket and wooden handle.
  art::fill(canvas, art::box(at.x, at.y + 40, 10, 6, 2), look::Iron);
  art::fill(canvas, art::segment({at.x, at.y + 34}, {at.x, at.y + 4}, 4.5f), art::rgb8(70, 44, 26));
  art::fill(canvas, art::box(at.x, at.y + 6, 8, 4, 2), art::rgb8(44, 40, 40));
  // The flame: a drop of light rising from the head.
  art::Sdf flame = art::polygon(
      {{at.x - 9, at.y}, {at.x - 6, at.y - 22}, {at.x + 1, at.y - 44}, {at.x + 7, at.y - 20}, {at.x + 9, at.y}});
  flame = art::unite(flame, art::circle(at.x, at.y - 2, 9));
  art::fill(canvas, flame, [=](float x, float y) {
    // h runs from 0 at 8 pixels below the base to 1 at the tip, 44 above it. Subtracting part of
    // core keeps the middle paler than the edges at the same height.
    float h = art::clamp01((at.y + 8 - y) / 52.0f);
    float core = 1.0f - art::clamp01(std::fabs(x - at.x) / 7.0f);
    static const art::ColourStop stops[] = {{0.0f, art::rgb8(255, 250, 220)},
                                            {0.35f, art::rgb8(255, 210, 90)},
                                            {0.7f, art::rgb8(255, 120, 30)},
                                            {1.0f, art::rgb8(200, 40, 10)}};
    return art::ramp(stops, std::clamp(h * 1.1f - core * 0.3f, 0.0f, 1.0f));
  });
  art::addGlow(canvas, at.x, at.y - 14, 46, look::Torch, 0.35f);
  art::addGlow(canvas, at.x, at.y - 12, 14, art::rgb8(255, 220, 150), 0.5f);
}

}  // namespace

// Painting runs from back to front. The darkening follows the torches so that it dims their glow
// too, and comes before the lettering so that the words keep their full brightness.
art::Pixels paintTitlePicture(const Fonts& fonts) {
  art::Canvas canvas(512, 512);
  art::shadeAll(
      canvas, [](float x, float y) { return y > ArchFoot ? floorAt(x, y) : wallAt(x, y); }, 2);

  // The archway: a ring of wedge stones around a dark opening.
  art::Sdf outer = archShape(ArchOuter, ArchFoot);
  // Reaching one pixel lower than the outer shape keeps the subtraction from leaving a sill of
  // stone across the foot.
  art::Sdf opening = archShape(ArchInner, ArchFoot + 1);
  art::Sdf voussoirs = art::subtract(outer, opening);
  art::fill(canvas, voussoirs, [](float x, float y) {
    float angle = std::atan2(y - ArchSpring, x - ArchX);
    // Above ArchSpring the angle runs from -pi to 0, making 13 wedges; adding 26 keeps fmod's
    // argument positive. Straight up gives 19.5, the middle of a wedge, so a keystone sits at the
    // top.
    float wedge = std::fmod(angle / 3.14159265f * 13.0f + 26.0f, 1.0f);
    bool joint = y < ArchSpring ? (wedge < 0.07f) : std::fmod(y - ArchSpring, 36.0f) < 2.0f;
    float grain = art::fbm(x / Size, y / Size, 16, 3, 1533);
    Rgb c = art::mix(look::Stone, look::StoneLight, 0.5f + 0.5f * grain);
    if (joint) c = look::Mortar;
    return c * torchLight(x, y) * Rgb{1.0f, 0.88f, 0.72f};
  });
  art::fill(canvas, opening, [](float x, float y) { return stairsAt(x, y); });

  torch(canvas, Torches[0]);
  torch(canvas, Torches[1]);

  // Darken towards the corners.
  for (int y = 0; y < 512; ++y)
    for (int x = 0; x < 512; ++x) {
      float d = std::hypot((x - 256.0f) / 256.0f, (y - 240.0f) / 280.0f);
      canvas.multiply(x, y, 1.0f - 0.75f * art::smoothstep(0.55f, 1.25f, d));
    }

  art::drawCentred(canvas, *fonts.serifBold, "The descent begins", {22.0f, 1.0f, 1.0f}, 256, 478,
                   styles::rimmed(styles::parchment(467, 489), 2.5f));
  return canvas.toPixels(false);
}
