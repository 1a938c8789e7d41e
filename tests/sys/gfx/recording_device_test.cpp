/*
 * Drives a graphics device that draws nothing but keeps a record of the calls made on it. The
 * tests set state, draw, and then read back both the device's live state and the copy stored with
 * each draw. Refused calls matter as much as accepted ones: they appear in the record with a false
 * result and leave the state as it was. Draws need an open scene, so the tests that expect one to
 * succeed call beginScene first.
 */
#include "sys/gfx/recording_device.h"

#include <gtest/gtest.h>

namespace {

using sys::CallKind;
using sys::RecordingDevice;
using sys::RenderState;
using sys::TextureStageState;

// Laid out to match QuadVertexFormat: position, diffuse colour, then one pair of texture
// coordinates.
struct Vertex {
  float x, y, z;
  uint32_t diffuse;
  float u, v;
};
// Three floats, a 32-bit colour and two floats make 12 + 4 + 8 = 24 bytes. The size is passed as
// the stride, so padding would shift every vertex after the first.
static_assert(sizeof(Vertex) == 24);

TEST(RecordingDevice, KeepsTheStateEachCallLeavesAndSnapshotsItOnDraws) {
  RecordingDevice device;
  EXPECT_EQ(device.state().get(RenderState::Lighting), 1u) << "a new device lights";
  device.beginScene();
  device.setRenderState(RenderState::SrcBlend, sys::Blend::Zero);
  device.setTextureStageState(0, TextureStageState::AddressU, sys::TextureAddress::Mirror);
  sys::Matrix world = sys::translation(1, 2, 3);
  device.setTransform(sys::TransformKind::World, world);
  device.setVertexFormat(sys::QuadVertexFormat);
  Vertex quad[4] = {{0, 0, 0, 0xFFFFFFFF, 0, 0}, {1, 0, 0, 0xFF00FF00, 1, 0}, {1, 1, 0, 0, 1, 1}, {0, 1, 0, 0, 0, 1}};
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(Vertex));
  device.setRenderState(RenderState::SrcBlend, sys::Blend::One);  // after the draw: not in its snapshot
  device.endScene();

  auto draws = device.draws();
  ASSERT_EQ(draws.size(), 1u);
  const sys::DeviceCall& draw = *draws[0];
  EXPECT_TRUE(draw.result);
  EXPECT_EQ(draw.state.get(RenderState::SrcBlend), static_cast<uint32_t>(sys::Blend::Zero));
  EXPECT_EQ(draw.state.get(TextureStageState::AddressU), static_cast<uint32_t>(sys::TextureAddress::Mirror));
  EXPECT_EQ(draw.state.world, world);
  EXPECT_EQ(draw.state.vertexFormat, sys::QuadVertexFormat);
  std::vector<Vertex> drawn = draw.verticesAs<Vertex>();
  // No vertex count is passed, so the recorder works it out from the primitive: a fan needs its
  // triangles plus 2.
  ASSERT_EQ(drawn.size(), 4u) << "a fan of 2 triangles has 4 vertices";
  EXPECT_EQ(drawn[1].diffuse, 0xFF00FF00u);
  EXPECT_EQ(drawn[2].u, 1.0f);
  // The live state has moved on to One, while the draw's snapshot above still says Zero.
  EXPECT_EQ(device.state().get(RenderState::SrcBlend), static_cast<uint32_t>(sys::Blend::One));
}

TEST(RecordingDevice, RefusesWhatARealDeviceRefuses) {
  RecordingDevice device;
  Vertex v[3] = {};
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleList, 1, v, sizeof(Vertex));  // outside a scene
  EXPECT_FALSE(device.setRenderState(RenderState::SrcBlend, 99u));
  EXPECT_FALSE(device.setTextureStageState(1, TextureStageState::MagFilter, sys::TextureFilter::Linear));
  // One is the value a new device starts with; the refused 99 must not have replaced it.
  EXPECT_EQ(device.state().get(RenderState::SrcBlend), static_cast<uint32_t>(sys::Blend::One)) << "kept";
  // Failure is set up for one state or transform at a time: Projection fails below, while View
  // still goes through.
  device.failOn(RenderState::Ambient);
  EXPECT_FALSE(device.setRenderState(RenderState::Ambient, 0xFFFFFFFFu));
  device.failOn(sys::TransformKind::Projection);
  EXPECT_FALSE(device.setTransform(sys::TransformKind::Projection, sys::Matrix{}));
  EXPECT_TRUE(device.setTransform(sys::TransformKind::View, sys::Matrix{}));

  for (const sys::DeviceCall& call : device.calls()) {
    // The kind is checked first, since `transform` has meaning just for SetTransform calls. All
    // calls but the one on View must be recorded as failed.
    if (call.kind != CallKind::SetTransform || call.transform != sys::TransformKind::View) {
      EXPECT_FALSE(call.result) << call.describe();
    }
  }
}

