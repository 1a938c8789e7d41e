#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "sys/gfx/device.h"
#include "sys/gfx/device_state.h"

namespace sys {

// The calls a device receives.
enum class CallKind : uint32_t {
  TestCooperativeLevel,
  Reset,
  Clear,
  BeginScene,
  EndScene,
  Present,
  SetRenderState,
  SetTextureStageState,
  SetTransform,
  SetMaterial,
  SetTexture,
  SetVertexFormat,
  DrawPrimitiveUp,
  CreateVertexBuffer,
  SetStreamSource,
  DrawPrimitive,
  CreateTexture,
  CreateMesh,
  DrawSubset,
  ReadBackBuffer,
};

const char* nameOf(CallKind kind);

// One call as the recording device received it. Only the fields of its kind are set.
struct DeviceCall {
  CallKind kind = CallKind::Clear;
  bool result = true;    // what it returned; true for calls that return nothing and succeeded
  bool inScene = false;  // made between beginScene and endScene

  RenderState renderState{};             // SetRenderState
  TextureStageState stageState{};        // SetTextureStageState
  int stage = 0;                         // SetTextureStageState, SetTexture; the stream of SetStreamSource
  uint32_t value = 0;                    // SetRenderState, SetTextureStageState
  TransformKind transform{};             // SetTransform
  Matrix matrix;                         // SetTransform
  Material material;                     // SetMaterial
  const Texture* texture = nullptr;      // SetTexture (nullptr: none); CreateTexture: the new texture
  VertexFormat format = 0;               // SetVertexFormat, CreateVertexBuffer
  PrimitiveType primitive{};             // DrawPrimitiveUp, DrawPrimitive
  uint32_t primitiveCount = 0;           // DrawPrimitiveUp, DrawPrimitive
  uint32_t stride = 0;                   // DrawPrimitiveUp, SetStreamSource
  uint32_t startVertex = 0;              // DrawPrimitive
  std::vector<uint8_t> vertices;         // DrawPrimitiveUp, DrawPrimitive: a copy of the vertices drawn
  uint32_t color = 0;                    // Clear (ARGB); CreateTexture: the colour key, if any
  bool colorKeyed = false;               // CreateTexture
  float depth = 0.0f;                    // Clear
  CooperativeLevel level{};              // TestCooperativeLevel: the answer
  const VertexBuffer* buffer = nullptr;  // SetStreamSource, CreateVertexBuffer
  uint32_t bytes = 0;                    // CreateVertexBuffer
  const Mesh* mesh = nullptr;            // DrawSubset, CreateMesh
  uint32_t subset = 0;                   // DrawSubset

  DeviceState state;  // the device's state right after the call

  bool isDraw() const {
    return kind == CallKind::DrawPrimitiveUp || kind == CallKind::DrawPrimitive || kind == CallKind::DrawSubset;
  }

  // The drawn vertices read back as records of a vertex layout (QuadVertex, ScreenVertex, ...).
  template <typename V>
  std::vector<V> verticesAs() const {
    static_assert(std::is_trivially_copyable_v<V>);
    std::vector<V> out;
    if (stride == 0) return out;
    for (size_t offset = 0; offset + sizeof(V) <= vertices.size(); offset += stride) {
      V v;
      std::memcpy(&v, vertices.data() + offset, sizeof(V));
      out.push_back(v);
    }
    return out;
  }

  // One line such as "SetRenderState(ZEnable, 1)", for test messages.
  std::string describe() const;
};

// A texture of the recording device: keeps the picture it was made from, after the colour key.
class RecordedTexture final : public Texture {
 public:
  RecordedTexture(Image image, std::optional<uint32_t> colorKey) : image_(std::move(image)), colorKey_(colorKey) {}
  int width() const override { return image_.width; }
  int height() const override { return image_.height; }
  const Image& image() const { return image_; }
  std::optional<uint32_t> colorKey() const { return colorKey_; }

