#pragma once

#include <cstdint>

namespace sys {

// Render states the game sets. Values are passed as uint32_t: booleans as 0/1,
// blend factors as Blend, the alpha function as Compare, colours as ARGB.
enum class RenderState : uint32_t {
  ZEnable,
  AlphaBlendEnable,
  SrcBlend,
  DestBlend,
  AlphaTestEnable,
  AlphaRef,
  AlphaFunc,
  ShadeMode,
  CullMode,
  Ambient,
  Lighting,
  Count
};

enum class Blend : uint32_t {
  Zero,
  One,
  SrcColor,
  InvSrcColor,
  SrcAlpha,
  InvSrcAlpha,
  DestAlpha,
  InvDestAlpha,
  DestColor,
  InvDestColor
};
enum class Compare : uint32_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class Shade : uint32_t { Flat, Gouraud };
enum class Cull : uint32_t { None, Clockwise, CounterClockwise };

// Texture-stage states of stage 0.
enum class TextureStageState : uint32_t {
  MagFilter,
  MinFilter,
  ColorOp,
  ColorArg1,
  ColorArg2,
  AlphaOp,
  AlphaArg1,
  AlphaArg2,
  AddressU,
  AddressV,
  Count
};

enum class TextureFilter : uint32_t { None, Point, Linear };
enum class TextureOp : uint32_t { Disable, SelectArg1, SelectArg2, Modulate };
enum class TextureArg : uint32_t { Diffuse, Current, Texture };
enum class TextureAddress : uint32_t { Wrap, Mirror, Clamp };

enum class TransformKind : uint32_t { World, View, Projection };
enum class PrimitiveType : uint32_t { TriangleList, TriangleStrip, TriangleFan };

// What the device says at the start and end of a frame.
enum class CooperativeLevel : uint32_t { Ok, DeviceLost, DeviceNotReset };

// Vertex layouts, as flexible-vertex-format bit sets.
using VertexFormat = uint32_t;
constexpr VertexFormat FvfXyz = 0x002;
constexpr VertexFormat FvfXyzRhw = 0x004;
constexpr VertexFormat FvfNormal = 0x010;
constexpr VertexFormat FvfDiffuse = 0x040;
constexpr VertexFormat FvfTex1 = 0x100;
// World-space position, colour, one texture coordinate pair: 24 bytes.
constexpr VertexFormat QuadVertexFormat = FvfXyz | FvfDiffuse | FvfTex1;  // 0x142
// Screen-space position with rhw, colour, one texture coordinate pair: 28 bytes.
constexpr VertexFormat ScreenVertexFormat = FvfXyzRhw | FvfDiffuse | FvfTex1;  // 324
// Model meshes: position, normal, colour, texture coordinates (see MeshVertex).
constexpr VertexFormat MeshVertexFormat = FvfXyz | FvfNormal | FvfDiffuse | FvfTex1;

// A colour with float channels, 0 to 1.
struct ColorValue {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;
};

struct Material {
  ColorValue diffuse;
  ColorValue ambient;
  ColorValue specular;
  ColorValue emissive;
  float power = 0.0f;
};

constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return (a << 24) | (r << 16) | (g << 8) | b; }

}  // namespace sys
