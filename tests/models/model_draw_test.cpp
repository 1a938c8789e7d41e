#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "models/key_sampling.h"
#include "sys/gfx/null_device.h"

// Every allocation of this test program goes through these, counted while an
// AllocationCounter lives.
namespace {

std::atomic<int> counting{0};
std::atomic<size_t> allocations{0};

void* allocate(std::size_t size) {
  if (counting.load(std::memory_order_relaxed) > 0) allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

struct AllocationCounter {
  AllocationCounter() {
    allocations = 0;
    ++counting;
  }
  ~AllocationCounter() { --counting; }
  size_t count() const { return allocations.load(); }
};

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using sys::CallKind;

void expectNear(const sys::Matrix& a, const sys::Matrix& b) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(a.m[r][c], b.m[r][c], 1e-5f) << "row " << r << " col " << c;
}

TEST(KeySampling, PeriodWrapAndBlendBackToTheFirstKey) {
  const std::vector<VectorKey> keys = {{0, 0, 0, 0}, {10, 10, 1, 0}, {20, 30, 2, 0}};
  struct Case {
    float time, x;
  } cases[] = {
      {0, 0},  {5, 5},  {10, 10}, {15, 20}, {20, 30}, {20.5f, 15},  // halfway from the last key back to the first
      {21, 0},                                                      // the period is the last key's time + 1
      {26, 5}, {47, 5}, {-3, 0},                                    // before the first key: the first key
  };
  for (const Case& c : cases) EXPECT_NEAR(sampleVectorKeys(keys, c.time).x, c.x, 1e-4f) << "time " << c.time;

  const std::vector<VectorKey> single = {{0, 3, 4, 5}};
  for (float t : {0.0f, 0.5f, 7.0f, 1000.0f}) EXPECT_EQ(sampleVectorKeys(single, t).y, 4.0f);

  const std::vector<VectorKey> late = {{5, 1, 0, 0}, {0xFFFFFFFFu, 3, 0, 0}};
  EXPECT_FALSE(std::isnan(sampleVectorKeys(late, 100.0f).x)) << "a last key at the top of the range";
}

TEST(KeySampling, RotationsBlendTheConjugatesOfTheFileQuaternions) {
  // A quarter turn about y, stored as the file has it (x, y, z, w after the reorder).
  const float s = std::sqrt(0.5f);
  const std::vector<RotationKey> keys = {{0, 0, 0, 0, 1}, {10, 0, s, 0, s}};
  const sys::Quaternion end = sampleRotationKeys(keys, 10.0f);
  EXPECT_NEAR(end.y, -s, 1e-6f);
  EXPECT_NEAR(end.w, s, 1e-6f);
  const sys::Quaternion half = sampleRotationKeys(keys, 5.0f);
  EXPECT_NEAR(half.y, -std::sin(3.14159265f / 8), 1e-5f);
  EXPECT_NEAR(half.w, std::cos(3.14159265f / 8), 1e-5f);
}

const char* TwoMaterialMesh =
    "Mesh body { 3; 0;0;0;, 1;0;0;, 0;1;0;; 2; 3;0,1,2;, 3;0,2,1;;"
    " MeshMaterialList { 2; 2; 0, 1;; Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; }"
    " Material { 0;1;0;1;; 0; 0;0;0;; 0;0;0;; } } }";

TEST_F(ModelFixture, DrawComposesTheHierarchyAndDrawsEverySubset) {
  Model model;
  load(model, std::string("Frame A { FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 1,0,0,1;; }"
                          "  Frame B { FrameTransformMatrix { 0,0,-1,0, 0,1,0,0, 1,0,0,0, 0,2,0,1;; } ") +
                  TwoMaterialMesh + " } }");
  ASSERT_EQ(model.frames.size(), 2u);
  const sys::Matrix world = sys::translation(0, 0, 5);
  model.setTime(7.0f);  // no AnimationSet: the time changes nothing
  device.beginScene();
  device.clearCalls();
  EXPECT_EQ(model.draw(device, world, 0.5f), 2);

  const auto& calls = device.calls();
  ASSERT_EQ(calls.size(), 8u) << device.transcript();
  const sys::Matrix a = model.frames[0]->localMatrix;
  const sys::Matrix b = model.frames[1]->localMatrix;
  EXPECT_EQ(calls[0].kind, CallKind::SetTransform);
  EXPECT_EQ(calls[0].transform, sys::TransformKind::World);
  expectNear(calls[0].matrix, a * world);
  EXPECT_EQ(calls[1].kind, CallKind::SetTransform);
  expectNear(calls[1].matrix, b * a * world);
  const sys::Vector3 p = sys::transformCoord({1, 0, 0}, calls[1].matrix);
  EXPECT_NEAR(p.x, 1.0f, 1e-6f);  // B turns +x onto -z, then moves up 2, then A moves +x 1
  EXPECT_NEAR(p.y, 2.0f, 1e-6f);
  EXPECT_NEAR(p.z, 4.0f, 1e-6f);
  const ModelMesh& mesh = *model.frames[1]->meshes[0];
  for (uint32_t j = 0; j < 2; ++j) {
    const auto& material = calls[2 + 3 * j];
    const auto& texture = calls[3 + 3 * j];
    const auto& draw = calls[4 + 3 * j];
    EXPECT_EQ(material.kind, CallKind::SetMaterial);
    EXPECT_EQ(material.material.diffuse.a, 0.5f);
    EXPECT_EQ(material.material.diffuse.r, j == 0 ? 1.0f : 0.0f);
    EXPECT_EQ(texture.kind, CallKind::SetTexture);
    EXPECT_EQ(texture.stage, 0);
    EXPECT_EQ(texture.texture, nullptr);
    EXPECT_EQ(draw.kind, CallKind::DrawSubset);
    EXPECT_EQ(draw.mesh, mesh.mesh.get());
    EXPECT_EQ(draw.subset, j);
  }
  // The opacity stays in the materials until the next draw sets another.
  EXPECT_EQ(mesh.materials[0].diffuse.a, 0.5f);
  EXPECT_EQ(mesh.materials[1].diffuse.a, 0.5f);
  model.draw(device, world, 1.0f);
  EXPECT_EQ(mesh.materials[1].diffuse.a, 1.0f);
}

TEST_F(ModelFixture, AnAnimatedModelIsPosedFromItsKeysAlone) {
  Model model;
  load(model, std::string("Frame Root { FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 50,50,50,1;; }"
                          "  Frame Arm { FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 9,9,9,1;; } ") +
                  TwoMaterialMesh +
                  " } }"
                  "AnimationSet { Animation { { Root } AnimationKey { 2; 2; 0; 3; 0,0,0;;, 10; 3; 10,0,0;;; } }"
                  "  Animation { { Arm } AnimationKey { 1; 1; 0; 3; 2,2,2;;; }"
                  "    AnimationKey { 0; 1; 0; 4; 0.7071068,0,0.7071068,0;;; }"
                  "    AnimationKey { 2; 1; 0; 3; 0,1,0;;; } } }");
  ASSERT_EQ(model.hasAnimation, 1);
  device.beginScene();
  model.setTime(5.0f);
  device.clearCalls();
  model.draw(device, sys::Matrix::identity(), 1.0f);
  const auto transforms = device.callsOf(CallKind::SetTransform);
  ASSERT_EQ(transforms.size(), 2u);
  expectNear(transforms[0]->matrix, sys::translation(5, 0, 0));
  // The arm: scaled by 2, turned by the conjugate of the file's quarter turn about y, moved up 1,
  // then carried by the root; the FrameTransformMatrix values play no part.
  const sys::Matrix turn = sys::rotationY(-3.14159265f / 2);
  expectNear(transforms[1]->matrix,
             sys::scaling(2, 2, 2) * turn * sys::translation(0, 1, 0) * sys::translation(5, 0, 0));
  const sys::Vector3 p = sys::transformCoord({1, 0, 0}, transforms[1]->matrix);
  EXPECT_NEAR(p.x, 5.0f, 1e-5f);
  EXPECT_NEAR(p.z, 2.0f, 1e-5f);

  model.setTime(10.5f);  // halfway from the last root key back to the first
  device.clearCalls();
  model.draw(device, sys::Matrix::identity(), 1.0f);
  expectNear(device.callsOf(CallKind::SetTransform)[0]->matrix, sys::translation(5, 0, 0));
}

TEST_F(ModelFixture, AFrameWithoutMeshesOnlySetsItsTransform) {
  Model model;
  load(model, "Frame Empty { }");
  device.beginScene();
  device.clearCalls();
  EXPECT_EQ(model.draw(device, sys::Matrix::identity(), 1.0f), 1);
  ASSERT_EQ(device.calls().size(), 1u);
  EXPECT_EQ(device.calls()[0].kind, CallKind::SetTransform);
}

}  // namespace

