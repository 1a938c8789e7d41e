/*
 * Draws built models in software and saves the pictures as labelled PNG sheets. For each cell the
 * sheet writers choose a time and a camera, fill a small raster, copy it into the sheet and put a
 * label on top. Where there is a floor it is drawn before the model, because see-through surfaces
 * blend with the colours already there. Drawing and measuring take their joint matrices from the
 * same function, so the camera is fitted to the pose that the picture shows at that time.
 */
#include "preview.h"

#include <cmath>
#include <cstdio>

#include "label_font.h"

namespace modelgen {

namespace {

// Finds the two keys around a time and how far it lies between them. Keys must be present and in
// rising order. The track loops one time unit after its last key: with keys at 0, 10 and 20 the
// period is 21, so time 15 lies halfway from the second to the third, and time 20.5 halfway from
// the last back to the first.
template <typename K>
void bracket(const std::vector<K>& keys, float time, size_t& prev, size_t& next, float& fraction) {
  float period = static_cast<float>(keys.back().time + 1);
  float t = std::fmod(time, period);
  size_t n = keys.size(), i = 0;
  while (i < n && static_cast<float>(keys[i].time) < t) ++i;
  prev = i == 0 ? 0 : i - 1;
  next = i == n ? 0 : i;
  float nextTime = i == n ? static_cast<float>(keys[prev].time + 1) : static_cast<float>(keys[next].time);
  // At or before the first key both indices are 0 and the fraction is 0, which holds that key and
  // avoids dividing by zero.
  fraction = i == 0 ? 0.0f : (t - keys[prev].time) / (nextTime - keys[prev].time);
}

// One cell of a sheet: three floats of colour and one depth per pixel, row by row from the top.
// Depth starts at 1e9, farther than any pixel that is drawn, as those stay within 0 to 1.
struct Raster {
  int w, h;
  std::vector<float> color;  // rgb
  std::vector<float> depth;
  Raster(int width, int height, Rgb background)
      : w(width), h(height), color(width * height * 3), depth(width * height, 1e9f) {
    for (int i = 0; i < w * h; ++i) {
      // The integer division gives the row, so the background darkens from top to bottom toward
      // 0.45 of its colour.
      float t = static_cast<float>(i / w) / h;
      Rgb c = mix(background, background * 0.45f, t);
      color[i * 3] = c.r;
      color[i * 3 + 1] = c.g;
      color[i * 3 + 2] = c.b;
    }
  }
};

// A vertex after projection but before the division by w, which the triangle drawing still needs
// to interpolate texture and colour correctly.
struct ClipVertex {
  float x, y, z, w;
  float u, v;
  Rgb c;
};

// Takes the nearest texel, repeating the texture in both directions: u = -0.25 reads at 0.75.
// Without a texture it returns white, so the vertex colour shows unchanged. The texture's alpha is
// not used.
Rgb sample(const sys::Image* tex, float u, float v) {
  if (!tex) return {1, 1, 1};
  u -= std::floor(u);
  v -= std::floor(v);
  // A tiny negative u can round to exactly 1 after wrapping, which would index one texel past the
  // row without this limit.
  int x = std::min(tex->width - 1, static_cast<int>(u * tex->width));
  int y = std::min(tex->height - 1, static_cast<int>(v * tex->height));
  const uint8_t* p = &tex->rgba[(static_cast<size_t>(y) * tex->width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

// Fills one triangle with a depth test. There is no clipping: a triangle with any corner too near
// or behind the eye is dropped whole, so large surfaces near the camera have to be split up. Both
// windings are drawn.
void drawTriangle(Raster& r, const ClipVertex (&cv)[3], const sys::Image* tex, float opacity, bool additive = false) {
  for (const auto& v : cv)
    if (v.w < 0.05f) return;
  float sx[3], sy[3], iz[3], iw[3];
  for (int k = 0; k < 3; ++k) {
    iw[k] = 1.0f / cv[k].w;
    sx[k] = (cv[k].x * iw[k] * 0.5f + 0.5f) * r.w;
    // Flipped, because y points up after projection while image rows run downward.
    sy[k] = (0.5f - cv[k].y * iw[k] * 0.5f) * r.h;
    iz[k] = cv[k].z * iw[k];
  }
  float det = (sx[1] - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (sy[1] - sy[0]);
  // Twice the signed area in pixels. A triangle seen edge-on has next to none and would make the
  // divisions below blow up.
  if (std::fabs(det) < 1e-8f) return;
  // The box around the triangle, cut to the raster. If the triangle lies wholly outside, the
  // ranges are empty and nothing is drawn.
  int x0 = std::max(0, static_cast<int>(std::floor(std::min({sx[0], sx[1], sx[2]}))));
  int x1 = std::min(r.w - 1, static_cast<int>(std::ceil(std::max({sx[0], sx[1], sx[2]}))));
  int y0 = std::max(0, static_cast<int>(std::floor(std::min({sy[0], sy[1], sy[2]}))));
  int y1 = std::min(r.h - 1, static_cast<int>(std::ceil(std::max({sy[0], sy[1], sy[2]}))));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // Weights of the second and third corners at the pixel's centre. For corners (0,0), (4,0),
      // (0,4) and pixel (1,1), the centre (1.5,1.5) gives 0.375 for each and 0.25 for the first.
      // Dividing by the signed area makes the inside positive for either winding.
      float b1 = ((px - sx[0]) * (sy[2] - sy[0]) - (sx[2] - sx[0]) * (py - sy[0])) / det;
      float b2 = ((sx[1] - sx[0]) * (py - sy[0]) - (px - sx[0]) * (sy[1] - sy[0])) / det;
      float b0 = 1 - b1 - b2;
      if (b0 < 0 || b1 < 0 || b2 < 0) continue;
      // Depth after the division by w is linear on the screen, so plain weights are right here,
      // unlike for the texture coordinates.
      float z = b0 * iz[0] + b1 * iz[1] + b2 * iz[2];
      if (z < 0 || z > 1) continue;
      int at = y * r.w + x;
      if (z >= r.depth[at]) continue;
      // Values are weighted by 1/w and divided by the summed weights, or textures would swim with
      // perspective. Halfway on the screen between u = 0 at w = 1 and u = 1 at w = 2, the result
      // is 1/3 and not 1/2.
      float wsum = b0 * iw[0] + b1 * iw[1] + b2 * iw[2];
      float u = (b0 * cv[0].u * iw[0] + b1 * cv[1].u * iw[1] + b2 * cv[2].u * iw[2]) / wsum;
      float v = (b0 * cv[0].v * iw[0] + b1 * cv[1].v * iw[1] + b2 * cv[2].v * iw[2]) / wsum;
      Rgb vc = (cv[0].c * (b0 * iw[0]) + cv[1].c * (b1 * iw[1]) + cv[2].c * (b2 * iw[2])) * (1.0f / wsum);
      Rgb c = sample(tex, u, v) * vc;
      // Blended pixels leave the depth alone, so surfaces drawn later behind them still appear.
      // Additive light may pass 1 and is cut only when the raster is copied to the sheet.
      if (additive) {
        c = Rgb{r.color[at * 3], r.color[at * 3 + 1], r.color[at * 3 + 2]} + c * opacity;
      } else if (opacity < 1.0f) {
        c = mix(Rgb{r.color[at * 3], r.color[at * 3 + 1], r.color[at * 3 + 2]}, c, opacity);
      } else {
        r.depth[at] = z;
      }
      r.color[at * 3] = c.r;
      r.color[at * 3 + 1] = c.g;
      r.color[at * 3 + 2] = c.b;
    }
}

// Returns a pointer into the model's own texture list, valid only while that list is unchanged, or
// null when no file name matches, which then draws as white.
const sys::Image* textureOf(const BuiltModel& model, const std::string& name) {
  for (const auto& t : model.textures)
    if (t.fileName == name) return &t.image;
  return nullptr;
}

// Poses the model at the given time and draws its meshes in stored order. Nothing is sorted by
// distance, so for see-through models that order affects the result.
void drawModel(Raster& r, const BuiltModel& model, float time, const sys::Matrix& world, const sys::Matrix& viewProj,
               float opacity = 1.0f, bool additive = false) {
  std::vector<sys::Matrix> frames = poseFrames(model, time);
  for (size_t f = 0; f < model.frames.size(); ++f) {
    const BuiltMesh& m = model.frames[f].mesh;
    // Points are row vectors, so the matrices apply from left to right: frame, world, then camera
    // and projection.
    sys::Matrix mvp = frames[f] * world * viewProj;
    std::vector<ClipVertex> cv(m.positions.size());
    for (size_t i = 0; i < m.positions.size(); ++i) {
      const Vec3& p = m.positions[i];
      const float(&a)[4][4] = mvp.m;
      cv[i] = {p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0] + a[3][0],
               p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1] + a[3][1],
               p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2] + a[3][2],
               p.x * a[0][3] + p.y * a[1][3] + p.z * a[2][3] + a[3][3],
               m.uvs[i].x,
               m.uvs[i].y,
               m.colors.empty() ? Rgb{1, 1, 1} : m.colors[i]};
    }
    for (size_t t = 0; t < m.faces.size(); ++t) {
      const auto& face = m.faces[t];
      const sys::Image* tex = textureOf(model, m.materialTextures[m.faceMaterials[t]]);
      ClipVertex tri[3] = {cv[face[0]], cv[face[1]], cv[face[2]]};
      drawTriangle(r, tri, tex, opacity, additive);
    }
  }
}

// Draws a checkered square at height 0, reaching `half` to each side of the origin. The checker
// image is made on the first call and shared by later ones.
void drawFloor(Raster& r, const sys::Matrix& viewProj, float half) {
  static sys::Image checker = [] {
    sys::Image im;
    im.width = im.height = 64;
    im.rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        bool dark = ((x / 32) + (y / 32)) % 2 == 0;
        uint8_t v = dark ? 60 : 80;
        uint8_t* p = &im.rgba[(y * 64 + x) * 4];
        p[0] = v;
        p[1] = static_cast<uint8_t>(v * 0.9f);
        p[2] = static_cast<uint8_t>(v * 0.8f);
        p[3] = 255;
      }
    return im;
  }();
  // The floor of a 2 x 2 room, in cells of 0.5, split finely so no vertex sits behind the eye.
  const int n = 8;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float x0 = -half + 2 * half * i / n, x1 = -half + 2 * half * (i + 1) / n;
      float z0 = -half + 2 * half * j / n, z1 = -half + 2 * half * (j + 1) / n;
      Vec3 pts[4] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
      ClipVertex cv[4];
      for (int k = 0; k < 4; ++k) {
        const Vec3& p = pts[k];
        const float(&a)[4][4] = viewProj.m;
        cv[k] = {p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0] + a[3][0],
                 p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1] + a[3][1],
                 p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2] + a[3][2],
                 p.x * a[0][3] + p.y * a[1][3] + p.z * a[2][3] + a[3][3],
                 p.x / 1.0f,
                 p.z / 1.0f,
                 {1, 1, 1}};
      }
      ClipVertex a[3] = {cv[0], cv[1], cv[2]}, b[3] = {cv[0], cv[2], cv[3]};
      drawTriangle(r, a, &checker, 1.0f);
      drawTriangle(r, b, &checker, 1.0f);
    }
}

