/*
 * Builds the built-in template set by running its declarations, kept as X-file text, through the
 * same text reader that handles files. The set is made on the first call of standardTemplates and
 * shared from then on; readDocument gives it to each file's own set as the fallback for names and
 * GUIDs the file does not declare. Order within the text matters: TemplateSet::add looks up a
 * member's template type when the template is added, so a type has to stand above its users, as
 * Coords2d stands above MeshTextureCoords.
 */
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "sys/xfile/body_reader.h"

namespace sys::xfile {

namespace {

// The templates every reader knows without a file declaring them: the format's own,
// and the three a skinned mesh carries.
constexpr const char* StandardTemplateText = R"(
template Header { <3d82ab43-62da-11cf-ab39-0020af71e433> WORD major; WORD minor; DWORD flags; }
template Vector { <3d82ab5e-62da-11cf-ab39-0020af71e433> FLOAT x; FLOAT y; FLOAT z; }
template Coords2d { <f6f23f44-7686-11cf-8f52-0040333594a3> FLOAT u; FLOAT v; }
template Matrix4x4 { <f6f23f45-7686-11cf-8f52-0040333594a3> array FLOAT matrix[16]; }
template ColorRGBA { <35ff44e0-6c7c-11cf-8f52-0040333594a3> FLOAT red; FLOAT green; FLOAT blue; FLOAT alpha; }
template ColorRGB { <d3e16e81-7835-11cf-8f52-0040333594a3> FLOAT red; FLOAT green; FLOAT blue; }
template IndexedColor { <1630b820-7842-11cf-8f52-0040333594a3> DWORD index; ColorRGBA indexColor; }
template Boolean { <4885ae61-78e8-11cf-8f52-0040333594a3> WORD truefalse; }
template Boolean2d { <4885ae63-78e8-11cf-8f52-0040333594a3> Boolean u; Boolean v; }
template MaterialWrap { <4885ae60-78e8-11cf-8f52-0040333594a3> Boolean u; Boolean v; }
template TextureFilename { <a42790e1-7810-11cf-8f52-0040333594a3> STRING filename; }
template Material {
  <3d82ab4d-62da-11cf-ab39-0020af71e433>
  ColorRGBA faceColor; FLOAT power; ColorRGB specularColor; ColorRGB emissiveColor;
  [...]
}
template MeshFace {
  <3d82ab5f-62da-11cf-ab39-0020af71e433>
  DWORD nFaceVertexIndices; array DWORD faceVertexIndices[nFaceVertexIndices];
}
template MeshFaceWraps {
  <4885ae62-78e8-11cf-8f52-0040333594a3>
  DWORD nFaceWrapValues; array Boolean2d faceWrapValues[nFaceWrapValues];
}
template MeshTextureCoords {
  <f6f23f40-7686-11cf-8f52-0040333594a3>
  DWORD nTextureCoords; array Coords2d textureCoords[nTextureCoords];
}
template MeshMaterialList {
  <f6f23f42-7686-11cf-8f52-0040333594a3>
  DWORD nMaterials; DWORD nFaceIndexes; array DWORD faceIndexes[nFaceIndexes];
  [Material <3d82ab4d-62da-11cf-ab39-0020af71e433>]
}
template MeshNormals {
  <f6f23f43-7686-11cf-8f52-0040333594a3>
  DWORD nNormals; array Vector normals[nNormals];
  DWORD nFaceNormals; array MeshFace faceNormals[nFaceNormals];
}
template MeshVertexColors {
  <1630b821-7842-11cf-8f52-0040333594a3>
  DWORD nVertexColors; array IndexedColor vertexColors[nVertexColors];
}
template Mesh {
  <3d82ab44-62da-11cf-ab39-0020af71e433>
  DWORD nVertices; array Vector vertices[nVertices];
  DWORD nFaces; array MeshFace faces[nFaces];
  [...]
}
template FrameTransformMatrix { <f6f23f41-7686-11cf-8f52-0040333594a3> Matrix4x4 frameMatrix; }
template Frame { <3d82ab46-62da-11cf-ab39-0020af71e433> [...] }
template FloatKeys { <10dd46a9-775b-11cf-8f52-0040333594a3> DWORD nValues; array FLOAT values[nValues]; }
template TimedFloatKeys { <f406b180-7b3b-11cf-8f52-0040333594a3> DWORD time; FloatKeys tfkeys; }
template AnimationKey {
  <10dd46a8-775b-11cf-8f52-0040333594a3>
  DWORD keyType; DWORD nKeys; array TimedFloatKeys keys[nKeys];
}
template AnimationOptions { <e2bf56c0-840f-11cf-8f52-0040333594a3> DWORD openclosed; DWORD positionquality; }
template Animation { <3d82ab4f-62da-11cf-ab39-0020af71e433> [...] }
template AnimationSet { <3d82ab50-62da-11cf-ab39-0020af71e433> [Animation <3d82ab4f-62da-11cf-ab39-0020af71e433>] }
template XSkinMeshHeader {
  <3cf169ce-ff7c-44ab-93c0-f78f62d172e2>
  WORD nMaxSkinWeightsPerVertex; WORD nMaxSkinWeightsPerFace; WORD nBones;
}
template VertexDuplicationIndices {
  <b8d65549-d7c9-4995-89cf-53a9a8b031e3>
  DWORD nIndices; DWORD nOriginalVertices; array DWORD indices[nIndices];
}
template SkinWeights {
  <6f0d123b-bad2-4167-a0d0-80224f25fabb>
  STRING transformNodeName; DWORD nWeights;
  array DWORD vertexIndices[nWeights]; array FLOAT weights[nWeights];
  Matrix4x4 matrixOffset;
}
)";

std::unique_ptr<TemplateSet> buildStandardTemplates() {
  // This set has no fallback, so add stores every declaration instead of skipping it as a repeat
  // of the standard. Asking for standardTemplates() while this runs would re-enter the
  // initialization of its static, which C++ does not allow.
  auto set = std::make_unique<TemplateSet>();
  // readTextBody needs a Document to fill, but the templates go into the set passed beside it, so
  // this one can be dropped on return.
  Document scratch;
  const std::string error =
      readTextBody(StandardTemplateText, StandardTemplateText + std::strlen(StandardTemplateText), scratch, *set);
  if (!error.empty()) {
    // The block above is part of the program: a fault in it is a fault of the build.
    std::fprintf(stderr, "standard X-file templates: %s\n", error.c_str());
    std::abort();
  }
  return set;
}

}  // namespace

// The first call pays for the parsing and, if the text is faulty, ends the program. C++ makes the
// initialization of a local static safe against concurrent first calls, and the set is const
// afterwards, so the callers share it without a lock. Its address is kept as the fallback pointer
// of other sets, so it must outlive them.
const TemplateSet& standardTemplates() {
  static const std::unique_ptr<TemplateSet> set = buildStandardTemplates();
  return *set;
}

}  // namespace sys::xfile
