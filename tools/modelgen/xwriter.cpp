/*
 * Turns a built model into the text form of a DirectX .x file: header, template declarations, the
 * tree of frames with their meshes, and for animated models a set of key tracks. All text goes
 * into one buffer in file order. Frames are written recursively from each root, and animations
 * refer back to them by name. Every array is preceded by its count, and separators are part of the
 * syntax, so counts, field order and punctuation must stay in step with the templates.
 */
#include "xwriter.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace modelgen {

namespace {

// Declares the layout of the objects in the file. The writers below must put out fields in this
// order; the [...] entries are what allow a Mesh or Frame to hold nested objects.
const char* Templates = R"(template Vector {
 <3d82ab5e-62da-11cf-ab39-0020af71e433>
 FLOAT x;
 FLOAT y;
 FLOAT z;
}

template Coords2d {
 <f6f23f44-7686-11cf-8f52-0040333594a3>
 FLOAT u;
 FLOAT v;
}

template Matrix4x4 {
 <f6f23f45-7686-11cf-8f52-0040333594a3>
 array FLOAT matrix[16];
}

template ColorRGBA {
 <35ff44e0-6c7c-11cf-8f52-0040333594a3>
 FLOAT red;
 FLOAT green;
 FLOAT blue;
 FLOAT alpha;
}

template ColorRGB {
 <d3e16e81-7835-11cf-8f52-0040333594a3>
 FLOAT red;
 FLOAT green;
 FLOAT blue;
}

template IndexedColor {
 <1630b820-7842-11cf-8f52-0040333594a3>
 DWORD index;
 ColorRGBA indexColor;
}

template TextureFilename {
 <a42790e1-7810-11cf-8f52-0040333594a3>
 STRING filename;
}

template Material {
 <3d82ab4d-62da-11cf-ab39-0020af71e433>
 ColorRGBA faceColor;
 FLOAT power;
 ColorRGB specularColor;
 ColorRGB emissiveColor;
 [...]
}

template MeshFace {
 <3d82ab5f-62da-11cf-ab39-0020af71e433>
 DWORD nFaceVertexIndices;
 array DWORD faceVertexIndices[nFaceVertexIndices];
}

template MeshTextureCoords {
 <f6f23f40-7686-11cf-8f52-0040333594a3>
 DWORD nTextureCoords;
 array Coords2d textureCoords[nTextureCoords];
}

template MeshMaterialList {
 <f6f23f42-7686-11cf-8f52-0040333594a3>
 DWORD nMaterials;
 DWORD nFaceIndexes;
 array DWORD faceIndexes[nFaceIndexes];
 [Material <3d82ab4d-62da-11cf-ab39-0020af71e433>]
}

template MeshNormals {
 <f6f23f43-7686-11cf-8f52-0040333594a3>
 DWORD nNormals;
 array Vector normals[nNormals];
 DWORD nFaceNormals;
 array MeshFace faceNormals[nFaceNormals];
}

template MeshVertexColors {
 <1630b821-7842-11cf-8f52-0040333594a3>
 DWORD nVertexColors;
 array IndexedColor vertexColors[nVertexColors];
}

template Mesh {
 <3d82ab44-62da-11cf-ab39-0020af71e433>
 DWORD nVertices;
 array Vector vertices[nVertices];
 DWORD nFaces;
 array MeshFace faces[nFaces];
 [...]
}

template FrameTransformMatrix {
 <f6f23f41-7686-11cf-8f52-0040333594a3>
 Matrix4x4 frameMatrix;
}

template Frame {
 <3d82ab46-62da-11cf-ab39-0020af71e433>
 [...]
}

template FloatKeys {
 <10dd46a9-775b-11cf-8f52-0040333594a3>
 DWORD nValues;
 array FLOAT values[nValues];
}

template TimedFloatKeys {
 <f406b180-7b3b-11cf-8f52-0040333594a3>
 DWORD time;
 FloatKeys tfkeys;
}

template AnimationKey {
 <10dd46a8-775b-11cf-8f52-0040333594a3>
 DWORD keyType;
 DWORD nKeys;
 array TimedFloatKeys keys[nKeys];
}

template AnimationOptions {
 <e2bf56c0-840f-11cf-8f52-0040333594a3>
 DWORD openclosed;
 DWORD positionquality;
}

template Animation {
 <3d82ab4f-62da-11cf-ab39-0020af71e433>
 [...]
}

template AnimationSet {
 <3d82ab50-62da-11cf-ab39-0020af71e433>
 [Animation <3d82ab4f-62da-11cf-ab39-0020af71e433>]
}
)";