namespace {

TEST_F(ModelFixture, ARealFilesKeysReproduceItsFrameMatrices) {
  // The exporter of this character wrote each mesh frame's pose twice: as its
  // FrameTransformMatrix and as its single set of keys. Posed from the keys (with the
  // file's quaternions conjugated), the frames must stand as the matrices say.
  Model model;
  model.load(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/BCN_Epileptic.X", device);
  ASSERT_EQ(model.hasAnimation, 1);
  model.setTime(0.0f);
  model.draw(device, sys::Matrix::identity(), 1.0f);
  int checked = 0;
  for (const auto& frame : model.frames) {
    if (frame->meshes.empty()) continue;
    SCOPED_TRACE(frame->name);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(frame->animMatrix.m[r][c], frame->localMatrix.m[r][c], 1e-4f);
    ++checked;
  }
  EXPECT_EQ(checked, 3);
}

TEST_F(ModelFixture, DrawingAllocatesNothing) {
  Model model;
  model.load(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/BCN_Epileptic.X", device);
  // A device that records nothing, so that only the model's own work is counted.
  const auto quiet = sys::createNullDevice(64, 64);
  AllocationCounter counter;
  for (float t = 0; t < 200; t += 7.5f) {
    model.setTime(t);
    model.draw(*quiet, sys::Matrix::identity(), 0.5f);
  }
  EXPECT_EQ(counter.count(), 0u);
}

}  // namespace
