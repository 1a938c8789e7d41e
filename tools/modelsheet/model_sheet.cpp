/*
 * Draws one model from many cameras, times and passes, and tiles the pictures into a single image.
 * renderModelSheet first describes each picture as a Shot, grouped in rows; nothing is rendered
 * until the number of rows is known, because that sizes the sheet. Then shoot renders a Shot with
 * the device and reads the frame back, and paste shrinks it into its cell and labels it. The
 * loaded Model is what gets drawn, while the model built from the spec only supplies bounds for
 * aiming the cameras.
 */
#include "model_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "build_model.h"
#include "label_font.h"
#include "models/model.h"
#include "models/placement.h"
#include "platform/render_device.h"
#include "preview.h"

namespace {

using modelgen::Vec3;
using modelgen::operator+;
using modelgen::operator*;

constexpr int Shrink = 4;  // each cell is a whole frame, shrunk by this much
// Poses per clip row. The time steps divide by Columns - 1, so this must stay at least 2.
constexpr int Columns = 6;

enum class Pass { Unlit, Lit, Additive };

// Filled by position in the brace lists below, so the field order matters; floor comes last so
// that most lists can leave it out.
struct Shot {
  std::string label;
  float time;
  sys::Matrix world;
  float opacity;
  Pass pass;
  sys::Matrix view;
  bool floor = true;
};

// A plain floor the size of one room, so that feet and shadows of poses read.
class Floor {
 public:
  explicit Floor(sys::Device& device) {
    sys::Image checker;
    checker.width = checker.height = 64;
    checker.rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Squares of 16 pixels: x 20, y 5 gives 1 + 0, which is odd, so the lighter 74. Green and
        // blue are scaled down to 68 and 62 for a warm grey.
        uint8_t v = ((x / 16) + (y / 16)) % 2 ? 74 : 58;
        uint8_t* p = &checker.rgba[(static_cast<size_t>(y) * 64 + x) * 4];
        p[0] = v;
        p[1] = static_cast<uint8_t>(v * 0.92f);
        p[2] = static_cast<uint8_t>(v * 0.84f);
        p[3] = 255;
      }
    texture_ = device.createTexture(checker, std::nullopt);
  }
  // Turns lighting off and resets the world matrix, so the caller sets the model's lighting after
  // this call.
  void draw(sys::Device& device) {
    QuadVertex v[4];
    makeVertex(v[0], -1, 0, 1, 0xFFFFFFFF, 0, 0);
    makeVertex(v[1], 1, 0, 1, 0xFFFFFFFF, 2, 0);
    makeVertex(v[2], 1, 0, -1, 0xFFFFFFFF, 2, 2);
    makeVertex(v[3], -1, 0, -1, 0xFFFFFFFF, 0, 2);
    device.setRenderState(sys::RenderState::Lighting, 0u);
    device.setTransform(sys::TransformKind::World, sys::Matrix{});
    device.setVertexFormat(sys::QuadVertexFormat);
    device.setTexture(0, texture_.get());
    device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, v, sizeof(QuadVertex));
  }

 private:
  std::unique_ptr<sys::Texture> texture_;
};

sys::Image shoot(RenderDevice& renderer, Model& model, Floor& floor, const Shot& shot) {
  sys::Device& d = *renderer.device();
  renderer.beginFrame();
  d.setTransform(sys::TransformKind::View, shot.view);
  // Set for every shot, so that the One left by an additive shot does not carry over to the next.
  d.setRenderState(sys::RenderState::SrcBlend, sys::Blend::SrcAlpha);
  d.setRenderState(sys::RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  if (shot.floor) floor.draw(d);
  d.setRenderState(sys::RenderState::Lighting, shot.pass == Pass::Lit ? 1u : 0u);
  // Comes after the floor is drawn, so only the model is added on and the floor keeps ordinary
  // blending.
  if (shot.pass == Pass::Additive) d.setRenderState(sys::RenderState::DestBlend, sys::Blend::One);
  model.setTime(shot.time);
  model.draw(d, shot.world, shot.opacity);
  renderer.endFrame();
  // A failed read gives an empty image, which paste skips when its width is 0.
  return d.readBackBuffer().value_or(sys::Image{});
}

// Averages each shrink by shrink block into one pixel: at 4, sixteen pixels are summed and divided
// by 16. Cell positions come from the frame's own size, so the sheet must have been sized with the
// same shrink, and nothing here checks its bounds.
void paste(sys::Image& sheet, const sys::Image& frame, int column, int row, int shrink, const std::string& label) {
  if (frame.width == 0) return;
  int w = frame.width / shrink, h = frame.height / shrink;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int sum[3] = {0, 0, 0};
      for (int dy = 0; dy < shrink; ++dy)
        for (int dx = 0; dx < shrink; ++dx) {
          const uint8_t* p = &frame.rgba[(static_cast<size_t>(y * shrink + dy) * frame.width + x * shrink + dx) * 4];
          for (int k = 0; k < 3; ++k) sum[k] += p[k];
        }
      uint8_t* q = &sheet.rgba[(static_cast<size_t>(row * h + y) * sheet.width + column * w + x) * 4];
      for (int k = 0; k < 3; ++k) q[k] = static_cast<uint8_t>(sum[k] / (shrink * shrink));
      // The sheet starts as all zeros, so cells that get no picture stay transparent.
      q[3] = 255;
    }
  modelgen::drawLabel(sheet, column * w + 4, row * h + 4, label, 0xFFFFFF);
}

