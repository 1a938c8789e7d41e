/*
 * Stands in for a real graphics system: drawing and state calls are accepted, do nothing and
 * report success. Created objects keep just enough to answer questions about themselves, such as a
 * texture's size or a mesh's subset count. Vertex buffers alone hold real memory, because callers
 * write into it. Control starts at one of the two factory functions at the end, and the device
 * then makes the rest.
 */
#include "sys/gfx/null_device.h"

#include <vector>

#include "sys/gfx/graphics_system.h"

namespace sys {
namespace {

class NullTexture final : public Texture {
 public:
  NullTexture(int w, int h) : width_(w), height_(h) {}
  int width() const override { return width_; }
  int height() const override { return height_; }

 private:
  int width_, height_;
};

class NullVertexBuffer final : public VertexBuffer {
 public:
  explicit NullVertexBuffer(uint32_t bytes) : bytes_(bytes) {}
  // Hands out real storage so a caller can fill it as usual. The vector is never resized, so the
  // pointer stays good for the buffer's lifetime, even after unlock.
  void* lock() override { return bytes_.data(); }
  void unlock() override {}
  uint32_t size() const override { return static_cast<uint32_t>(bytes_.size()); }

 private:
  std::vector<uint8_t> bytes_;
};

class NullMesh final : public Mesh {
 public:
  // Keeps only the count, so loops over subsets run as often as with a real mesh.
  explicit NullMesh(uint32_t subsets) : subsets_(subsets) {}
  uint32_t subsetCount() const override { return subsets_; }

 private:
  uint32_t subsets_;
};

class NullDevice final : public Device {
 public:
  NullDevice(int w, int h) : width_(w), height_(h) {}
  // Answers Ok on each call, so a frame loop never enters its lost-device path with this device.
  CooperativeLevel testCooperativeLevel() override { return CooperativeLevel::Ok; }
  bool reset() override { return true; }
  void clear(uint32_t, float) override {}
  bool beginScene() override { return true; }
  bool endScene() override { return true; }
  bool present() override { return true; }
  int backBufferWidth() const override { return width_; }
  int backBufferHeight() const override { return height_; }
  bool setRenderState(RenderState, uint32_t) override { return true; }
  bool setTextureStageState(int, TextureStageState, uint32_t) override { return true; }
  bool setTransform(TransformKind, const Matrix&) override { return true; }
  void setMaterial(const Material&) override {}
  void setTexture(int, const Texture*) override {}
  void setVertexFormat(VertexFormat) override {}
  void drawPrimitiveUp(PrimitiveType, uint32_t, const void*, uint32_t) override {}
  std::unique_ptr<VertexBuffer> createVertexBuffer(uint32_t bytes, VertexFormat) override {
    return std::make_unique<NullVertexBuffer>(bytes);
  }
  void setStreamSource(int, const VertexBuffer*, uint32_t) override {}
  void drawPrimitive(PrimitiveType, uint32_t, uint32_t) override {}
  // The pixels and the colour key are dropped; only the size is kept.
  std::unique_ptr<Texture> createTexture(const Image& image, std::optional<uint32_t>) override {
    return std::make_unique<NullTexture>(image.width, image.height);
  }
  std::unique_ptr<Mesh> createMesh(const MeshData& data) override {
    return std::make_unique<NullMesh>(static_cast<uint32_t>(data.subsets.size()));
  }
  void drawSubset(const Mesh&, uint32_t) override {}

 private:
  int width_, height_;
};

class NullGraphics final : public GraphicsSystem {
 public:
  // Device type and vertex processing are ignored, so the first combination a caller tries
  // succeeds. The size is taken over unchecked, zero included.
  std::unique_ptr<Device> createDevice(DeviceType, VertexProcessing, const PresentParameters& params) override {
    return std::make_unique<NullDevice>(params.backBufferWidth, params.backBufferHeight);
  }
  int displayRefreshRate() const override { return 0; }
};

}  // namespace

std::unique_ptr<Device> createNullDevice(int width, int height) { return std::make_unique<NullDevice>(width, height); }

std::unique_ptr<GraphicsSystem> createNullGraphics() { return std::make_unique<NullGraphics>(); }

}  // namespace sys