// Copies a raster into the sheet with its top left corner at (ox, oy), clamping colours to 0 to 1
// and making the pixels opaque. Nothing is cut off at the borders, so the sheet must already be
// large enough for the whole cell.
void blit(sys::Image& sheet, const Raster& r, int ox, int oy) {
  for (int y = 0; y < r.h; ++y)
    for (int x = 0; x < r.w; ++x) {
      uint8_t* p = &sheet.rgba[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4];
      for (int k = 0; k < 3; ++k)
        p[k] = static_cast<uint8_t>(std::lround(clamp01(r.color[(y * r.w + x) * 3 + k]) * 255));
      p[3] = 255;
    }
}

Bounds boundsAt(const BuiltModel& model, float time) { return boundsOf(model, time); }

}  // namespace

// Moves every vertex through its frame and then `world` before taking the extremes, so the box
// fits the posed model and not just its resting shape.
Bounds boundsOf(const BuiltModel& model, float time, const sys::Matrix& world) {
  Bounds b;
  std::vector<sys::Matrix> frames = poseFrames(model, time);
  for (size_t f = 0; f < model.frames.size(); ++f)
    for (const auto& p : model.frames[f].mesh.positions) {
      Vec3 q = transformPoint(p, frames[f] * world);
      b.lo = {std::min(b.lo.x, q.x), std::min(b.lo.y, q.y), std::min(b.lo.z, q.z)};
      b.hi = {std::max(b.hi.x, q.x), std::max(b.hi.y, q.y), std::max(b.hi.z, q.z)};
    }
  return b;
}