// The game's camera looks from above and behind (south); this one looks the same way
// from close enough for the model to fill the picture.
sys::Matrix lookFromAbove(const modelgen::Bounds& b, float tilt = 1.0f) {
  Vec3 centre = (b.lo + b.hi) * 0.5f;
  // The lower limit of 0.6 keeps the camera from closing right in on a tiny model.
  float size = std::max({b.hi.x - b.lo.x, b.hi.y - b.lo.y, b.hi.z - b.lo.z, 0.6f});
  // tilt scales only the height: 1 looks down at about 61 degrees, 0.45 at about 40.
  Vec3 dir = sys::normalize(Vec3{0.0f, 11.0f * tilt, -6.0f});
  // The distance grows with the largest side: a size of 2 puts the eye 3.5 units from the centre.
  return sys::lookAtLH(centre + dir * (size * 1.45f + 0.6f), centre, {0, 1, 0});
}

sys::Matrix place(float scale, int yaw) {
  sys::Matrix m;
  return worldMatrix(m, 0, 0.1f, 0, scale, scale, scale, 0, yaw);
}

}  // namespace

sys::Image renderModelSheet(RenderDevice& renderer, const modelgen::ModelSpec& spec) {
  sys::Device& d = *renderer.device();
  Model model;
  model.load("x/" + spec.name + ".x", d);
  modelgen::BuiltModel built = modelgen::buildModel(spec);
  Floor floor(d);

  std::vector<std::vector<Shot>> rows;
  if (!spec.views.empty()) {
    // Scenery through the game's own cameras, whole frames at half size.
    std::vector<Shot> row;
    for (const auto& v : spec.views) {
      // Uses the first placement for every view, so a spec with views needs at least one
      // placement.
      row.push_back({v.name, 0, spec.placements.front().world, 1.0f, Pass::Unlit,
                     sys::lookAtLH(v.eye, v.target, {0, 1, 0}), false});
      if (row.size() == 3) {
        rows.push_back(row);
        row.clear();
      }
    }
    // Keeps a last row of fewer than three: four views make rows of 3 and 1.
    if (!row.empty()) rows.push_back(row);
    // The halving here must match the shrink of 2 given to paste.
    int w = d.backBufferWidth() / 2, h = d.backBufferHeight() / 2;
    sys::Image sheet;
    sheet.width = w * 3;
    sheet.height = h * static_cast<int>(rows.size());
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        paste(sheet, shoot(renderer, model, floor, rows[r][c]), static_cast<int>(c), static_cast<int>(r), 2,
              rows[r][c].label);
    return sheet;
  }

  float s = spec.drawScale;
  if (!spec.placements.empty()) {
    // Still things: each of the game's placements, in the passes it draws them with.
    std::vector<Shot> row;
    for (const auto& pl : spec.placements) {
      modelgen::Bounds b = modelgen::boundsOf(built, 0, pl.world);
      // Widened to take in the floor, which spans -1 to 1 in x and z at height 0.
      b.lo = {std::min(b.lo.x, -1.0f), std::min(b.lo.y, 0.0f), std::min(b.lo.z, -1.0f)};
      b.hi = {std::max(b.hi.x, 1.0f), b.hi.y, std::max(b.hi.z, 1.0f)};
      // Additive wins over opacity; otherwise anything below full opacity counts as lit.
      Pass pass = pl.additive ? Pass::Additive : pl.opacity < 1.0f ? Pass::Lit : Pass::Unlit;
      row.push_back({pl.name, 0, pl.world, pl.opacity, pass, lookFromAbove(b)});
      // Other placements get a second shot in the opposite pass for comparison, so one plain and
      // one additive placement make three shots.
      if (!pl.additive) {
        Pass other = pass == Pass::Lit ? Pass::Unlit : Pass::Lit;
        row.push_back(
            {pl.name + (other == Pass::Lit ? " LIT" : " UNLIT"), 0, pl.world, pl.opacity, other, lookFromAbove(b)});
      }
    }
    // Animated still things (the door): their clips follow below.
    rows.push_back(row);
  } else {
    // Creatures at the game's scale: as the play camera sees them, then closer, turned
    // to the facings, in the opaque pass and the lit, half see-through one; the ending
    // draws them lit at scale 1.
    modelgen::Bounds b = modelgen::boundsOf(built, 1.0f, place(s, 0));
    // Fixed rather than fitted to the bounds, so models keep their relative sizes in this picture.
    sys::Matrix play = sys::lookAtLH({0, 11.0f, -6.0f}, {0, 0, 1.0f}, {0, 1, 0});
    rows.push_back({{"PLAY CAMERA", 1.0f, place(s, 0), 1.0f, Pass::Unlit, play},
                    {"YAW 0", 1.0f, place(s, 0), 1.0f, Pass::Unlit, lookFromAbove(b)},
                    {"YAW 90", 1.0f, place(s, 90), 1.0f, Pass::Unlit, lookFromAbove(b)},
                    {"YAW 180", 1.0f, place(s, 180), 1.0f, Pass::Unlit, lookFromAbove(b)},
                    {"LIT 0.5", 1.0f, place(s, 0), 0.5f, Pass::Lit, lookFromAbove(b)},
                    {"ENDING LIT", 0.0f, place(1.0f, 0), 1.0f, Pass::Lit,
                     lookFromAbove(modelgen::boundsOf(built, 0, place(1.0f, 0)))}});
  }
  for (const auto& clip : spec.clips) {
    if (clip.end <= clip.start) continue;
    std::vector<Shot> row;
    sys::Matrix world = spec.placements.empty() ? place(s, 330) : spec.placements.front().world;
    // Grown over all the sampled times, so one camera holds the whole movement and does not shift
    // between poses.
    modelgen::Bounds b = modelgen::boundsOf(built, static_cast<float>(clip.start), world);
    for (int c = 0; c < Columns; ++c) {
      // Both ends are included: a clip from 10 to 20 is sampled at 10, 12, 14, 16, 18 and 20. The
      // loop that makes the shots must use the same formula.
      float t = clip.start + (clip.end - clip.start) * c / static_cast<float>(Columns - 1);
      modelgen::Bounds at = modelgen::boundsOf(built, t, world);
      b.lo = {std::min(b.lo.x, at.lo.x), std::min(b.lo.y, at.lo.y), std::min(b.lo.z, at.lo.z)};
      b.hi = {std::max(b.hi.x, at.hi.x), std::max(b.hi.y, at.hi.y), std::max(b.hi.z, at.hi.z)};
    }
    for (int c = 0; c < Columns; ++c) {
      float t = clip.start + (clip.end - clip.start) * c / static_cast<float>(Columns - 1);
      char label[64];
      std::snprintf(label, sizeof label, "%s %.2f", clip.name.c_str(), t);
      row.push_back({label, t, world, 1.0f, Pass::Unlit, lookFromAbove(b, 0.45f)});
    }
    rows.push_back(row);
  }

  int w = d.backBufferWidth() / Shrink, h = d.backBufferHeight() / Shrink;
  size_t columns = 0;
  // The widest row sets the sheet's width.
  for (const auto& r : rows) columns = std::max(columns, r.size());
  sys::Image sheet;
  sheet.width = w * static_cast<int>(columns);
  sheet.height = h * static_cast<int>(rows.size());
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t c = 0; c < rows[r].size(); ++c)
      paste(sheet, shoot(renderer, model, floor, rows[r][c]), static_cast<int>(c), static_cast<int>(r), Shrink,
            rows[r][c].label);
  return sheet;
}
