// The status panel (frame and glass layer), the coin of the coin row and the orb.

#include <cmath>

#include "artlib/canvas.h"
#include "artlib/noise.h"
#include "artlib/paint.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"
#include "panel_layout.h"

using art::Rgb;

namespace {

art::Sdf rectShape(const panel::Rect& r, float radius) {
  return art::box((r.x0 + r.x1) * 0.5f, (r.y0 + r.y1) * 0.5f, (r.x1 - r.x0) * 0.5f, (r.y1 - r.y0) * 0.5f, radius);
}

// The panel's outline: a plate with the orb socket on its left.
art::Sdf panelShape() {
  return art::unite(art::box(152, 34, 102, 29.5f, 6), art::circle(panel::SocketX, panel::SocketY, panel::SocketRim));
}

// The bronze parts: the socket rim and the two bar frames.
art::Sdf trimShape() {
  art::Sdf socket = art::subtract(art::circle(panel::SocketX, panel::SocketY, panel::SocketRim - 0.5f),
                                  art::circle(panel::SocketX, panel::SocketY, panel::SocketHollow));
  return art::unite(socket, art::unite(rectShape(panel::HealthFrame, 2), rectShape(panel::SoulFrame, 2)));
}

// What stays dark: the bar tracks and the socket's hollow.
art::Sdf hollowShape() {
  return art::unite(art::circle(panel::SocketX, panel::SocketY, panel::SocketHollow),
                    art::unite(rectShape(panel::HealthTrack, 0.5f), rectShape(panel::SoulTrack, 0.5f)));
}

}  // namespace

art::Pixels paintPanelFrame(const Fonts&) {
  art::Canvas canvas(256, 64);
  art::Sdf plate = panelShape();
  art::Shader stone = [](float x, float y) {
    float grain = art::fbm(x / 256.0f, y / 64.0f, 8, 4, 1310);
    return art::mix(art::rgb8(40, 36, 34), art::rgb8(66, 58, 52), 0.5f + 0.5f * grain);
  };
  art::fill(canvas, plate, art::bevelled(plate, stone, 3.0f, 0.6f));
  // A thin bronze line just inside the plate's edge.
  art::fill(canvas, art::outline(art::grow(plate, -2.2f), 0.5f), look::Bronze, 0.8f);
  // Rivets along the plate's edge.
  for (float x : {60.0f, 110.0f, 160.0f, 210.0f, 247.0f}) {
    for (float y : {9.0f, 59.0f}) {
      if (x < 70.0f && y < 20.0f) continue;  // under the level label
      art::Sdf rivet = art::circle(x, y, 1.8f);
      art::fill(canvas, rivet, art::bevelled(rivet, art::flat(art::rgb8(150, 120, 90)), 1.5f, 0.9f));
    }
  }
  // The coin row's groove.
  art::Sdf groove = rectShape(panel::CoinGroove, 3);
  art::fill(canvas, groove, art::bevelled(groove, art::flat(art::rgb8(28, 24, 22)), 2.0f, -0.5f));

  art::Sdf trim = trimShape();
  art::Shader bronze = [](float, float y) {
    return art::mix(art::rgb8(214, 160, 88), art::rgb8(120, 74, 34), art::clamp01(y / 64.0f));
  };
  art::fill(canvas, trim, art::bevelled(trim, bronze, 1.6f, 0.7f));
  art::Sdf hollow = hollowShape();
  art::fill(canvas, hollow, [](float x, float y) {
    // A dark well, a little lighter at the bottom where the torchlight reaches.
    float inSocket = std::hypot(x - panel::SocketX, y - panel::SocketY) < panel::SocketHollow + 1 ? 1.0f : 0.0f;
    Rgb deep = art::mix(art::rgb8(8, 8, 10), art::rgb8(10, 14, 26), inSocket);
    return deep * (1.0f + 1.2f * art::clamp01((y - 20.0f) / 40.0f));
  });
  return canvas.toPixels(true);
}

art::Pixels paintPanelGlass(const Fonts&) {
  art::Canvas canvas(256, 64);
  art::Sdf plate = panelShape();
  // A sheen brightest along the top of the panel, fading downwards.
  art::fill(canvas, plate, [](float, float y) {
    float k = 0.35f + 0.65f * (1.0f - art::clamp01(y / 40.0f));
    return Rgb{k, k, k * 1.05f};
  });
  art::fill(canvas, trimShape(), Rgb{1, 1, 1});
  art::fill(canvas, hollowShape(), Rgb{0, 0, 0});
  return canvas.toPixels(true);
}

art::Pixels paintCoin(const Fonts&) {
  art::Canvas canvas(32, 33);
  const float cx = 16.0f, cy = 16.5f;
  art::Sdf coin = art::circle(cx, cy, 14.6f);
  art::Shader gold = [=](float x, float y) {
    float t = art::clamp01((x - cx + y - cy) / 40.0f + 0.5f);
    return art::mix(look::GoldLight, art::rgb8(160, 100, 30), t);
  };
  art::fill(canvas, coin, art::bevelled(coin, gold, 3.0f, 0.7f));
  art::Sdf rim = art::ring(cx, cy, 10.8f, 0.7f);
  art::fill(canvas, rim, art::rgb8(150, 96, 36));
  // A five-pointed star struck into the face.
  std::vector<art::Vec2> star;
  for (int k = 0; k < 10; ++k) {
    float angle = -1.5707963f + k * 3.14159265f / 5;
    float r = k % 2 == 0 ? 8.0f : 3.4f;
    star.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
  }
  art::Sdf starShape = art::polygon(star);
  art::fill(canvas, starShape, art::bevelled(starShape, art::flat(art::rgb8(250, 214, 120)), 1.5f, 0.8f));
  return canvas.toPixels(true);
}

art::Pixels paintOrb(const Fonts&) {
  art::Canvas canvas(64, 64);
  art::shadeAll(canvas, [](float x, float y) {
    float dx = x - 32.0f, dy = y - 32.0f, r = std::hypot(dx, dy);
    const float radius = 24.0f;
    Rgb c{};
    if (r < radius) {
      float z = std::sqrt(1.0f - (r / radius) * (r / radius));
      float swirl = art::fbm(x / 64.0f, y / 64.0f, 3, 4, 1520);
      float core = std::exp(-(r * r) / (12.0f * 12.0f));
      c = art::rgb8(40, 90, 200) * (0.55f + 0.45f * z) + art::rgb8(140, 200, 255) * (core * (0.8f + 0.4f * swirl));
      // The highlight of a glass ball lit from the top left.
      float hx = dx + 9.0f, hy = dy + 10.0f;
      c = c + Rgb{1, 1, 1} * (0.9f * std::exp(-(hx * hx + hy * hy) / 20.0f));
      // A brighter rim where light bends round the edge.
      c = c + art::rgb8(90, 160, 255) * (0.5f * std::pow(1.0f - z, 3.0f));
    }
    float halo = std::exp(-((r - radius) * (r - radius)) / (4.0f * 4.0f)) * (r >= radius ? 0.6f : 0.0f);
    c = c + art::rgb8(60, 130, 255) * halo;
    float fade = 1.0f - art::smoothstep(28.0f, 31.0f, r);
    return Rgb{art::clamp01(c.r), art::clamp01(c.g), art::clamp01(c.b)} * fade;
  });
  return canvas.toPixels(false);
}