// Gives each frame's matrix in the model's space at a time. Local matrices are worked out first
// and then joined with those of the parents.
std::vector<sys::Matrix> poseFrames(const BuiltModel& model, float time) {
  std::vector<sys::Matrix> local(model.frames.size()), world(model.frames.size());
  for (size_t f = 0; f < model.frames.size(); ++f) {
    const BuiltFrame& fr = model.frames[f];
    // A model without animation places its frames by their pivots alone. An animated one ignores
    // the pivots, so its position keys have to hold the whole offset from the parent.
    if (!model.animated) {
      local[f] = sys::translation(fr.pivot.x, fr.pivot.y, fr.pivot.z);
      continue;
    }
    sys::Matrix m;
    // Scale, turn and position have separate tracks, each with its own key times and loop length.
    // An empty track adds nothing. The order matters: scaling after the turn would skew the frame,
    // and moving first would scale and turn the offset too.
    if (!fr.scaleKeys.empty()) {
      size_t a, b;
      float t;
      bracket(fr.scaleKeys, time, a, b, t);
      Vec3 k = lerp(fr.scaleKeys[a].position, fr.scaleKeys[b].position, t);
      m = m * sys::scaling(k.x, k.y, k.z);
    }
    if (!fr.rotationKeys.empty()) {
      size_t a, b;
      float t;
      bracket(fr.rotationKeys, time, a, b, t);
      m = m * sys::rotationQuaternion(sys::slerp(fr.rotationKeys[a].rotation, fr.rotationKeys[b].rotation, t));
    }
    if (!fr.positionKeys.empty()) {
      size_t a, b;
      float t;
      bracket(fr.positionKeys, time, a, b, t);
      Vec3 p = lerp(fr.positionKeys[a].position, fr.positionKeys[b].position, t);
      m = m * sys::translation(p.x, p.y, p.z);
    }
    local[f] = m;
  }
  for (size_t f = 0; f < model.frames.size(); ++f) {
    sys::Matrix m = local[f];
    // Climbs the parents through their local matrices, so frames may be stored in any order as
    // long as each chain ends at a negative parent.
    for (int p = model.frames[f].parent; p >= 0; p = model.frames[static_cast<size_t>(p)].parent)
      m = m * local[static_cast<size_t>(p)];
    world[f] = m;
  }
  return world;
}

