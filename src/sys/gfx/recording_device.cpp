/*
 * Implements a device that draws nothing but logs each call made on it, with its arguments, its
 * result and a copy of the device state. Setters first update state_ and then call record, which
 * appends the entry and copies that state; the method then fills in the fields special to its
 * kind. Draw calls also copy the vertex bytes they would use. Calls that break the rules, such as
 * drawing outside a scene, are logged as failed rather than left out. The log can be filtered by
 * kind or by draws, or turned into text.
 */
#include "sys/gfx/recording_device.h"

#include <cstdio>

namespace sys {

// With no default case, compilers that check enum switches can point out a kind without a name; a
// value outside the enum falls through to the question mark.
const char* nameOf(CallKind kind) {
  switch (kind) {
    case CallKind::TestCooperativeLevel: return "TestCooperativeLevel";
    case CallKind::Reset: return "Reset";
    case CallKind::Clear: return "Clear";
    case CallKind::BeginScene: return "BeginScene";
    case CallKind::EndScene: return "EndScene";
    case CallKind::Present: return "Present";
    case CallKind::SetRenderState: return "SetRenderState";
    case CallKind::SetTextureStageState: return "SetTextureStageState";
    case CallKind::SetTransform: return "SetTransform";
    case CallKind::SetMaterial: return "SetMaterial";
    case CallKind::SetTexture: return "SetTexture";
    case CallKind::SetVertexFormat: return "SetVertexFormat";
    case CallKind::DrawPrimitiveUp: return "DrawPrimitiveUp";
    case CallKind::CreateVertexBuffer: return "CreateVertexBuffer";
    case CallKind::SetStreamSource: return "SetStreamSource";
    case CallKind::DrawPrimitive: return "DrawPrimitive";
    case CallKind::CreateTexture: return "CreateTexture";
    case CallKind::CreateMesh: return "CreateMesh";
    case CallKind::DrawSubset: return "DrawSubset";
    case CallKind::ReadBackBuffer: return "ReadBackBuffer";
  }
  return "?";
}

// One line of text per call, such as "DrawSubset(2)", with " -> failed" added when the result is
// false. Kinds without a case of their own print empty brackets. snprintf cuts text that would not
// fit the buffer.
std::string DeviceCall::describe() const {
  char text[160];
  const char* name = nameOf(kind);
  switch (kind) {
    case CallKind::SetRenderState:
      std::snprintf(text, sizeof text, "%s(%s, %u)", name, nameOf(renderState), value);
      break;
    case CallKind::SetTextureStageState:
      std::snprintf(text, sizeof text, "%s(%d, %s, %u)", name, stage, nameOf(stageState), value);
      break;
    case CallKind::SetTransform: std::snprintf(text, sizeof text, "%s(%s)", name, nameOf(transform)); break;
    case CallKind::SetTexture:
      std::snprintf(text, sizeof text, "%s(%d, %s)", name, stage, texture != nullptr ? "texture" : "none");
      break;
    case CallKind::SetVertexFormat: std::snprintf(text, sizeof text, "%s(0x%X)", name, format); break;
    case CallKind::Clear: std::snprintf(text, sizeof text, "%s(0x%08X, %g)", name, color, depth); break;
    case CallKind::DrawPrimitiveUp:
      std::snprintf(text, sizeof text, "%s(%s, %u, stride %u)", name, nameOf(primitive), primitiveCount, stride);
      break;
    case CallKind::DrawPrimitive:
      std::snprintf(text, sizeof text, "%s(%s, from %u, %u)", name, nameOf(primitive), startVertex, primitiveCount);
      break;
    case CallKind::DrawSubset: std::snprintf(text, sizeof text, "%s(%u)", name, subset); break;
    default: std::snprintf(text, sizeof text, "%s()", name); break;
  }
  std::string line = text;
  if (!result) line += " -> failed";
  return line;
}

// A second lock before the buffer is unlocked returns null and is not counted.
void* RecordedVertexBuffer::lock() {
  if (locked_) return nullptr;
  locked_ = true;
  ++lockCount_;
  return bytes_.data();
}

RecordingDevice::RecordingDevice(int width, int height)
    : width_(width), height_(height), state_(defaultDeviceState()) {}

// Takes the snapshot from state_ and inScene_ as they are now, so a method must change them before
// calling this for its entry to show the effect. The returned reference is to the entry in calls_,
// for the caller to complete straight away.
DeviceCall& RecordingDevice::record(CallKind kind, bool result) {
  DeviceCall& call = calls_.emplace_back();
  call.kind = kind;
  call.result = result;
  call.inScene = inScene_;
  call.state = state_;
  return call;
}

// The pointers lead to the entries in calls_ themselves, in call order, and are good only as long
// as those entries stay in place.
std::vector<const DeviceCall*> RecordingDevice::callsOf(CallKind kind) const {
  std::vector<const DeviceCall*> out;
  for (const DeviceCall& call : calls_)
    if (call.kind == kind) out.push_back(&call);
  return out;
}

std::vector<const DeviceCall*> RecordingDevice::draws() const {
  std::vector<const DeviceCall*> out;
  for (const DeviceCall& call : calls_)
    if (call.isDraw()) out.push_back(&call);
  return out;
}

std::string RecordingDevice::transcript() const {
  std::string out;
  for (const DeviceCall& call : calls_) out += call.describe() + "\n";
  return out;
}

CooperativeLevel RecordingDevice::testCooperativeLevel() {
  // The entry counts as successful only at level Ok; the exact level is stored beside it.
  record(CallKind::TestCooperativeLevel, level_ == CooperativeLevel::Ok).level = level_;
  return level_;
}

bool RecordingDevice::reset() {
  // A lost device cannot be reset yet; a reset one starts again from the default states.
  bool ok = level_ != CooperativeLevel::DeviceLost;
  // A refused reset leaves the level, the states and the scene flag untouched. A successful one
  // also closes an open scene.
  if (ok) {
    level_ = CooperativeLevel::Ok;
    state_ = defaultDeviceState();
    inScene_ = false;
  }
  record(CallKind::Reset, ok);
  return ok;
}

void RecordingDevice::clear(uint32_t argb, float depth) {
  DeviceCall& call = record(CallKind::Clear);
  call.color = argb;
  call.depth = depth;
}

// A second begin without an end fails, yet the scene stays open. The flag is set before recording,
// so the BeginScene entry itself counts as in the scene, and the EndScene entry as outside it.
bool RecordingDevice::beginScene() {
  bool ok = !inScene_;
  inScene_ = true;
  record(CallKind::BeginScene, ok);
  return ok;
}

bool RecordingDevice::endScene() {
  bool ok = inScene_;
  inScene_ = false;
  record(CallKind::EndScene, ok);
  return ok;
}

// Fails while a scene is open or the level is anything but Ok.
bool RecordingDevice::present() {
  bool ok = !inScene_ && level_ == CooperativeLevel::Ok;
  record(CallKind::Present, ok);
  return ok;
}

bool RecordingDevice::setRenderState(RenderState state, uint32_t value) {
  // The set of states made to fail is checked first, so such a state never reaches state_: the
  // entry holds the requested value while its snapshot keeps the old one. Stage states and
  // transforms work the same way.
  bool ok = failingRenderStates_.count(state) == 0 && state_.set(state, value);
  DeviceCall& call = record(CallKind::SetRenderState, ok);
  call.renderState = state;
  call.value = value;
  return ok;
}

bool RecordingDevice::setTextureStageState(int stage, TextureStageState state, uint32_t value) {
  bool ok = failingStageStates_.count(state) == 0 && state_.set(stage, state, value);
  DeviceCall& call = record(CallKind::SetTextureStageState, ok);
  call.stage = stage;
  call.stageState = state;
  call.value = value;
  return ok;
}

bool RecordingDevice::setTransform(TransformKind kind, const Matrix& matrix) {
  bool ok = failingTransforms_.count(kind) == 0 && state_.setTransform(kind, matrix);
  DeviceCall& call = record(CallKind::SetTransform, ok);
  call.transform = kind;
  call.matrix = matrix;
  return ok;
}

void RecordingDevice::setMaterial(const Material& material) {
  state_.material = material;
  record(CallKind::SetMaterial).material = material;
}

void RecordingDevice::setTexture(int stage, const Texture* texture) {
  // Only stage 0 is tracked. A call for another stage is logged as failed and leaves the current
  // texture in place.
  bool ok = stage == 0;
  if (ok) state_.texture = texture;
  DeviceCall& call = record(CallKind::SetTexture, ok);
  call.stage = stage;
  call.texture = texture;
}

void RecordingDevice::setVertexFormat(VertexFormat format) {
  state_.vertexFormat = format;
  record(CallKind::SetVertexFormat).format = format;
}

void RecordingDevice::drawPrimitiveUp(PrimitiveType type, uint32_t primitiveCount, const void* vertices,
                                      uint32_t stride) {
  bool ok = inScene_ && vertices != nullptr && stride != 0 && primitiveCount != 0;
  DeviceCall& call = record(CallKind::DrawPrimitiveUp, ok);
  call.primitive = type;
  call.primitiveCount = primitiveCount;
  call.stride = stride;
  // The bytes are copied because the caller's memory need not outlive the call, and this happens
  // even when the draw is logged as failed. For 6 vertices of stride 20, 120 bytes are kept.
  if (vertices != nullptr) {
    const auto* bytes = static_cast<const uint8_t*>(vertices);
    call.vertices.assign(bytes, bytes + static_cast<size_t>(vertexCountOf(type, primitiveCount)) * stride);
  }
}

std::unique_ptr<VertexBuffer> RecordingDevice::createVertexBuffer(uint32_t bytes, VertexFormat format) {
  auto buffer = std::make_unique<RecordedVertexBuffer>(bytes, format);
  DeviceCall& call = record(CallKind::CreateVertexBuffer);
  call.bytes = bytes;
  call.format = format;
  // The log holds a plain pointer while the caller owns the buffer, so the entry does not keep it
  // alive.
  call.buffer = buffer.get();
  return buffer;
}

void RecordingDevice::setStreamSource(int stream, const VertexBuffer* buffer, uint32_t stride) {
  bool ok = stream == 0;
  if (ok) {
    state_.streamSource = buffer;
    state_.streamStride = stride;
  }
  DeviceCall& call = record(CallKind::SetStreamSource, ok);
  call.stage = stream;
  call.buffer = buffer;
  call.stride = stride;
}

void RecordingDevice::drawPrimitive(PrimitiveType type, uint32_t startVertex, uint32_t primitiveCount) {
  // The cast reads the object, so a buffer set as stream source must still exist here. No source,
  // or a buffer of another class, gives null and a failed draw.
  const auto* buffer = dynamic_cast<const RecordedVertexBuffer*>(state_.streamSource);
  const size_t stride = state_.streamStride;
  // From vertex 4 with stride 20, 6 vertices cover bytes 80 to 200, which just fits a buffer of
  // 200 bytes. The sums are done in size_t, not in 32 bits.
  const size_t begin = static_cast<size_t>(startVertex) * stride;
  const size_t end = begin + static_cast<size_t>(vertexCountOf(type, primitiveCount)) * stride;
  bool inBuffer = buffer != nullptr && !buffer->locked() && stride != 0 && end <= buffer->bytes().size();
  DeviceCall& call = record(CallKind::DrawPrimitive, inScene_ && inBuffer && primitiveCount != 0);
  call.primitive = type;
  call.startVertex = startVertex;
  call.primitiveCount = primitiveCount;
  call.stride = state_.streamStride;
  call.buffer = state_.streamSource;
  // Depends on the range alone: a draw outside a scene is logged as failed but still keeps its
  // vertices.
  if (inBuffer) call.vertices.assign(buffer->bytes().begin() + begin, buffer->bytes().begin() + end);
}

std::unique_ptr<Texture> RecordingDevice::createTexture(const Image& image, std::optional<uint32_t> colorKey) {
  // The key is applied to a copy, since the caller's image is const.
  Image keyed = image;
  if (colorKey) applyColorKey(keyed, *colorKey);
  auto texture = std::make_unique<RecordedTexture>(std::move(keyed), colorKey);
  DeviceCall& call = record(CallKind::CreateTexture, image.width > 0 && image.height > 0);
  call.texture = texture.get();
  // Without a key the colour is stored as 0, which is also a possible key; this flag tells the two
  // apart.
  call.colorKeyed = colorKey.has_value();
  call.color = colorKey.value_or(0);
  return texture;
}

std::unique_ptr<Mesh> RecordingDevice::createMesh(const MeshData& data) {
  auto mesh = std::make_unique<RecordedMesh>(data);
  record(CallKind::CreateMesh).mesh = mesh.get();
  return mesh;
}

void RecordingDevice::drawSubset(const Mesh& mesh, uint32_t subset) {
  // Drawing a mesh sets the device to the mesh's vertex format, as the mesh draw does.
  state_.vertexFormat = MeshVertexFormat;
  // A subset number equal to the count or above is logged as failed, as is a draw outside a scene.
  // The vertex format has changed by then in either case.
  DeviceCall& call = record(CallKind::DrawSubset, inScene_ && subset < mesh.subsetCount());
  call.mesh = &mesh;
  call.subset = subset;
}

// There are no drawn pixels to return, so the request is logged as failed and gives nothing.
std::optional<Image> RecordingDevice::readBackBuffer() {
  record(CallKind::ReadBackBuffer, false);
  return std::nullopt;
}

}  // namespace sys