class Out {
 public:
  void line(int indent, const std::string& text) {
    text_.append(static_cast<size_t>(indent), ' ');
    text_ += text;
    text_ += '\n';
  }
  // Handed out by reference so that the templates, which bring their own line breaks, can be
  // appended without going through line().
  std::string& text() { return text_; }

 private:
  std::string text_;
};

std::string num(float v) {
  // The limit is half of the sixth decimal: -0.0000003 would otherwise print with a minus sign.
  if (std::fabs(v) < 5e-7f) v = 0.0f;  // never "-0.000000"
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.6f", static_cast<double>(v));
  return buf;
}

// Writes a list of items, "," between them and ";" after the last (plus the item's own
// closing), as the text format separates array elements.
template <typename F>
void list(Out& out, int indent, size_t n, F item) {
  // The separator follows the item's own closing, so two points end in ";," and ";;". With no
  // items nothing is written.
  for (size_t i = 0; i < n; ++i) out.line(indent, item(i) + (i + 1 < n ? "," : ";"));
}

// Positions, normals, texture coordinates and any colors are parallel arrays: entry i of each
// belongs to vertex i. d is the indent of the opening line.
void writeMesh(Out& out, int d, const std::string& name, const BuiltMesh& m) {
  out.line(d, "Mesh " + name + " {");
  out.line(d + 1, std::to_string(m.positions.size()) + ";");
  list(out, d + 1, m.positions.size(), [&](size_t i) {
    const Vec3& p = m.positions[i];
    return num(p.x) + ";" + num(p.y) + ";" + num(p.z) + ";";
  });
  auto faces = [&](int indent) {
    out.line(indent, std::to_string(m.faces.size()) + ";");
    list(out, indent, m.faces.size(), [&](size_t i) {
      const auto& f = m.faces[i];
      return "3;" + std::to_string(f[0]) + "," + std::to_string(f[1]) + "," + std::to_string(f[2]) + ";";
    });
  };
  faces(d + 1);
  out.line(0, "");
  out.line(d + 1, "MeshNormals {");
  out.line(d + 2, std::to_string(m.normals.size()) + ";");
  list(out, d + 2, m.normals.size(), [&](size_t i) {
    const Vec3& n = m.normals[i];
    return num(n.x) + ";" + num(n.y) + ";" + num(n.z) + ";";
  });
  // MeshNormals needs its own face list. The vertex faces can be repeated because each vertex has
  // one normal at the same index.
  faces(d + 2);
  out.line(d + 1, "}");
  out.line(0, "");
  out.line(d + 1, "MeshTextureCoords {");
  out.line(d + 2, std::to_string(m.uvs.size()) + ";");
  list(out, d + 2, m.uvs.size(), [&](size_t i) { return num(m.uvs[i].x) + ";" + num(m.uvs[i].y) + ";"; });
  out.line(d + 1, "}");
  // The color block is left out entirely when the mesh has no vertex colors.
  if (!m.colors.empty()) {
    out.line(0, "");
    out.line(d + 1, "MeshVertexColors {");
    out.line(d + 2, std::to_string(m.colors.size()) + ";");
    list(out, d + 2, m.colors.size(), [&](size_t i) {
      const Rgb& c = m.colors[i];
      // The leading number is the vertex the color belongs to. One semicolon of the pair closes
      // the color and the other the entry; list adds the separator. Alpha is fixed at 1.
      return std::to_string(i) + ";" + num(clamp01(c.r)) + ";" + num(clamp01(c.g)) + ";" + num(clamp01(c.b)) + ";" +
             num(1.0f) + ";;";
    });
    out.line(d + 1, "}");
  }
  out.line(0, "");
  out.line(d + 1, "MeshMaterialList {");
  out.line(d + 2, std::to_string(m.materialTextures.size()) + ";");
  out.line(d + 2, std::to_string(m.faceMaterials.size()) + ";");
  // Holds one entry per face, an index into materialTextures, so the materials below must keep
  // that order. These are plain numbers without a closing of their own, so the last ends in a
  // single ";".
  list(out, d + 2, m.faceMaterials.size(), [&](size_t i) { return std::to_string(m.faceMaterials[i]); });
  for (const auto& texture : m.materialTextures) {
    out.line(0, "");
    out.line(d + 2, "Material {");
    // White, with no specular or emissive part, so the material adds no tint of its own to the
    // texture.
    out.line(d + 3, "1.000000;1.000000;1.000000;1.000000;;");
    out.line(d + 3, "0.000000;");
    out.line(d + 3, "0.000000;0.000000;0.000000;;");
    out.line(d + 3, "0.000000;0.000000;0.000000;;");
    out.line(0, "");
    out.line(d + 3, "TextureFilename {");
    out.line(d + 4, "\"" + texture + "\";");
    out.line(d + 3, "}");
    out.line(d + 2, "}");
  }
  out.line(d + 1, "}");
  out.line(d, "}");
}