namespace {

// Scenery through the game's cameras, with the game's projection.
void writeViews(const BuiltModel& model, const ModelSpec& spec, const std::filesystem::path& file) {
  const int w = 400, h = 300, columns = 3;
  // Rounds up, so 7 views in 3 columns take 3 rows. Cells left over stay fully transparent.
  int rows = (static_cast<int>(spec.views.size()) + columns - 1) / columns;
  sys::Image sheet;
  sheet.width = w * columns;
  sheet.height = h * rows;
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  sys::Matrix proj = sys::perspectiveFovLH(0.7853982f, 4.0f / 3.0f, 1.0f, 50.0f);
  // Only the first placement is used here; without one the model stands as built.
  sys::Matrix world = spec.placements.empty() ? sys::Matrix{} : spec.placements[0].world;
  for (size_t i = 0; i < spec.views.size(); ++i) {
    const View& v = spec.views[i];
    Raster r(w, h, {0, 0, 0});
    drawModel(r, model, 0.0f, world, sys::lookAtLH(v.eye, v.target, {0, 1, 0}) * proj);
    int x = static_cast<int>(i % columns) * w, y = static_cast<int>(i / columns) * h;
    blit(sheet, r, x, y);
    drawLabel(sheet, x + 4, y + 4, v.name, 0xFFFFFF);
  }
  sys::writePng(file.string(), sheet);
}

}  // namespace

