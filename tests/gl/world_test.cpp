// World vertices through the game's left-handed projection, depth shared with screen
// vertices, vertex buffers, meshes drawn a subset at a time, and ambient-only lighting.
#include "gl_fixture.h"
#include "sys/math/matrix.h"

namespace gltest {
namespace {

constexpr uint32_t White = sys::argb(255, 255, 255, 255);

// A square of side 2s facing the camera at (x, y, z), as a fan.
std::array<QuadVertex, 4> square(float x, float y, float z, float s, uint32_t argb) {
  // The corners run top-left, top-right, bottom-right, bottom-left, so a fan from the first one
  // makes triangles 0-1-2 and 0-2-3. World y grows upward, hence y + s for the top edge.
  return {{{x - s, y + s, z, argb, 0, 0},
           {x + s, y + s, z, argb, 1, 0},
           {x + s, y - s, z, argb, 1, 1},
           {x - s, y - s, z, argb, 0, 1}}};
}

// Puts the camera at the origin looking along +z with an identity world matrix, so a vertex's z is
// also its distance in front of the camera.
struct WorldTest : GlDeviceTest {
  void SetUp() override {
    openGame();
    // A fatal assertion inside openGame ends only that call, so SetUp has to stop by itself before
    // it uses a device that may still be null.
    if (HasFatalFailure()) return;
    device->setTransform(sys::TransformKind::View, sys::lookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0}));
    device->setTransform(sys::TransformKind::World, sys::Matrix::identity());
  }
  void draw(const std::array<QuadVertex, 4>& q) {
    // Set on each draw, so that a vertex format left behind by an earlier draw cannot matter.
    device->setVertexFormat(sys::QuadVertexFormat);
    device->drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, q.data(), sizeof(QuadVertex));
  }
  // Where the game's projection puts a world point, in back-buffer pixels.
  void project(float x, float y, float z, int& px, int& py) {
    // Rebuilds SetUp's view and multiplies it by a projection with a 45 degree vertical field of
    // view, 4:3, near plane 1 and far plane 50. The view here and in SetUp must change together,
    // or the tests will look at the wrong pixels.
    sys::Matrix viewProj = sys::lookAtLH({0, 0, 0}, {0, 0, 1}, {0, 1, 0}) *
                           sys::perspectiveFovLH(0.7853982f, 1024.0f / 768.0f, 1.0f, 50.0f);
    sys::Vector3 ndc = sys::transformCoord({x, y, z}, viewProj);
    // Maps -1..1 to the 1024 x 768 back buffer that openGame's default settings give; the cast
    // drops the fraction and leaves the pixel that holds the point. The y axis is flipped because
    // rows count downward.
    px = static_cast<int>((ndc.x + 1) / 2 * 1024);
    py = static_cast<int>((1 - ndc.y) / 2 * 768);
  }
};

TEST_F(WorldTest, PointsLandWhereTheLeftHandedProjectionPutsThem) {
  draw(square(1.0f, 0.5f, 10, 0.05f, sys::argb(255, 255, 0, 0)));
  int px = 0, py = 0;
  project(1.0f, 0.5f, 10, px, py);
  EXPECT_NEAR(px, 604, 1) << "x grows to the right: 512 + 512 x 0.1811";
  EXPECT_NEAR(py, 337, 1) << "y grows upward: 384 - 384 x 0.1207";
  sys::Image image = frame();
  EXPECT_EQ(at(image, px, py), (Rgba{255, 0, 0, 255}));
  // The mirrored positions must stay black, which rules out a flipped x or y axis.
  EXPECT_EQ(at(image, 1024 - px, py), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(image, px, 768 - py), (Rgba{0, 0, 0, 255}));
}

TEST_F(WorldTest, OnlyWhatLiesBetweenTheNearAndFarPlanesIsDrawn) {
  const float depths[] = {0.9f, 1.1f, 49.5f, 50.5f};
  const bool shown[] = {false, true, true, false};
  for (int i = 0; i < 4; ++i) {
    float z = depths[i];
    // Position and size grow with z, so the perspective divide cancels them and each square lands
    // where a square at (-1.5 + i, 0, 10) would. For z = 50.5 and i = 3, x is 7.575 and x / z is
    // 0.15, the same as 1.5 / 10. That is why the check below projects at depth 10 whatever the
    // real depth.
    draw(square(-1.5f * z / 10 + i * z / 10, 0, z, 0.02f * z, sys::argb(255, 0, 255, 0)));
  }
  sys::Image image = frame();
  for (int i = 0; i < 4; ++i) {
    int px = 0, py = 0;
    project(-1.5f + i * 1.0f, 0, 10, px, py);
    EXPECT_EQ(at(image, px, py).g == 255, shown[i]) << "depth " << depths[i];
  }
}

