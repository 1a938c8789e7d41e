// The OpenGL device's shader programs: the general fixed-function one and the quicker modulate ones.
#include "sys/gfx/gl/gl_program.h"

#include <vector>

namespace sys {
namespace {

// Positions: world vertices go through world x view x projection (row vectors, the
// matrix uploaded as it is reads transposed, so M * v is v * M); Direct3D's clip depth
// 0..w becomes OpenGL's -w..w. Screen vertices (x, y in back-buffer pixels, z 0..1,
// rhw) map straight onto the back buffer's pixels.
// Colours: unlit vertices carry their own colour, or opaque white without one; lit
// ones (there are no lights, only the global ambient) get emissive + material ambient
// x ambient, with the alpha of the diffuse source: the vertex colour when there is
// one, the material's diffuse otherwise.
const char* const VertexSource = R"(#version 330 core
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;

uniform mat4 uWorldViewProj;
uniform bool uPretransformed;
uniform vec2 uViewport;
uniform bool uHasColor;
uniform bool uLighting;
uniform vec4 uAmbient;
uniform vec4 uMaterialDiffuse;
uniform vec4 uMaterialAmbient;
uniform vec4 uMaterialEmissive;

out vec4 vColor;
flat out vec4 vFlatColor;
out vec2 vTexCoord;

void main() {
  if (uPretransformed) {
    float w = aPosition.w != 0.0 ? 1.0 / aPosition.w : 1.0;
    vec3 ndc = vec3(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0,
                    aPosition.z * 2.0 - 1.0);
    gl_Position = vec4(ndc * w, w);
  } else {
    vec4 clip = uWorldViewProj * vec4(aPosition.xyz, 1.0);
    gl_Position = vec4(clip.x, clip.y, 2.0 * clip.z - clip.w, clip.w);
  }
  vec4 color = uHasColor ? aColor : vec4(1.0);
  if (uLighting && !uPretransformed) {
    color.rgb = clamp(uMaterialEmissive.rgb + uMaterialAmbient.rgb * uAmbient.rgb, 0.0, 1.0);
    color.a = clamp(uHasColor ? aColor.a : uMaterialDiffuse.a, 0.0, 1.0);
  }
  vColor = color;
  vFlatColor = color;
  vTexCoord = aTexCoord;
}
)";

// Texture stage 0: each of colour and alpha is an operation on two arguments, the
// texture (opaque white when none is bound) or the diffuse colour. Then the alpha test
// on the 8-bit alpha.
const char* const FragmentSource = R"(#version 330 core
in vec4 vColor;
flat in vec4 vFlatColor;
in vec2 vTexCoord;

uniform bool uFlatShading;
uniform bool uHasTexture;
uniform sampler2D uTexture;
uniform int uColorOp, uColorArg1, uColorArg2;
uniform int uAlphaOp, uAlphaArg1, uAlphaArg2;
uniform bool uAlphaTest;
uniform int uAlphaFunc;
uniform int uAlphaRef;

out vec4 fragColor;

// Operations: 0 disable, 1 select arg 1, 2 select arg 2, 3 modulate.
// Arguments: 0 diffuse, 1 current (the diffuse colour on stage 0), 2 texture.
vec4 argument(int which, vec4 diffuse, vec4 texel) { return which == 2 ? texel : diffuse; }

vec4 combine(int op, int arg1, int arg2, vec4 diffuse, vec4 texel) {
  vec4 a = argument(arg1, diffuse, texel);
  vec4 b = argument(arg2, diffuse, texel);
  if (op == 1) return a;
  if (op == 2) return b;
  if (op == 3) return a * b;
  return diffuse;
}

bool passes(int func, int value, int reference) {
  if (func == 0) return false;
  if (func == 1) return value < reference;
  if (func == 2) return value == reference;
  if (func == 3) return value <= reference;
  if (func == 4) return value > reference;
  if (func == 5) return value != reference;
  if (func == 6) return value >= reference;
  return true;
}

void main() {
  vec4 diffuse = uFlatShading ? vFlatColor : vColor;
  vec4 texel = uHasTexture ? texture(uTexture, vTexCoord) : vec4(1.0);
  vec3 rgb = combine(uColorOp, uColorArg1, uColorArg2, diffuse, texel).rgb;
  float alpha = combine(uAlphaOp, uAlphaArg1, uAlphaArg2, diffuse, texel).a;
  if (uAlphaTest && !passes(uAlphaFunc, int(alpha * 255.0 + 0.5), uAlphaRef)) discard;
  fragColor = vec4(rgb, alpha);
}
)";

// The stage as the game sets it up for play: colour and alpha both texture x diffuse,
// the alpha test passing alpha above 0. The same arithmetic as the general program's
// for that set-up, so the same pixels; TEXTURED 0 stands for no texture bound (opaque
// white, as the general program takes it).
const char* const ModulateFragmentSource = R"(
in vec4 vColor;
flat in vec4 vFlatColor;
in vec2 vTexCoord;

uniform bool uFlatShading;
uniform sampler2D uTexture;

out vec4 fragColor;

void main() {
  vec4 diffuse = uFlatShading ? vFlatColor : vColor;
#if TEXTURED
  vec4 color = texture(uTexture, vTexCoord) * diffuse;
#else
  vec4 color = diffuse;
#endif
  if (!(int(color.a * 255.0 + 0.5) > 0)) discard;
  fragColor = color;
}
)";

GLuint compile(GLenum kind, const char* source, std::string& error) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1));
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string("the shader does not compile: ") + log.data();
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlProgram::build(FragmentPath path, std::string& error) {
  GLuint vertex = compile(GL_VERTEX_SHADER, VertexSource, error);
  if (vertex == 0) return false;
  std::string fragmentSource = FragmentSource;
  if (path != FragmentPath::General)
    fragmentSource = std::string("#version 330 core\n#define TEXTURED ") +
                     (path == FragmentPath::ModulateTextured ? "1" : "0") + ModulateFragmentSource;
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource.c_str(), error);
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    error = "the shader program does not link";
    destroy();
    return false;
  }
  auto at = [&](const char* name) { return glGetUniformLocation(program, name); };
  worldViewProj = at("uWorldViewProj");
  pretransformed = at("uPretransformed");
  viewport = at("uViewport");
  hasColor = at("uHasColor");
  lighting = at("uLighting");
  ambient = at("uAmbient");
  materialDiffuse = at("uMaterialDiffuse");
  materialAmbient = at("uMaterialAmbient");
  materialEmissive = at("uMaterialEmissive");
  flatShading = at("uFlatShading");
  hasTexture = at("uHasTexture");
  colorOp = at("uColorOp");
  colorArg1 = at("uColorArg1");
  colorArg2 = at("uColorArg2");
  alphaOp = at("uAlphaOp");
  alphaArg1 = at("uAlphaArg1");
  alphaArg2 = at("uAlphaArg2");
  alphaTest = at("uAlphaTest");
  alphaFunc = at("uAlphaFunc");
  alphaRef = at("uAlphaRef");
  sampler = at("uTexture");
  return true;
}

void GlProgram::destroy() {
  if (program != 0) glDeleteProgram(program);
  program = 0;
}

}  // namespace sys
