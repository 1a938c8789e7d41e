#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "rotation.h"
#include "vec.h"

namespace modelgen {

// A piece of surface with its own rectangle of the model's texture: chart coordinates
// run 0 to 1 over that rectangle, and the rectangle is chartWidth x chartHeight model
// units big, which sets how many texels it gets.
struct Surface {
  std::vector<Vec3> positions;
  std::vector<Vec2> chart;
  std::vector<std::array<uint32_t, 3>> triangles;
  float chartWidth = 0.0f;
  float chartHeight = 0.0f;
  float creaseDegrees = 50.0f;  // faces meeting at a sharper angle get a hard edge
};
using Shape = std::vector<Surface>;

// A surface after its normals have been worked out: one normal per vertex, vertices
// split where a hard edge or a chart seam needs it.
struct FinishedSurface {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> chart;
  std::vector<std::array<uint32_t, 3>> triangles;
};
FinishedSurface finish(const Surface& surface);

// A grid of rows x cols points; quads between them become two triangles each (empty
// ones at poles are dropped). Rows run along v, columns along u of the chart.
Surface grid(int rows, int cols, const std::function<Vec3(int row, int col)>& at);

// A solid of revolution about y: profile points are (radius, height) from bottom to top;
// sx and sz stretch it along x and z. A profile that starts and ends at radius 0 is closed.
Shape lathe(const std::vector<Vec2>& profile, int segments, float sx = 1.0f, float sz = 1.0f,
            float startDegrees = 0.0f);
Shape ellipsoid(const Vec3& radii, int segments, int rings);
// A frustum along y from y0 (radius r0) to y1 (radius r1), capped at both ends.
Shape cylinder(float r0, float r1, float y0, float y1, int segments);
// A box from lo to hi, sides aligned with the axes.
Shape box(const Vec3& lo, const Vec3& hi);
// A flat polygon in the xy plane (either winding) extruded from z0 to z1.
Shape extrude(const std::vector<Vec2>& polygon, float z0, float z1);
// A tube along a path; radius per path point; ends closed to points.
Shape sweep(const std::vector<Vec3>& path, const std::vector<float>& radii, int segments);
// A flat rectangle from corner along edgeU and edgeV, split into nu x nv quads.
Shape quad(const Vec3& corner, const Vec3& edgeU, const Vec3& edgeV, int nu = 1, int nv = 1);

// Placement of shapes.
Shape transformed(Shape shape, const sys::Matrix& m);
sys::Matrix place(const Vec3& at, const Euler& turn = {}, const Vec3& scale = {1, 1, 1});
void append(Shape& to, const Shape& more);
// Makes every closed surface face outward (its triangles wound so that face normals
// point away from the inside).
void orientOutward(Surface& s);
int triangleCount(const Shape& shape);

}  // namespace modelgen