TEST(RecordingDevice, LostDeviceResetsOnlyOnceRestoredAndThenStartsFromDefaults) {
  RecordingDevice device;
  device.setRenderState(RenderState::Lighting, 0u);
  // A lost device goes through two stages: while DeviceLost a reset is refused and the states
  // stay, and from DeviceNotReset it succeeds.
  device.setCooperativeLevel(sys::CooperativeLevel::DeviceLost);
  EXPECT_EQ(device.testCooperativeLevel(), sys::CooperativeLevel::DeviceLost);
  EXPECT_FALSE(device.reset());
  EXPECT_EQ(device.state().get(RenderState::Lighting), 0u);

  device.setCooperativeLevel(sys::CooperativeLevel::DeviceNotReset);
  EXPECT_TRUE(device.reset());
  EXPECT_EQ(device.testCooperativeLevel(), sys::CooperativeLevel::Ok);
  EXPECT_EQ(device.state().get(RenderState::Lighting), 1u) << "states are back to their defaults";
}

TEST(RecordingDevice, VertexBufferDrawsCopyTheirRangeAndStayInsideTheBuffer) {
  RecordingDevice device;
  auto buffer = device.createVertexBuffer(6 * sizeof(Vertex), sys::QuadVertexFormat);
  auto* data = static_cast<Vertex*>(buffer->lock());
  ASSERT_NE(data, nullptr);
  // x holds the vertex's index, so a drawn vertex shows which place in the buffer it came from.
  for (int i = 0; i < 6; ++i) data[i] = {float(i), 0, 0, 0xFFFFFFFF, 0, 0};
  device.beginScene();
  device.drawPrimitive(sys::PrimitiveType::TriangleList, 0, 1);  // no stream source yet
  device.setStreamSource(0, buffer.get(), sizeof(Vertex));
  // The range is valid and the stream is set; the open lock alone makes this draw fail.
  device.drawPrimitive(sys::PrimitiveType::TriangleList, 3, 1);  // still locked
  buffer->unlock();
  device.drawPrimitive(sys::PrimitiveType::TriangleList, 3, 1);
  // One triangle from vertex 4 needs vertices 4, 5 and 6, but the last one is 5.
  device.drawPrimitive(sys::PrimitiveType::TriangleList, 4, 1);  // runs past the end

  auto draws = device.draws();
  ASSERT_EQ(draws.size(), 4u);
  EXPECT_FALSE(draws[0]->result);
  EXPECT_FALSE(draws[1]->result);
  EXPECT_TRUE(draws[2]->result);
  std::vector<Vertex> drawn = draws[2]->verticesAs<Vertex>();
  ASSERT_EQ(drawn.size(), 3u);
  // The copy begins at the start vertex, 3, and not at the front of the buffer.
  EXPECT_EQ(drawn[0].x, 3.0f);
  EXPECT_FALSE(draws[3]->result);
  // A refused draw is still recorded, but without vertices.
  EXPECT_TRUE(draws[3]->vertices.empty());
}

TEST(RecordingDevice, TexturesKeepTheirPictureWithOnlyTheKeyColourCleared) {
  RecordingDevice device;
  // Three pixels in RGBA order: the key colour itself, one with red lower by 1 and one with blue
  // higher by 1. The match must be exact.
  sys::Image image{3, 1, {255, 0, 0, 255, /**/ 254, 0, 0, 255, /**/ 255, 0, 1, 255}};
  // The key is given alpha first, so this is opaque red, the first pixel.
  auto texture = device.createTexture(image, sys::argb(255, 255, 0, 0));
  const auto& kept = dynamic_cast<const sys::RecordedTexture&>(*texture).image();
  // The keyed pixel loses its colour as well as its alpha; its neighbours stay byte for byte.
  EXPECT_EQ(kept.rgba, (std::vector<uint8_t>{0, 0, 0, 0, 254, 0, 0, 255, 255, 0, 1, 255}));

  device.beginScene();
  device.setTexture(0, texture.get());
  EXPECT_EQ(device.state().texture, texture.get());
  // A null texture unbinds the stage.
  device.setTexture(0, nullptr);
  EXPECT_EQ(device.state().texture, nullptr);
}

TEST(RecordingDevice, MeshesRememberTheirDataAndDrawOnlyExistingSubsets) {
  RecordingDevice device;
  sys::MeshData data;
  data.vertices.resize(3);
  data.indices = {0, 1, 2};
  // A single subset, so index 0 can be drawn and index 1 is refused.
  data.subsets = {{0, 3}};
  auto mesh = device.createMesh(data);
  EXPECT_EQ(dynamic_cast<const sys::RecordedMesh&>(*mesh).data().indices, data.indices);
  device.beginScene();
  device.drawSubset(*mesh, 0);
  device.drawSubset(*mesh, 1);
  auto draws = device.draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_TRUE(draws[0]->result);
  EXPECT_FALSE(draws[1]->result);
  EXPECT_EQ(draws[0]->mesh, mesh.get());
  EXPECT_EQ(device.state().vertexFormat, sys::MeshVertexFormat) << "a mesh leaves its own vertex format set";
}

}  // namespace
