// Models read from X files drawn on the OpenGL device: a box of the reader's fixtures
// with two materials, vertex colours and a hinged lid, and a character made by another
// program, posed by its animation keys.
#include "core/angle_tables.h"
#include "gl_fixture.h"
#include "models/model.h"
#include "sys/math/matrix.h"

namespace gltest {
namespace {

struct ModelPicture : GlDeviceTest {
  void SetUp() override {
    setModelReport([](const ModelMessage&) {});  // the files name textures that are not here
    angleTables.build();
    openGame();
    if (HasFatalFailure()) return;
    device->setTransform(sys::TransformKind::View, sys::lookAtLH({0, 0.5f, -3.0f}, {0, 0.3f, 0}, {0, 1, 0}));
    // Lit by a white ambient light, so that each subset shows its material's colour.
    device->setRenderState(sys::RenderState::Lighting, 1u);
  }
  void TearDown() override {
    setModelReport(nullptr);
    GlDeviceTest::TearDown();
  }
  // Whether any pixel of the area is not black.
  bool anythingIn(const sys::Image& image, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (at(image, x, y) != (Rgba{0, 0, 0, 255})) return true;
    return false;
  }
};

TEST_F(ModelPicture, TheFixtureBoxWithItsMaterials) {
  Model box;
  box.load(std::string(MORVANE2_SOURCE_DIR) + "/tests/sys/xfile/fixtures/animated.x", *device);
  ASSERT_EQ(box.frames.size(), 2u);
  sys::Matrix world;
  worldMatrix(world, -0.5f, 0, 0, 1, 1, 1, 0, 30);
  box.setTime(10.0f);  // the lid half open
  EXPECT_EQ(box.draw(*device, world, 1.0f), 2);
  keep("model_box");
  const sys::Image image = frame();
  EXPECT_TRUE(anythingIn(image, 400, 300, 624, 468));
  EXPECT_FALSE(anythingIn(image, 0, 0, 100, 100)) << "the corner stays clear";
}

TEST_F(ModelPicture, ACharacterFromAnotherProgramPosedByItsKeys) {
  Model character;
  character.load(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/BCN_Epileptic.X", *device);
  ASSERT_EQ(character.frames.size(), 57u);
  sys::Matrix world;
  worldMatrix(world, 0, 0.3f, 0, 1, 1, 1, 0, 180);
  for (float t : {0.0f, 40.0f}) {
    device->clear(sys::argb(255, 0, 0, 0), 1.0f);
    character.setTime(t);
    character.draw(*device, world, 1.0f);
    keep("model_character_" + std::to_string(static_cast<int>(t)));
    EXPECT_TRUE(anythingIn(frame(), 480, 250, 544, 520)) << "time " << t;
  }
}

}  // namespace
}  // namespace gltest
