#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "sys/gfx/render_types.h"
#include "sys/math/matrix.h"

namespace sys {

class Texture;
class VertexBuffer;

// Everything a device keeps from call to call: what the next draw uses. A new or
// reset device starts from defaultDeviceState().
struct DeviceState {
  std::array<uint32_t, static_cast<size_t>(RenderState::Count)> renderStates{};
  std::array<uint32_t, static_cast<size_t>(TextureStageState::Count)> stage0{};
  Matrix world;
  Matrix view;
  Matrix projection;
  Material material;
  const Texture* texture = nullptr;
  VertexFormat vertexFormat = 0;
  const VertexBuffer* streamSource = nullptr;
  uint32_t streamStride = 0;

  uint32_t get(RenderState state) const { return renderStates[static_cast<size_t>(state)]; }
  uint32_t get(TextureStageState state) const { return stage0[static_cast<size_t>(state)]; }
  const Matrix& transform(TransformKind kind) const;

  // Store a value; false (and nothing stored) for a state or value the device does
  // not know, or a stage other than 0.
  bool set(RenderState state, uint32_t value);
  bool set(int stage, TextureStageState state, uint32_t value);
  bool setTransform(TransformKind kind, const Matrix& matrix);
};

// The states of a freshly created device: depth test on, blending and the alpha test
// off (One, Zero; Always), Gouraud shading, counter-clockwise culling, lighting on with
// a black ambient; stage 0 modulating texture and diffuse colour with point filtering
// and wrapping; identity transforms, a black material, no texture.
DeviceState defaultDeviceState();

// Whether `value` is one a device accepts for `state`.
bool validRenderStateValue(RenderState state, uint32_t value);
bool validTextureStageValue(TextureStageState state, uint32_t value);

// How many vertices `count` primitives of `type` take.
uint32_t vertexCountOf(PrimitiveType type, uint32_t count);

// Where the parts of a vertex of a flexible vertex format sit, in the order the bits
// lay them out: position (3 floats, or 4 with rhw), normal, diffuse colour (ARGB),
// one texture coordinate pair.
struct VertexLayout {
  uint32_t size = 0;  // 0: a format the devices do not draw
  bool pretransformed = false;
  bool hasNormal = false, hasDiffuse = false, hasTexCoord = false;
  uint32_t normalOffset = 0, diffuseOffset = 0, texCoordOffset = 0;
};
VertexLayout layoutOf(VertexFormat format);
// The size in bytes of one vertex of a format (0 for a format the devices do not draw).
inline uint32_t vertexSizeOf(VertexFormat format) { return layoutOf(format).size; }

// Readable names, for test messages and logs.
const char* nameOf(RenderState state);
const char* nameOf(TextureStageState state);
const char* nameOf(TransformKind kind);
const char* nameOf(PrimitiveType type);

}  // namespace sys
