/*
 * Builds textured triangle surfaces from profiles, outlines and paths, and works out their
 * normals. The round, flat and swept builders sample their points through one grid routine, which
 * also sets the triangles and the chart size; they differ in the point function and in how they
 * settle the winding. Shapes can then be moved, scaled and joined. Finishing comes last, because
 * it derives normals from the positions, winding and crease angle as they stand at that moment,
 * and later changes would not reach them.
 */
#include "surface.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace modelgen {

namespace {

// Left unnormalized on purpose: its length is twice the triangle's area, which grid uses to spot
// empty triangles and finish uses as a weight.
Vec3 faceNormal(const Vec3& a, const Vec3& b, const Vec3& c) { return sys::cross(b - a, c - a); }

float polylineLength(const std::vector<Vec3>& pts) {
  float sum = 0;
  for (size_t i = 1; i < pts.size(); ++i) sum += length(pts[i] - pts[i - 1]);
  return sum;
}

// Ear clipping of a simple polygon; returns index triples, counter-clockwise order.
std::vector<std::array<uint32_t, 3>> triangulate(const std::vector<Vec2>& poly) {
  std::vector<std::array<uint32_t, 3>> out;
  size_t n = poly.size();
  if (n < 3) return out;
  // Shoelace sum, twice the signed area: positive for a counter-clockwise outline.
  float area = 0;
  for (size_t i = 0; i < n; ++i) {
    const Vec2& a = poly[i];
    const Vec2& b = poly[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  std::vector<uint32_t> idx(n);
  // A clockwise outline is walked backwards (four points give 3, 2, 1, 0), so that convex corners
  // have a positive cross2 below. The indices still refer to the caller's order.
  for (size_t i = 0; i < n; ++i) idx[i] = static_cast<uint32_t>(area >= 0 ? i : n - 1 - i);
  auto cross2 = [](const Vec2& o, const Vec2& a, const Vec2& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
  };
  // Points on an edge count as inside, so an ear is refused if another corner touches it.
  auto inside = [&](const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
  };
  // Each pass cuts off one corner, so a simple outline of n points needs n - 3 passes; the guard
  // bounds the loop for anything else.
  int guard = 0;
  while (idx.size() > 3 && guard++ < 10000) {
    bool clipped = false;
    for (size_t i = 0; i < idx.size(); ++i) {
      uint32_t ia = idx[(i + idx.size() - 1) % idx.size()], ib = idx[i], ic = idx[(i + 1) % idx.size()];
      const Vec2 &a = poly[ia], &b = poly[ib], &c = poly[ic];
      // Reflex and nearly straight corners can't be ears.
      if (cross2(a, b, c) <= 1e-9f) continue;
      bool empty = true;
      for (uint32_t j : idx) {
        if (j == ia || j == ib || j == ic) continue;
        if (inside(poly[j], a, b, c)) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      out.push_back({ia, ib, ic});
      idx.erase(idx.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    // With no ear left, as a self-crossing outline can cause, the triangles found so far are
    // returned.
    if (!clipped) break;
  }
  if (idx.size() == 3) out.push_back({idx[0], idx[1], idx[2]});
  return out;
}

// A position rounded to whole steps of 0.00001, so that points which differ only by rounding error
// normally compare equal: 0.123456 becomes 12346. Integers also give std::map a strict order.
struct Key {
  int64_t x, y, z;
  bool operator<(const Key& o) const { return std::tie(x, y, z) < std::tie(o.x, o.y, o.z); }
};
Key keyOf(const Vec3& p) { return {std::llround(p.x * 1e5), std::llround(p.y * 1e5), std::llround(p.z * 1e5)}; }

}  // namespace

// Points are stored row by row, so point (r, c) has index r * cols + c. The function is called
// once per point in that order.
Surface grid(int rows, int cols, const std::function<Vec3(int, int)>& at) {
  Surface s;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      s.positions.push_back(at(r, c));
      s.chart.push_back(
          {cols > 1 ? static_cast<float>(c) / (cols - 1) : 0.0f, rows > 1 ? static_cast<float>(r) / (rows - 1) : 0.0f});
    }
  auto id = [cols](int r, int c) { return static_cast<uint32_t>(r * cols + c); };
  auto keep = [&](uint32_t a, uint32_t b, uint32_t c) {
    Vec3 n = faceNormal(s.positions[a], s.positions[b], s.positions[c]);
    if (length(n) > 1e-9f) s.triangles.push_back({a, b, c});
  };
  for (int r = 0; r + 1 < rows; ++r)
    for (int c = 0; c + 1 < cols; ++c) {
      uint32_t a = id(r, c), b = id(r, c + 1), cc = id(r + 1, c + 1), d = id(r + 1, c);
      // Both triangles share the diagonal from a to cc and face along (row step) x (column step).
      // Callers that need the other side swap two indices afterwards.
      keep(a, cc, b);
      keep(a, d, cc);
    }
  // The chart takes the length of the longest row and the longest column, so a sphere is measured
  // at its equator and not at its poles.
  float w = 0, h = 0;
  for (int r = 0; r < rows; ++r) {
    std::vector<Vec3> row;
    for (int c = 0; c < cols; ++c) row.push_back(s.positions[id(r, c)]);
    w = std::max(w, polylineLength(row));
  }
  for (int c = 0; c < cols; ++c) {
    std::vector<Vec3> col;
    for (int r = 0; r < rows; ++r) col.push_back(s.positions[id(r, c)]);
    h = std::max(h, polylineLength(col));
  }
  // The floor keeps the chart's sides above zero even when all points of a row or column coincide.
  s.chartWidth = std::max(w, 0.01f);
  s.chartHeight = std::max(h, 0.01f);
  return s;
}

// Adds up the signed volumes (times six) of the tetrahedra between the origin and each triangle.
// For a closed surface the sum is negative exactly when it is wound inward, wherever the origin
// lies; for an open one the sign depends on the origin.
void orientOutward(Surface& s) {
  double volume = 0;
  for (const auto& t : s.triangles) {
    const Vec3 &a = s.positions[t[0]], &b = s.positions[t[1]], &c = s.positions[t[2]];
    volume += sys::dot(a, sys::cross(b, c));
  }
  if (volume < 0)
    for (auto& t : s.triangles) std::swap(t[1], t[2]);
}

Shape lathe(const std::vector<Vec2>& profile, int segments, float sx, float sz, float startDegrees) {
  float start = radians(startDegrees);
  Surface s = grid(static_cast<int>(profile.size()), segments + 1, [&](int r, int c) {
    // The last column wraps to column 0's angle, so both sides of the seam have identical
    // positions and finish can smooth across it, while their chart u stays 0 and 1.
    float a = start + 2.0f * Pi * static_cast<float>(c % segments) / segments;
    const Vec2& p = profile[r];
    return Vec3{p.x * std::cos(a) * sx, p.y, p.x * std::sin(a) * sz};
  });
  // An open profile has no volume to test. Running from bottom to top, it already faces away from
  // the axis with grid's winding.
  bool closed = profile.front().x == 0.0f && profile.back().x == 0.0f;
  if (closed) orientOutward(s);
  return {s};
}

// Turns a unit half circle into a sphere and then stretches it, so the chart size measured on the
// unit sphere has to be scaled as well.
Shape ellipsoid(const Vec3& radii, int segments, int rings) {
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    float a = -Pi / 2 + Pi * static_cast<float>(i) / rings;
    // The poles are set to exactly 0 because the cosine of a rounded Pi / 2 isn't, and lathe
    // compares with 0 to recognise a closed profile. With 4 rings the radii are 0, 0.707, 1,
    // 0.707, 0.
    profile.push_back({i == 0 || i == rings ? 0.0f : std::cos(a), std::sin(a)});
  }
  Shape shape = lathe(profile, segments);
  for (auto& v : shape[0].positions) v = mul(v, radii);
  Surface& s = shape[0];
  s.chartWidth *= std::max(radii.x, radii.z);
  s.chartHeight *= radii.y;
  return shape;
}

Shape cylinder(float r0, float r1, float y0, float y1, int segments) {
  // The points at radius 0 add the two caps and make the profile closed, so lathe also settles the
  // winding.
  return lathe({{0, y0}, {r0, y0}, {r1, y1}, {0, y1}}, segments);
}

Shape box(const Vec3& lo, const Vec3& hi) {
  Vec3 size = hi - lo;
  Vec3 mid = (lo + hi) * 0.5f;
  Shape shape;
  // Each face its own chart so that every side gets an undistorted rectangle.
  auto face = [&](const Vec3& corner, const Vec3& eu, const Vec3& ev) {
    Shape q = quad(corner, eu, ev);
    shape.push_back(q[0]);
  };
  float x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
  face({x0, y1, z0}, {size.x, 0, 0}, {0, -size.y, 0});   // front (-z)
  face({x1, y1, z1}, {-size.x, 0, 0}, {0, -size.y, 0});  // back (+z)
  face({x0, y1, z1}, {0, 0, -size.z}, {0, -size.y, 0});  // left (-x)
  face({x1, y1, z0}, {0, 0, size.z}, {0, -size.y, 0});   // right (+x)
  face({x0, y1, z1}, {size.x, 0, 0}, {0, 0, -size.z});   // top
  face({x0, y0, z0}, {size.x, 0, 0}, {0, 0, size.z});    // bottom
  // Wind each face away from the box's middle.
  for (auto& s : shape) {
    // One triangle decides for the whole flat face. The front, for example, comes out of quad
    // facing +z and is turned round here. The box needs some extent on all three axes, since a
    // face without area has no triangles.
    const auto& t = s.triangles[0];
    Vec3 n = faceNormal(s.positions[t[0]], s.positions[t[1]], s.positions[t[2]]);
    if (sys::dot(n, s.positions[t[0]] - mid) < 0)
      for (auto& tri : s.triangles) std::swap(tri[1], tri[2]);
  }
  return shape;
}

// Faces along edgeV x edgeU; swapping the two edges turns it over.
Shape quad(const Vec3& corner, const Vec3& edgeU, const Vec3& edgeV, int nu, int nv) {
  Surface s = grid(nv + 1, nu + 1, [&](int r, int c) {
    return corner + edgeU * (static_cast<float>(c) / nu) + edgeV * (static_cast<float>(r) / nv);
  });
  return {s};
}

// Returns three surfaces in a fixed order: the cap at z0, the cap at z1, and the strip around the
// side. The winding fixes below assume z0 < z1.
Shape extrude(const std::vector<Vec2>& polygon, float z0, float z1) {
  Shape shape;
  float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
  for (const auto& p : polygon) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  auto tris = triangulate(polygon);
  for (int side = 0; side < 2; ++side) {
    Surface cap;
    float z = side == 0 ? z0 : z1;
    for (const auto& p : polygon) {
      cap.positions.push_back({p.x, p.y, z});
      // u is mirrored on the z1 cap, as on the back of a box, where u runs toward -x. The 1e-6
      // floor avoids dividing by zero for an outline without width.
      float u = (p.x - minX) / std::max(maxX - minX, 1e-6f);
      cap.chart.push_back({side == 0 ? u : 1.0f - u, (maxY - p.y) / std::max(maxY - minY, 1e-6f)});
    }
    cap.triangles = tris;
    cap.chartWidth = std::max(maxX - minX, 0.01f);
    cap.chartHeight = std::max(maxY - minY, 0.01f);
    shape.push_back(cap);
  }
  // Triangles come out counter-clockwise in xy, facing +z: right for the back cap,
  // turned round for the front one.
  for (auto& t : shape[0].triangles) std::swap(t[1], t[2]);
  // The strip follows the outline itself, so it needs its own winding check; triangulate only
  // reorders its indices.
  float area = 0;
  size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2& a = polygon[i];
    const Vec2& b = polygon[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  std::vector<Vec2> ccw = polygon;
  if (area < 0) std::reverse(ccw.begin(), ccw.end());
  Surface sideStrip = grid(2, static_cast<int>(n) + 1, [&](int r, int c) {
    const Vec2& p = ccw[static_cast<size_t>(c) % n];
    return Vec3{p.x, p.y, r == 0 ? z0 : z1};
  });
  // The grid winds a counter-clockwise outline inward.
  for (auto& t : sideStrip.triangles) std::swap(t[1], t[2]);
  shape.push_back(sideStrip);
  return shape;
}

Shape sweep(const std::vector<Vec3>& path, const std::vector<float>& radii, int segments) {
  size_t n = path.size();
  std::vector<Vec3> tangent(n), normal(n), binormal(n);
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour; the two ends use the
    // one neighbour they have.
    Vec3 a = path[i > 0 ? i - 1 : 0], b = path[i + 1 < n ? i + 1 : n - 1];
    tangent[i] = sys::normalize(b - a);
  }
  // The helper axis must not be parallel to the path, or the cross product vanishes. Within about
  // 26 degrees of vertical, x replaces y.
  Vec3 up = std::fabs(tangent[0].y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  normal[0] = sys::normalize(sys::cross(up, tangent[0]));
  for (size_t i = 0; i < n; ++i) {
    if (i > 0) {
      // Carry the previous normal along without twisting.
      Vec3 nn = normal[i - 1] - tangent[i] * sys::dot(normal[i - 1], tangent[i]);
      normal[i] = length(nn) > 1e-6f ? sys::normalize(nn) : normal[i - 1];
    }
    binormal[i] = sys::cross(tangent[i], normal[i]);
  }
  // One ring per path point plus a row at each end whose columns all fall on the path's end point.
  // grid drops the empty triangles this makes. radii is read at the same index as path, so it must
  // be at least as long.
  int rows = static_cast<int>(n) + 2;
  Surface s = grid(rows, segments + 1, [&](int r, int c) {
    if (r == 0) return path.front();
    if (r == rows - 1) return path.back();
    size_t i = static_cast<size_t>(r - 1);
    float a = 2.0f * Pi * static_cast<float>(c % segments) / segments;
    return path[i] + (normal[i] * std::cos(a) + binormal[i] * std::sin(a)) * radii[i];
  });
  orientOutward(s);
  return {s};
}

// Chart sides don't follow the axes of the model, so both grow by the mean scale: scaling by 1, 2
// and 4 doubles each, the cube root of 8. A negative determinant means mirroring, which turns
// triangles inside out, so their winding is swapped back.
Shape transformed(Shape shape, const sys::Matrix& m) {
  float sx = length(transformDirection({1, 0, 0}, m));
  float sy = length(transformDirection({0, 1, 0}, m));
  float sz = length(transformDirection({0, 0, 1}, m));
  float det = sys::dot(transformDirection({1, 0, 0}, m),
                       sys::cross(transformDirection({0, 1, 0}, m), transformDirection({0, 0, 1}, m)));
  float grow = std::cbrt(sx * sy * sz);
  for (auto& s : shape) {
    for (auto& p : s.positions) p = transformPoint(p, m);
    s.chartWidth *= grow;
    s.chartHeight *= grow;
    if (det < 0)
      for (auto& t : s.triangles) std::swap(t[1], t[2]);
  }
  return shape;
}

// With row vectors the leftmost matrix acts first: scale along the shape's own axes, then turn,
// then move.
sys::Matrix place(const Vec3& at, const Euler& turn, const Vec3& scale) {
  return sys::scaling(scale.x, scale.y, scale.z) * sys::rotationQuaternion(fromEuler(turn)) *
         sys::translation(at.x, at.y, at.z);
}

void append(Shape& to, const Shape& more) { to.insert(to.end(), more.begin(), more.end()); }

int triangleCount(const Shape& shape) {
  int n = 0;
  for (const auto& s : shape) n += static_cast<int>(s.triangles.size());
  return n;
}

FinishedSurface finish(const Surface& s) {
  std::vector<Vec3> faceN(s.triangles.size());
  for (size_t t = 0; t < s.triangles.size(); ++t) {
    const auto& tri = s.triangles[t];
    faceN[t] = faceNormal(s.positions[tri[0]], s.positions[tri[1]], s.positions[tri[2]]);
  }
  // Faces around each welded position.
  std::map<Key, std::vector<size_t>> around;
  // Faces are gathered by position, not by vertex index, so the two sides of a chart seam see each
  // other's faces.
  for (size_t t = 0; t < s.triangles.size(); ++t)
    for (uint32_t v : s.triangles[t]) around[keyOf(s.positions[v])].push_back(t);
  float creaseCos = std::cos(radians(s.creaseDegrees));
  FinishedSurface out;
  // One output vertex per source vertex and rounded normal. Corners with the same normal share it,
  // a crease splits it, and seam vertices stay apart because their indices differ.
  std::map<std::tuple<uint32_t, int64_t, int64_t, int64_t>, uint32_t> made;
  for (size_t t = 0; t < s.triangles.size(); ++t) {
    Vec3 own = sys::normalize(faceN[t]);
    std::array<uint32_t, 3> tri{};
    for (int k = 0; k < 3; ++k) {
      uint32_t v = s.triangles[t][k];
      Vec3 sum{};
      // Sums the faces within the crease angle of this one, larger faces counting more. At 50
      // degrees the limit is a cosine of 0.643: the sides of a 12-sided cylinder (30 degrees,
      // 0.866) blend, while side and cap (90 degrees, 0) keep a hard edge.
      for (size_t f : around[keyOf(s.positions[v])])
        if (sys::dot(sys::normalize(faceN[f]), own) >= creaseCos) sum = sum + faceN[f];
      Vec3 n = length(sum) > 1e-12f ? sys::normalize(sum) : own;
      auto key = std::make_tuple(v, std::llround(n.x * 1e4), std::llround(n.y * 1e4), std::llround(n.z * 1e4));
      auto it = made.find(key);
      if (it == made.end()) {
        it = made.emplace(key, static_cast<uint32_t>(out.positions.size())).first;
        out.positions.push_back(s.positions[v]);
        out.normals.push_back(n);
        out.chart.push_back(s.chart[v]);
      }
      tri[k] = it->second;
    }
    out.triangles.push_back(tri);
  }
  return out;
}

}  // namespace modelgen