// A model with views of its own gets only those. Any other gets a first row of placements,
// followed by one row for each clip.
void writePreview(const BuiltModel& model, const ModelSpec& spec, const std::filesystem::path& file) {
  if (!spec.views.empty()) {
    writeViews(model, spec, file);
    return;
  }
  const int cell = 200, columns = 5;
  std::vector<Clip> clips = spec.clips;
  bool still = clips.empty();
  if (still) clips.push_back({"STILL", 0, 0});
  int rows = still ? 1 : 1 + static_cast<int>(clips.size());
  sys::Image sheet;
  sheet.width = cell * columns;
  sheet.height = cell * rows;
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);

  float s = spec.drawScale;
  // The first clip's start sets the camera for every clip row, so movement shows against a steady
  // view instead of being hidden by refitting.
  Bounds b = boundsAt(model, clips[0].start);
  Vec3 size = (b.hi - b.lo) * s;
  Vec3 centre = (b.hi + b.lo) * (0.5f * s);
  // Uses the largest side, and at least 0.3 so that a tiny model does not pull the camera onto
  // itself. The factor 0.75 instead of one half leaves a margin.
  float radius = std::max({size.x, size.y, size.z, 0.3f}) * 0.75f;
  sys::Matrix proj = sys::perspectiveFovLH(0.7853982f, 1.0f, 0.05f, 200.0f);
  sys::Matrix world = sys::scaling(s, s, s);
  // 0.39 is about half the view angle, so the radius fills the half height, with 5% to spare. A
  // largest side of 2 gives radius 1.5 and a distance of about 3.83.
  float distance = radius / std::tan(0.39f) * 1.05f;
  float floorHalf = std::max(1.0f, radius * 1.2f);

  // First row: the ways the game draws it, seen from the game's camera above and behind
  // (or, without placements, at its scale turned to the four facings, and from the side).
  std::vector<Placement> placements = spec.placements;
  if (placements.empty())
    for (int c = 0; c < 4; ++c)
      placements.push_back({"YAW " + std::to_string(90 * c), gamePlacement({}, {s, s, s}, 0, 90 * c)});
  // One box around all the placements, so the first row shares a single camera and sizes and
  // positions can be compared between cells.
  Bounds pb;
  for (const auto& pl : placements) {
    Bounds one = boundsAt(model, static_cast<float>(clips[0].start));
    for (int k = 0; k < 8; ++k) {
      // The three bits of k pick low or high on each axis: k = 5 takes high x, low y, high z.
      // Turning the corners of the box gives one that still encloses the model, though it may be
      // looser than needed.
      Vec3 corner{k & 1 ? one.hi.x : one.lo.x, k & 2 ? one.hi.y : one.lo.y, k & 4 ? one.hi.z : one.lo.z};
      Vec3 q = transformPoint(corner, pl.world);
      pb.lo = {std::min(pb.lo.x, q.x), std::min(pb.lo.y, q.y), std::min(pb.lo.z, q.z)};
      pb.hi = {std::max(pb.hi.x, q.x), std::max(pb.hi.y, q.y), std::max(pb.hi.z, q.z)};
    }
  }
  Vec3 pcentre = (pb.lo + pb.hi) * 0.5f;
  float pradius = std::max({pb.hi.x - pb.lo.x, pb.hi.y - pb.lo.y, pb.hi.z - pb.lo.z, 1.0f}) * 0.75f;
  float pdistance = pradius / std::tan(0.39f) * 1.05f;
  // At most five placements fit the row; with fewer, the remaining cells stay transparent.
  for (int c = 0; c < columns && c < static_cast<int>(placements.size()); ++c) {
    Raster r(cell, cell, hex(0x2a3344));
    // Only the direction of this vector counts, since it is normalized; the fitted distance
    // decides how far away the eye stands.
    Vec3 eye = pcentre + sys::normalize(Vec3{0, 11.0f, -6.0f}) * pdistance;
    sys::Matrix view = sys::lookAtLH(eye, pcentre, {0, 1, 0});
    drawFloor(r, view * proj, 1.0f);
    drawModel(r, model, static_cast<float>(clips[0].start), placements[static_cast<size_t>(c)].world, view * proj,
              placements[static_cast<size_t>(c)].opacity, placements[static_cast<size_t>(c)].additive);
    blit(sheet, r, c * cell, 0);
    drawLabel(sheet, c * cell + 4, 4, placements[static_cast<size_t>(c)].name, 0xFFFFFF);
  }
  // Then each clip at five times, seen from the front and a little to the side.
  for (size_t k = 0; k < clips.size() && !still; ++k) {
    const Clip& clip = clips[k];
    for (int c = 0; c < columns; ++c) {
      // Both ends are included: a clip from 10 to 20 is shown at 10, 12.5, 15, 17.5 and 20.
      float time = clip.start + (clip.end - clip.start) * (c / 4.0f);
      Raster r(cell, cell, hex(0x33302c));
      Vec3 eye = centre + Vec3{0.55f * distance, 0.35f * distance, -0.8f * distance};
      sys::Matrix view = sys::lookAtLH(eye, centre, {0, 1, 0});
      drawFloor(r, view * proj, floorHalf);
      drawModel(r, model, time, world, view * proj);
      int y = cell * (1 + static_cast<int>(k));
      blit(sheet, r, c * cell, y);
      char label[64];
      // Cuts a long clip name to fit the buffer, which may lose the time at its end.
      std::snprintf(label, sizeof label, "%s %.2f", clip.name.c_str(), time);
      drawLabel(sheet, c * cell + 4, y + 4, label, 0xFFFFFF);
    }
  }
  sys::writePng(file.string(), sheet);
}