TEST_F(WorldTest, WorldAndScreenVerticesShareOneDepthScale) {
  // At 10 render units the depth is (50 / 49) x (1 - 1 / 10) = 0.918.
  draw(square(0, 0, 10, 2, sys::argb(255, 255, 0, 0)));
  // Both screen quads lie inside the red square, which spans about 185 pixels each way from the
  // centre, so depth alone decides what shows.
  screenQuad(500, 380, 510, 390, 0.91f, sys::argb(255, 0, 255, 0));  // nearer: drawn
  screenQuad(520, 380, 530, 390, 0.93f, sys::argb(255, 0, 0, 255));  // farther: hidden
  sys::Image image = frame();
  EXPECT_EQ(at(image, 505, 385), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(at(image, 525, 385), (Rgba{255, 0, 0, 255}));
}

TEST_F(WorldTest, VertexBuffersDrawTheirRangeOnceUnlocked) {
  auto buffer = device->createVertexBuffer(8 * sizeof(QuadVertex), sys::QuadVertexFormat);
  // The vertices are written through the locked pointer, and the buffer is unlocked before
  // anything draws from it.
  auto* v = static_cast<QuadVertex*>(buffer->lock());
  ASSERT_NE(v, nullptr);
  auto left = square(-1, 0, 10, 0.3f, sys::argb(255, 0, 255, 0));
  auto right = square(1, 0, 10, 0.3f, sys::argb(255, 0, 0, 255));
  std::copy(left.begin(), left.end(), v);
  std::copy(right.begin(), right.end(), v + 4);
  buffer->unlock();
  device->setVertexFormat(sys::QuadVertexFormat);
  device->setStreamSource(0, buffer.get(), sizeof(QuadVertex));
  // Two fan triangles starting at vertex 4 use vertices 4 to 7. The left square is in the buffer
  // too, so a draw that ignored the start vertex would colour its centre, which is checked to be
  // black.
  device->drawPrimitive(sys::PrimitiveType::TriangleFan, 4, 2);  // the right square only
  // This range would need vertices 6 to 9, but the buffer holds only 0 to 7.
  device->drawPrimitive(sys::PrimitiveType::TriangleFan, 6, 2);  // past the end: nothing
  int lx, ly, rx, ry;
  project(-1, 0, 10, lx, ly);
  project(1, 0, 10, rx, ry);
  sys::Image image = frame();
  EXPECT_EQ(at(image, lx, ly), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(at(image, rx, ry), (Rgba{0, 0, 255, 255}));
}

TEST_F(WorldTest, LightingUsesAmbientAndEmissiveWithTheAlphaOfTheDiffuseSource) {
  sys::Material material;
  // The diffuse colour of 0.9 must not show up in the results; only its alpha of 0.5 counts, and
  // only where there is no vertex colour.
  material.diffuse = {0.9f, 0.9f, 0.9f, 0.5f};
  material.ambient = {0.5f, 0.25f, 1.0f, 1.0f};
  material.emissive = {0.1f, 0.0f, 0.0f, 0.0f};
  device->setMaterial(material);

  // A mesh of two triangles, one subset each, without vertex colours.
  sys::MeshData data;
  data.vertices = {{-2, 1, 10, 0, 0, -1, 0, 0, 0},
                   {-1, 1, 10, 0, 0, -1, 0, 1, 0},
                   {-1, 0, 10, 0, 0, -1, 0, 1, 1},
                   {-2, 0, 10, 0, 0, -1, 0, 0, 1}};
  data.indices = {0, 1, 2, 0, 2, 3};
  // Each subset is a first index and an index count. Indices 0, 1, 2 form the upper-right triangle
  // and 0, 2, 3 the lower-left one.
  data.subsets = {{0, 3}, {3, 3}};
  data.hasNormals = true;
  auto mesh = device->createMesh(data);
  ASSERT_EQ(mesh->subsetCount(), 2u);

  device->setRenderState(sys::RenderState::Lighting, 1u);
  device->drawSubset(*mesh, 1);                                   // lower-left triangle only
  draw(square(1.5f, 0.5f, 10, 0.5f, sys::argb(200, 0, 255, 0)));  // vertex colours: alpha 200
  device->setRenderState(sys::RenderState::Lighting, 0u);
  draw(square(1.5f, -1.5f, 10, 0.5f, sys::argb(255, 0, 255, 0)));  // unlit: its own colour
  device->setMaterial(sys::Material{});
  // Moves the square down to y -1 to -2, clear of the shapes already drawn, for a second mesh made
  // from the same data.
  data.vertices[0].y = data.vertices[1].y = -1, data.vertices[2].y = data.vertices[3].y = -2;
  auto unlit = device->createMesh(data);
  device->drawSubset(*unlit, 0);  // unlit, no vertex colours: white
  keep("lighting");

  sys::Image image = frame();
  // Projects at depth 10, where everything in this test was drawn.
  auto colourAt = [&](float x, float y) {
    int px, py;
    project(x, y, 10, px, py);
    return at(image, px, py);
  };
  // (emissive + ambient x white) x alpha over black.
  EXPECT_EQ(colourAt(-1.8f, 0.2f), (Rgba{77, 32, 128, 255})) << "mesh: alpha of the material's diffuse";
  EXPECT_EQ(colourAt(-1.2f, 0.8f), (Rgba{0, 0, 0, 255})) << "subset 0 not drawn";
  // The same lit colour (0.6, 0.25, 1.0) times alpha 200 / 255 gives 120, 50 and 200; the quad's
  // own green plays no part.
  EXPECT_EQ(colourAt(1.5f, 0.5f), (Rgba{120, 50, 200, 255})) << "quad: alpha of its vertex colour";
  EXPECT_EQ(colourAt(1.5f, -1.5f), (Rgba{0, 255, 0, 255}));
  EXPECT_EQ(colourAt(-1.2f, -1.2f), (Rgba{255, 255, 255, 255}));
}

}  // namespace
}  // namespace gltest