 private:
  Image image_;
  std::optional<uint32_t> colorKey_;
};

class RecordedVertexBuffer final : public VertexBuffer {
 public:
  RecordedVertexBuffer(uint32_t bytes, VertexFormat format) : bytes_(bytes), format_(format) {}
  void* lock() override;
  void unlock() override { locked_ = false; }
  uint32_t size() const override { return static_cast<uint32_t>(bytes_.size()); }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  VertexFormat format() const { return format_; }
  bool locked() const { return locked_; }
  int lockCount() const { return lockCount_; }

 private:
  std::vector<uint8_t> bytes_;
  VertexFormat format_;
  bool locked_ = false;
  int lockCount_ = 0;
};

class RecordedMesh final : public Mesh {
 public:
  explicit RecordedMesh(MeshData data) : data_(std::move(data)) {}
  uint32_t subsetCount() const override { return static_cast<uint32_t>(data_.subsets.size()); }
  const MeshData& data() const { return data_; }

 private:
  MeshData data_;
};

// A device for tests: draws nothing, records every call with its arguments and the
// state it leaves, and can be told to fail chosen calls or to report itself lost.
// Calls pile up until clearCalls(): a long run clears them between frames.
class RecordingDevice final : public Device {
 public:
  explicit RecordingDevice(int width = 1024, int height = 768);

  // --- what tests read
  const std::vector<DeviceCall>& calls() const { return calls_; }
  void clearCalls() { calls_.clear(); }
  std::vector<const DeviceCall*> callsOf(CallKind kind) const;
  std::vector<const DeviceCall*> draws() const;
  const DeviceState& state() const { return state_; }
  bool inScene() const { return inScene_; }
  // Every call, one describe() line each.
  std::string transcript() const;

  // --- what tests arrange
  void failOn(RenderState state) { failingRenderStates_.insert(state); }
  void failOn(TextureStageState state) { failingStageStates_.insert(state); }
  void failOn(TransformKind kind) { failingTransforms_.insert(kind); }
  // What testCooperativeLevel answers from now on. A successful reset turns
  // DeviceNotReset back into Ok; DeviceLost stays until it is changed here.
  void setCooperativeLevel(CooperativeLevel level) { level_ = level; }

  // --- Device
  CooperativeLevel testCooperativeLevel() override;
  bool reset() override;
  void clear(uint32_t argb, float depth) override;
  bool beginScene() override;
  bool endScene() override;
  bool present() override;
  int backBufferWidth() const override { return width_; }
  int backBufferHeight() const override { return height_; }
  bool setRenderState(RenderState state, uint32_t value) override;
  bool setTextureStageState(int stage, TextureStageState state, uint32_t value) override;
  bool setTransform(TransformKind kind, const Matrix& matrix) override;
  void setMaterial(const Material& material) override;
  void setTexture(int stage, const Texture* texture) override;
  void setVertexFormat(VertexFormat format) override;
  void drawPrimitiveUp(PrimitiveType type, uint32_t primitiveCount, const void* vertices, uint32_t stride) override;
  std::unique_ptr<VertexBuffer> createVertexBuffer(uint32_t bytes, VertexFormat format) override;
  void setStreamSource(int stream, const VertexBuffer* buffer, uint32_t stride) override;
  void drawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) override;
  std::unique_ptr<Texture> createTexture(const Image& image, std::optional<uint32_t> colorKey) override;
  std::unique_ptr<Mesh> createMesh(const MeshData& data) override;
  void drawSubset(const Mesh& mesh, uint32_t subset) override;
  std::optional<Image> readBackBuffer() override;

  using Device::setRenderState;
  using Device::setTextureStageState;

 private:
  DeviceCall& record(CallKind kind, bool result = true);

  int width_, height_;
  DeviceState state_;
  bool inScene_ = false;
  CooperativeLevel level_ = CooperativeLevel::Ok;
  std::vector<DeviceCall> calls_;
  std::set<RenderState> failingRenderStates_;
  std::set<TextureStageState> failingStageStates_;
  std::set<TransformKind> failingTransforms_;
};

}  // namespace sys
