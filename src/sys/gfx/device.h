#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "sys/gfx/image.h"
#include "sys/gfx/mesh_data.h"
#include "sys/gfx/render_types.h"
#include "sys/math/matrix.h"

namespace sys {

// A texture owned by the device that made it.
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
};

// A vertex buffer owned by the device that made it. Lock hands out the whole buffer
// for writing (its old contents are discarded); unlock gives it back to the device.
class VertexBuffer {
 public:
  virtual ~VertexBuffer() = default;
  virtual void* lock() = 0;
  virtual void unlock() = 0;
  virtual uint32_t size() const = 0;
};

// A model mesh uploaded to the device: drawn one subset (material) at a time.
class Mesh {
 public:
  virtual ~Mesh() = default;
  virtual uint32_t subsetCount() const = 0;
};

// The drawing device the game renders through: the small fixed-function subset the
// game uses. State persists from call to call and from frame to frame until changed.
// Draw calls made outside beginScene / endScene do nothing.
class Device {
 public:
  virtual ~Device() = default;

  // --- frame
  virtual CooperativeLevel testCooperativeLevel() = 0;
  virtual bool reset() = 0;  // after DeviceNotReset; states must be applied again
  virtual void clear(uint32_t argb, float depth) = 0;
  virtual bool beginScene() = 0;
  virtual bool endScene() = 0;
  virtual bool present() = 0;
  virtual int backBufferWidth() const = 0;
  virtual int backBufferHeight() const = 0;

  // --- state
  virtual bool setRenderState(RenderState state, uint32_t value) = 0;
  virtual bool setTextureStageState(int stage, TextureStageState state, uint32_t value) = 0;
  virtual bool setTransform(TransformKind kind, const Matrix& matrix) = 0;
  virtual void setMaterial(const Material& material) = 0;
  virtual void setTexture(int stage, const Texture* texture) = 0;  // nullptr: none
  virtual void setVertexFormat(VertexFormat format) = 0;

  // --- drawing from memory: vertices laid out as the current vertex format says
  virtual void drawPrimitiveUp(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) = 0;

  // --- vertex buffers
  virtual std::unique_ptr<VertexBuffer> createVertexBuffer(uint32_t bytes, VertexFormat format) = 0;
  virtual void setStreamSource(int stream, const VertexBuffer* buffer, uint32_t stride) = 0;
  virtual void drawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) = 0;

  // --- resources
  // Pixels whose colour equals colorKey (ARGB, alpha included) become transparent black.
  virtual std::unique_ptr<Texture> createTexture(const Image& image, std::optional<uint32_t> colorKey) = 0;
  virtual std::unique_ptr<Mesh> createMesh(const MeshData& data) = 0;
  virtual void drawSubset(const Mesh& mesh, uint32_t subset) = 0;

  // --- the back buffer as it is now, for screenshots and pixel tests
  virtual std::optional<Image> readBackBuffer() { return std::nullopt; }
  // Waits until every draw so far has reached the back buffer (benchmarks time the
  // rasteriser with it).
  virtual void finish() {}

  // Convenience for enum-valued states.
  template <typename E>
  bool setRenderState(RenderState state, E value) {
    return setRenderState(state, static_cast<uint32_t>(value));
  }
  template <typename E>
  bool setTextureStageState(int stage, TextureStageState state, E value) {
    return setTextureStageState(stage, state, static_cast<uint32_t>(value));
  }
};

}  // namespace sys
