/*
 * Keeps the render, texture stage and transform states of a device as plain values, without making
 * any graphics calls. Both set overloads ask a validator first, so a refused value returns false
 * and leaves the stored one as it was. The validators compare against a highest accepted
 * enumerator and thus depend on the numeric order of the enums. Separate helpers work out vertex
 * counts and byte offsets for drawing and give the enum values printable names.
 */
#include "sys/gfx/device_state.h"

namespace sys {
namespace {

// Turns an enumerator of any type into the 32-bit form in which states are stored.
constexpr uint32_t u(auto value) { return static_cast<uint32_t>(value); }

}  // namespace

// Returns a reference to the live member, so a later setTransform shows through it. A kind outside
// the enum gives the world matrix, whereas setTransform refuses it.
const Matrix& DeviceState::transform(TransformKind kind) const {
  switch (kind) {
    case TransformKind::View: return view;
    case TransformKind::Projection: return projection;
    case TransformKind::World:
    default: return world;
  }
}

bool DeviceState::set(RenderState state, uint32_t value) {
  // The check must come before the indexing: it also refuses Count and numbers outside the enum,
  // which are no valid index.
  if (!validRenderStateValue(state, value)) return false;
  renderStates[static_cast<size_t>(state)] = value;
  return true;
}

bool DeviceState::set(int stage, TextureStageState state, uint32_t value) {
  // Only stage 0 is stored; any other stage is refused, even with a valid value.
  if (stage != 0 || !validTextureStageValue(state, value)) return false;
  stage0[static_cast<size_t>(state)] = value;
  return true;
}

bool DeviceState::setTransform(TransformKind kind, const Matrix& matrix) {
  switch (kind) {
    case TransformKind::World: world = matrix; return true;
    case TransformKind::View: view = matrix; return true;
    case TransformKind::Projection: projection = matrix; return true;
  }
  return false;
}

// The results of set are not looked at, so a default outside its validator's range would be
// dropped silently. Keep the two in step when changing either.
DeviceState defaultDeviceState() {
  DeviceState s;
  s.set(RenderState::ZEnable, 1);
  s.set(RenderState::AlphaBlendEnable, 0);
  // One and Zero keep the source and drop the destination, so switching blending on without
  // choosing factors still overwrites the target.
  s.set(RenderState::SrcBlend, u(Blend::One));
  s.set(RenderState::DestBlend, u(Blend::Zero));
  s.set(RenderState::AlphaTestEnable, 0);
  s.set(RenderState::AlphaRef, 0);
  // With Always, switching the alpha test on by itself rejects no pixel.
  s.set(RenderState::AlphaFunc, u(Compare::Always));
  s.set(RenderState::ShadeMode, u(Shade::Gouraud));
  s.set(RenderState::CullMode, u(Cull::CounterClockwise));
  s.set(RenderState::Ambient, 0);
  s.set(RenderState::Lighting, 1);
  s.set(0, TextureStageState::MagFilter, u(TextureFilter::Point));
  s.set(0, TextureStageState::MinFilter, u(TextureFilter::Point));
  s.set(0, TextureStageState::ColorOp, u(TextureOp::Modulate));
  s.set(0, TextureStageState::ColorArg1, u(TextureArg::Texture));
  s.set(0, TextureStageState::ColorArg2, u(TextureArg::Current));
  // Alpha comes from the first argument alone, the texture; the second matters only once AlphaOp
  // is changed.
  s.set(0, TextureStageState::AlphaOp, u(TextureOp::SelectArg1));
  s.set(0, TextureStageState::AlphaArg1, u(TextureArg::Texture));
  s.set(0, TextureStageState::AlphaArg2, u(TextureArg::Current));
  s.set(0, TextureStageState::AddressU, u(TextureAddress::Wrap));
  s.set(0, TextureStageState::AddressV, u(TextureAddress::Wrap));
  return s;
}

bool validRenderStateValue(RenderState state, uint32_t value) {
  switch (state) {
    case RenderState::ZEnable:
    case RenderState::AlphaBlendEnable:
    case RenderState::AlphaTestEnable:
    case RenderState::Lighting: return value <= 1;
    case RenderState::SrcBlend:
    case RenderState::DestBlend: return value <= u(Blend::InvDestColor);
    // The reference is an 8-bit alpha, hence the limit of 255.
    case RenderState::AlphaRef: return value <= 255;
    case RenderState::AlphaFunc: return value <= u(Compare::Always);
    case RenderState::ShadeMode: return value <= u(Shade::Gouraud);
    case RenderState::CullMode: return value <= u(Cull::CounterClockwise);
    // A packed colour, for which every 32-bit value is valid.
    case RenderState::Ambient: return true;
    // Listed instead of a default case, so that a compiler can warn when a new state has no case.
    // Count then falls through to the refusal below.
    case RenderState::Count: break;
  }
  return false;
}

// Works like validRenderStateValue; a new operation, argument or filter is accepted only if its
// number does not exceed the limit named here.
bool validTextureStageValue(TextureStageState state, uint32_t value) {
  switch (state) {
    case TextureStageState::MagFilter:
    case TextureStageState::MinFilter: return value <= u(TextureFilter::Linear);
    case TextureStageState::ColorOp:
    case TextureStageState::AlphaOp: return value <= u(TextureOp::Modulate);
    case TextureStageState::ColorArg1:
    case TextureStageState::ColorArg2:
    case TextureStageState::AlphaArg1:
    case TextureStageState::AlphaArg2: return value <= u(TextureArg::Texture);
    case TextureStageState::AddressU:
    case TextureStageState::AddressV: return value <= u(TextureAddress::Clamp);
    case TextureStageState::Count: break;
  }
  return false;
}

// Converts a count of triangles into the vertices they use: 4 triangles take 12 in a list, but 6
// in a strip or fan, where each one after the first adds a single vertex.
uint32_t vertexCountOf(PrimitiveType type, uint32_t count) {
  // Without this, an empty strip or fan would ask for 2 vertices.
  if (count == 0) return 0;
  switch (type) {
    // The product is 32 bits wide, so count must not exceed 1,431,655,765 or it wraps.
    case PrimitiveType::TriangleList: return count * 3;
    case PrimitiveType::TriangleStrip:
    case PrimitiveType::TriangleFan: return count + 2;
  }
  return 0;
}

// Walks the parts in the fixed order position, normal, colour, texture coordinates, moving the
// offset past each one present. Position, normal and texture coordinates give a normal at 12,
// coordinates at 24 and a size of 32. The size is stored last, so a refused format keeps the
// default size, even if pretransformed is already set.
VertexLayout layoutOf(VertexFormat format) {
  VertexLayout layout;
  const VertexFormat known = FvfXyz | FvfXyzRhw | FvfNormal | FvfDiffuse | FvfTex1;
  bool xyz = (format & FvfXyz) != 0, rhw = (format & FvfXyzRhw) != 0;
  // Exactly one kind of position is required: xyz == rhw catches both none and two. Unknown bits
  // are refused because their size could not be counted.
  if ((format & ~known) != 0 || xyz == rhw) return layout;
  layout.pretransformed = rhw;
  // A screen position has four floats (16 bytes), a model position three (12).
  uint32_t offset = rhw ? 16 : 12;
  if ((format & FvfNormal) != 0) {
    if (rhw) return layout;  // screen vertices are never lit
    layout.hasNormal = true;
    layout.normalOffset = offset;
    offset += 12;
  }
  if ((format & FvfDiffuse) != 0) {
    layout.hasDiffuse = true;
    layout.diffuseOffset = offset;
    // The colour is packed into 4 bytes, so with a screen position and this colour the texture
    // coordinates start at 20.
    offset += 4;
  }
  if ((format & FvfTex1) != 0) {
    layout.hasTexCoord = true;
    layout.texCoordOffset = offset;
    offset += 8;
  }
  layout.size = offset;
  return layout;
}

// The nameOf functions return string literals, so the caller never frees them and they stay valid.
// Count or an unknown number gives "?", never null.
const char* nameOf(RenderState state) {
  switch (state) {
    case RenderState::ZEnable: return "ZEnable";
    case RenderState::AlphaBlendEnable: return "AlphaBlendEnable";
    case RenderState::SrcBlend: return "SrcBlend";
    case RenderState::DestBlend: return "DestBlend";
    case RenderState::AlphaTestEnable: return "AlphaTestEnable";
    case RenderState::AlphaRef: return "AlphaRef";
    case RenderState::AlphaFunc: return "AlphaFunc";
    case RenderState::ShadeMode: return "ShadeMode";
    case RenderState::CullMode: return "CullMode";
    case RenderState::Ambient: return "Ambient";
    case RenderState::Lighting: return "Lighting";
    case RenderState::Count: break;
  }
  return "?";
}

const char* nameOf(TextureStageState state) {
  switch (state) {
    case TextureStageState::MagFilter: return "MagFilter";
    case TextureStageState::MinFilter: return "MinFilter";
    case TextureStageState::ColorOp: return "ColorOp";
    case TextureStageState::ColorArg1: return "ColorArg1";
    case TextureStageState::ColorArg2: return "ColorArg2";
    case TextureStageState::AlphaOp: return "AlphaOp";
    case TextureStageState::AlphaArg1: return "AlphaArg1";
    case TextureStageState::AlphaArg2: return "AlphaArg2";
    case TextureStageState::AddressU: return "AddressU";
    case TextureStageState::AddressV: return "AddressV";
    case TextureStageState::Count: break;
  }
  return "?";
}

// This enum's switch has no Count case, but a number cast from outside the enum still ends at "?".
const char* nameOf(TransformKind kind) {
  switch (kind) {
    case TransformKind::World: return "World";
    case TransformKind::View: return "View";
    case TransformKind::Projection: return "Projection";
  }
  return "?";
}

const char* nameOf(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::TriangleList: return "TriangleList";
    case PrimitiveType::TriangleStrip: return "TriangleStrip";
    case PrimitiveType::TriangleFan: return "TriangleFan";
  }
  return "?";
}

}  // namespace sys