// Writes the frame and, nested inside its braces, everything below it. Children are found by
// scanning all frames for this parent index, so they appear in the order of model.frames.
void writeFrame(Out& out, const BuiltModel& model, size_t index, int d) {
  const BuiltFrame& f = model.frames[index];
  out.line(d, "Frame " + f.name + " {");
  out.line(d + 1, "FrameTransformMatrix {");
  // Identity with the pivot in the last row, where row vectors keep the translation. Nested frames
  // combine their matrices, so the pivot is an offset from the parent frame.
  out.line(d + 2,
           "1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,"
           "0.000000,0.000000,1.000000,0.000000," +
               num(f.pivot.x) + "," + num(f.pivot.y) + "," + num(f.pivot.z) + ",1.000000;;");
  out.line(d + 1, "}");
  // A frame without geometry is still written, since it can carry children and be the target of an
  // animation.
  if (!f.mesh.empty()) {
    out.line(0, "");
    writeMesh(out, d + 1, f.name + "_mesh", f.mesh);
  }
  for (size_t c = 0; c < model.frames.size(); ++c)
    if (model.frames[c].parent == static_cast<int>(index)) {
      out.line(0, "");
      writeFrame(out, model, c, d + 1);
    }
  out.line(d, "}");
}

// An AnimationKey of three-value keys: type 1 scale, type 2 position.
void writeVectorKeys(Out& out, int type, const std::vector<PositionKey>& keys) {
  out.line(0, "");
  out.line(2, "AnimationKey {");
  out.line(3, std::to_string(type) + ";");
  out.line(3, std::to_string(keys.size()) + ";");
  list(out, 3, keys.size(), [&](size_t i) {
    const Vec3& k = keys[i].position;
    // Each key is its time, the number of values and the values: time 10 at (0, 1, 0) gives
    // "10;3;0.000000,1.000000,0.000000;;" before the separator. Scale keys use the same struct,
    // with the scale held in its position field.
    return std::to_string(keys[i].time) + ";3;" + num(k.x) + "," + num(k.y) + "," + num(k.z) + ";;";
  });
  out.line(2, "}");
}

void writeAnimation(Out& out, const BuiltFrame& f) {
  out.line(1, "Animation " + f.name + "_anim {");
  // The reference in braces ties the animation to its frame by name, so it must match the name
  // writeFrame used, and names must be unique within the model.
  out.line(2, "{ " + f.name + " }");
  out.line(0, "");
  out.line(2, "AnimationOptions {");
  out.line(3, "1;");
  out.line(3, "1;");
  out.line(2, "}");
  out.line(0, "");
  out.line(2, "AnimationKey {");
  // Key type 0 is rotation, with four values per key.
  out.line(3, "0;");
  out.line(3, std::to_string(f.rotationKeys.size()) + ";");
  list(out, 3, f.rotationKeys.size(), [&](size_t i) {
    // toFile supplies the conjugate that readers expect; the values go out with w first.
    FileQuat q = toFile(f.rotationKeys[i].rotation);
    return std::to_string(f.rotationKeys[i].time) + ";4;" + num(q.w) + "," + num(q.x) + "," + num(q.y) + "," +
           num(q.z) + ";;";
  });
  out.line(2, "}");
  if (!f.scaleKeys.empty()) writeVectorKeys(out, 1, f.scaleKeys);
  writeVectorKeys(out, 2, f.positionKeys);
  out.line(1, "}");
}

}  // namespace

std::string writeXFile(const BuiltModel& model) {
  Out out;
  // This signature has to be the very first thing in the file: format version 3.3, text, 32-bit
  // floats.
  out.line(0, "xof 0303txt 0032");
  out.text() += Templates;
  // A negative parent marks a root; all other frames are reached through their parents.
  for (size_t i = 0; i < model.frames.size(); ++i)
    if (model.frames[i].parent < 0) {
      out.line(0, "");
      writeFrame(out, model, i, 0);
    }
  // Follows the frames so that the names the animations refer to are already defined.
  if (model.animated) {
    out.line(0, "");
    out.line(0, "AnimationSet " + model.name + "_clips {");
    bool first = true;
    for (const auto& f : model.frames) {
      // A frame needs rotation or position keys to get an animation; scale keys are written only
      // alongside them.
      if (f.rotationKeys.empty() && f.positionKeys.empty()) continue;
      if (!first) out.line(0, "");
      first = false;
      writeAnimation(out, f);
    }
    out.line(0, "}");
  }
  return out.text();
}

}  // namespace modelgen
