#pragma once

#include <string>

#include "sys/gfx/gl/gl_api.h"

namespace sys {

// The pixel work a shader program of the OpenGL device does. General: the whole
// fixed-function subset the game draws with (any texture-stage operation on texture and
// diffuse, any alpha test). The others are that program with the stage set up as the
// game draws nearly everything, colour and alpha each the texture times the diffuse
// colour and the alpha test passing alpha above 0, with a texture bound or without;
// they give the same pixels for less work.
enum class FragmentPath { General, ModulateTextured, ModulateUntextured };
constexpr int FragmentPathCount = 3;

// A shader program of the OpenGL device: ambient-only lighting, flat or Gouraud
// shading, world and pre-transformed screen vertices, and the pixel work of its path.
struct GlProgram {
  GLuint program = 0;
  // Uniform locations.
  GLint worldViewProj = -1, pretransformed = -1, viewport = -1, hasColor = -1, lighting = -1, ambient = -1,
        materialDiffuse = -1, materialAmbient = -1, materialEmissive = -1, flatShading = -1, hasTexture = -1,
        colorOp = -1, colorArg1 = -1, colorArg2 = -1, alphaOp = -1, alphaArg1 = -1, alphaArg2 = -1, alphaTest = -1,
        alphaFunc = -1, alphaRef = -1, sampler = -1;

  // Compiles and links; false with `error` set when the driver refuses it.
  bool build(FragmentPath path, std::string& error);
  void destroy();
};

// Attribute slots of the program.
constexpr GLuint AttribPosition = 0;
constexpr GLuint AttribColor = 1;
constexpr GLuint AttribTexCoord = 2;

}  // namespace sys