// Writes one row per requested time, with four views in each.
void writeCloseUps(const BuiltModel& model, const ModelSpec& spec, const std::vector<float>& times,
                   const std::filesystem::path& file) {
  const int cell = 300;
  sys::Image sheet;
  sheet.width = cell * 4;
  sheet.height = cell * static_cast<int>(times.size());
  sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 0);
  float s = spec.drawScale;
  // All rows are framed by the pose at time 1, not by their own, so the model keeps one size
  // throughout the sheet.
  Bounds b = boundsAt(model, times.empty() ? 0.0f : 1.0f);
  Vec3 size = (b.hi - b.lo) * s;
  Vec3 centre = (b.hi + b.lo) * (0.5f * s);
  float radius = std::max({size.x, size.y, size.z, 0.3f}) * 0.8f;
  float distance = radius / std::tan(0.39f) * 1.05f;
  sys::Matrix proj = sys::perspectiveFovLH(0.7853982f, 1.0f, 0.05f, 200.0f);
  sys::Matrix world = sys::scaling(s, s, s);
  // Directions from the model's centre to the eye, normalized before use so that all four views
  // are equally far away. The names below follow the same order.
  const Vec3 eyes[4] = {{0, 0.1f, -1}, {1, 0.1f, 0}, {0.5f, 0.6f, 0.7f}, {0, 0.85f, -0.5f}};
  const char* names[4] = {"FRONT", "LEFT SIDE", "BACK", "GAME"};
  for (size_t k = 0; k < times.size(); ++k)
    for (int c = 0; c < 4; ++c) {
      Raster r(cell, cell, hex(0x2e3440));
      Vec3 eye = centre + sys::normalize(eyes[c]) * distance;
      sys::Matrix view = sys::lookAtLH(eye, centre, {0, 1, 0});
      drawFloor(r, view * proj, std::max(1.0f, radius * 1.2f));
      drawModel(r, model, times[k], world, view * proj);
      blit(sheet, r, c * cell, static_cast<int>(k) * cell);
      char label[64];
      std::snprintf(label, sizeof label, "%s %.2f", names[c], times[k]);
      drawLabel(sheet, c * cell + 4, static_cast<int>(k) * cell + 4, label, 0xFFFFFF);
    }
  sys::writePng(file.string(), sheet);
}

}  // namespace modelgen
