/*
 * Turns the value slots and children of a parsed Mesh object into an indexed triangle list,
 * working straight down buildMesh. Positions and faces come first because the later sections are
 * measured against the vertex and face counts. Texture coordinates and colours are written into
 * the vertices next, and only then may the normals split a vertex, since a copy takes over what
 * its source holds at that moment. The last section cuts the faces into triangles, using either
 * the original corners or those redirected to copies.
 */
#include "sys/xfile/mesh_builder.h"

#include <bit>
#include <cstring>
#include <limits>

#include "sys/xfile/standard_guids.h"

namespace sys::xfile {

namespace {

// Ends a chain of copies and, under the name Unset, marks a position without a normal. An index
// that passed readFaces is below a 32-bit limit, so it can never equal this value.
constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

// The faces of a Mesh or a MeshNormals: corner indices end to end.
struct FaceList {
  std::vector<uint32_t> start;  // face f has its corners at [start[f], start[f + 1])
  std::vector<uint32_t> corners;
  size_t size() const { return start.empty() ? 0 : start.size() - 1; }
  uint32_t cornerCount(size_t f) const { return start[f + 1] - start[f]; }
};

struct Builder {
  const DataObject& mesh;
  std::string& error;

  bool fail(std::string message) {
    error = std::move(message);
    return false;
  }

  // Walks one flat run of values, a corner count and then that many indices for each face:
  // 3,0,1,2,4,0,2,3,4 with a count of 2 gives start 0,3,7 and corners 0,1,2,0,2,3,4. After a
  // failure the lists are half filled, so the caller has to give up.
  bool readFaces(ValueReader& r, uint32_t count, uint32_t indexLimit, const char* what, FaceList& faces) {
    const std::span<const uint32_t> rest = r.take(r.remaining());
    if (count > rest.size()) return fail(std::string("more ") + what + " announced than written");
    faces.start.resize(size_t{count} + 1);
    faces.start[0] = 0;
    faces.corners.resize(rest.size() - count);  // room for the most corners the values can hold
    uint32_t* out = faces.corners.data();
    size_t at = 0;
    for (uint32_t f = 0; f < count; ++f) {
      if (at >= rest.size()) return fail(std::string(what) + " " + std::to_string(f) + " is cut short");
      const uint32_t n = rest[at++];
      if (n > rest.size() - at) return fail(std::string(what) + " " + std::to_string(f) + " is cut short");
      // buildMesh counts n - 2 triangles for a face in unsigned arithmetic, which would wrap for 0
      // or 1 corners.
      if (n < 3) return fail(std::string(what) + " " + std::to_string(f) + " has " + std::to_string(n) + " corners");
      for (uint32_t i = 0; i < n; ++i) {
        const uint32_t index = rest[at + i];
        if (index >= indexLimit)
          return fail(std::string(what) + " " + std::to_string(f) + " names " + std::to_string(index) + " of " +
                      std::to_string(indexLimit));
        out[i] = index;
      }
      out += n;
      at += n;
      faces.start[f + 1] = faces.start[f] + n;
    }
    faces.corners.resize(faces.start[count]);
    r = r.from(r.position() - rest.size() + at);
    return true;
  }
};

// Clamps before the cast because converting a float outside the target's range is undefined.
// Inside the range it rounds to nearest, so 0.5 gives 127.5 + 0.5 = 128.
uint32_t toByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

// Takes four values, or three with alpha set to 1, in separate statements because they must be
// read in file order. The caller has to look at failed() afterwards.
ColorValue readColor(ValueReader& r, bool withAlpha) {
  ColorValue c;
  c.r = r.real();
  c.g = r.real();
  c.b = r.real();
  c.a = withAlpha ? r.real() : 1.0f;
  return c;
}

bool readMaterial(const DataObject& object, MeshMaterial& out, std::string& error) {
  ValueReader r(object);
  out.material.diffuse = readColor(r, true);
  out.material.power = r.real();
  out.material.specular = readColor(r, false);
  out.material.emissive = readColor(r, false);
  if (r.failed()) {
    error = "material " + object.name + " is cut short";
    return false;
  }
  for (const Child& c : object.children) {
    if (c.object && c.object->is(tid::TextureFilename)) {
      ValueReader name(*c.object);
      out.textureFile = std::string(name.string());
      break;
    }
  }
  return true;
}

}  // namespace

std::optional<BuiltMesh> buildMesh(const DataObject& mesh, std::string& error) {
  Builder b{mesh, error};
  // The parser sets complete at the closing brace only. Without it, normals or materials could be
  // missing from the children and the mesh would come out wrong without a word.
  if (!mesh.complete) {
    error = "the file ends inside the mesh";
    return std::nullopt;
  }

  // --- positions and faces
  ValueReader r(mesh);
  const uint32_t vertexCount = r.dword();
  // Widened before multiplying: in 32 bits 1431655766 * 3 would wrap to 2, and the check would
  // pass with next to no positions.
  auto positions = r.take(size_t{vertexCount} * 3);
  if (r.failed()) {
    error = "fewer vertices written than announced";
    return std::nullopt;
  }
  const uint32_t faceCount = r.dword();
  FaceList faces;
  if (r.failed() || !b.readFaces(r, faceCount, vertexCount, "face", faces)) {
    // An empty error means the count itself could not be read, as readFaces names its own reason.
    // This works only if the caller passes in an empty string.
    if (error.empty()) error = "the mesh has no face count";
    return std::nullopt;
  }

  BuiltMesh out;
  out.faceCount = faceCount;
  std::vector<MeshVertex>& vertices = out.data.vertices;
  vertices.resize(vertexCount);
  for (uint32_t v = 0; v < vertexCount; ++v) {
    // Values are kept as 32-bit slots and the parser stores a float by its bits, so a cast by
    // value would give nonsense.
    vertices[v].x = std::bit_cast<float>(positions[3 * v]);
    vertices[v].y = std::bit_cast<float>(positions[3 * v + 1]);
    vertices[v].z = std::bit_cast<float>(positions[3 * v + 2]);
  }

  // --- what follows the faces (the first of each kind counts)
  const DataObject* normalsObject = nullptr;
  const DataObject* coordsObject = nullptr;
  const DataObject* colorsObject = nullptr;
  const DataObject* materialList = nullptr;
  for (const Child& c : mesh.children) {
    const DataObject* o = c.object;
    if (!o || !o->type) continue;
    if (o->is(tid::MeshNormals) && !normalsObject) normalsObject = o;
    if (o->is(tid::MeshTextureCoords) && !coordsObject) coordsObject = o;
    if (o->is(tid::MeshVertexColors) && !colorsObject) colorsObject = o;
    if (o->is(tid::MeshMaterialList) && !materialList) materialList = o;
  }

  if (coordsObject) {
    ValueReader t(*coordsObject);
    const uint32_t n = t.dword();
    auto uv = t.take(size_t{n} * 2);
    if (t.failed() || n < vertexCount) {
      error = "texture coordinates for " + std::to_string(n) + " of " + std::to_string(vertexCount) + " vertices";
      return std::nullopt;
    }
    for (uint32_t v = 0; v < vertexCount; ++v) {
      vertices[v].u = std::bit_cast<float>(uv[2 * v]);
      vertices[v].v = std::bit_cast<float>(uv[2 * v + 1]);
    }
  }

  if (colorsObject) {
    ValueReader c(*colorsObject);
    const uint32_t n = c.dword();
    // Vertices no entry names keep their initial colour, and of two entries for one vertex the
    // later one stays.
    for (uint32_t k = 0; k < n && !c.failed(); ++k) {
      const uint32_t index = c.dword();
      const ColorValue color = readColor(c, true);
      if (c.failed()) break;
      if (index >= vertexCount) {
        error = "vertex colour " + std::to_string(k) + " names vertex " + std::to_string(index) + " of " +
                std::to_string(vertexCount);
        return std::nullopt;
      }
      vertices[index].diffuse = (toByte(color.a) << 24) | (toByte(color.r) << 16) | (toByte(color.g) << 8) | toByte(color.b);
    }
    if (c.failed()) {
      error = "fewer vertex colours written than announced";
      return std::nullopt;
    }
    out.data.hasVertexColors = true;
  }

  // --- the corner of each face as a vertex of the mesh: the position's own vertex, or a
  // copy of it where the corner carries another normal than the vertex already has
  std::vector<uint32_t> copiedCorners;
  const std::vector<uint32_t>* cornerVertices = &faces.corners;
  if (normalsObject) {
    ValueReader n(*normalsObject);
    const uint32_t normalCount = n.dword();
    auto normals = n.take(size_t{normalCount} * 3);
    const uint32_t faceNormalCount = n.dword();
    FaceList faceNormals;
    if (n.failed()) {
      error = "fewer normals written than announced";
      return std::nullopt;
    }
    if (!b.readFaces(n, faceNormalCount, normalCount, "face normal", faceNormals)) return std::nullopt;
    if (faceNormalCount != faceCount) {
      error = "normals for " + std::to_string(faceNormalCount) + " of " + std::to_string(faceCount) + " faces";
      return std::nullopt;
    }
    // With equal corner counts in each face, corner k of one list belongs to corner k of the
    // other, which the loop below relies on.
    for (size_t f = 0; f < faceCount; ++f) {
      if (faceNormals.cornerCount(f) != faces.cornerCount(f)) {
        error = "face normal " + std::to_string(f) + " has " + std::to_string(faceNormals.cornerCount(f)) +
                " corners, its face " + std::to_string(faces.cornerCount(f));
        return std::nullopt;
      }
    }
    // Each vertex takes the normal of the first corner at its position; a corner with
    // another normal goes to a copy of the vertex with that normal (the copies of one
    // position are chained). Normals are told apart by index first, then by value.
    constexpr uint32_t Unset = None;
    // Compares the bits of the three components, so 0.0 and -0.0 count as different normals.
    const auto sameVector = [&](uint32_t a, uint32_t b) {
      return normals[3 * size_t{a}] == normals[3 * size_t{b}] && normals[3 * size_t{a} + 1] == normals[3 * size_t{b} + 1] &&
             normals[3 * size_t{a} + 2] == normals[3 * size_t{b} + 2];
    };
    // normalOf, nextCopy and vertices are all indexed by vertex and must grow together when a copy
    // is added.
    std::vector<uint32_t> normalOf(vertexCount, Unset);  // then one entry per copy
    std::vector<uint32_t> nextCopy(vertexCount, None);
    copiedCorners.resize(faces.corners.size());
    // With 8 vertices, four corners at position 5 with the differing normals 0, 1, 0, 1 go like
    // this: the first claims vertex 5, the second adds vertex 8 and links it behind 5, the third
    // is back at 5, and the fourth walks from 5 to 8.
    for (size_t k = 0; k < faces.corners.size(); ++k) {
      const uint32_t position = faces.corners[k];
      const uint32_t normal = faceNormals.corners[k];
      uint32_t owner = normalOf[position];
      owner = owner == Unset ? normal : owner;
      normalOf[position] = owner;
      if (owner == normal) {
        copiedCorners[k] = position;
        continue;
      }
      uint32_t v = position;
      uint32_t last = position;
      // None has to be tested first, since v indexes normalOf. last ends up on the final vertex of
      // the chain, where a new copy is hooked on.
      while (v != None && normalOf[v] != normal && !sameVector(normalOf[v], normal)) {
        last = v;
        v = nextCopy[v];
      }
      if (v == None) {
        v = static_cast<uint32_t>(vertices.size());
        vertices.push_back(vertices[position]);
        normalOf.push_back(normal);
        nextCopy.push_back(None);
        nextCopy[last] = v;
      }
      copiedCorners[k] = v;
    }
    for (size_t v = 0; v < vertices.size(); ++v) {
      if (normalOf[v] == Unset) continue;  // a vertex no face uses
      const uint32_t* n3 = &normals[3 * size_t{normalOf[v]}];
      vertices[v].nx = std::bit_cast<float>(n3[0]);
      vertices[v].ny = std::bit_cast<float>(n3[1]);
      vertices[v].nz = std::bit_cast<float>(n3[2]);
    }
    cornerVertices = &copiedCorners;
    out.data.hasNormals = true;
  }

  // --- materials and the material of each face
  std::vector<uint32_t> faceMaterial(faceCount, 0);
  if (materialList) {
    ValueReader m(*materialList);
    const uint32_t materialCount = m.dword();
    const uint32_t indexCount = m.dword();
    auto indices = m.take(indexCount);
    if (m.failed()) {
      error = "the material list is cut short";
      return std::nullopt;
    }
    if (indexCount != 1 && indexCount < faceCount) {
      error = "the material list names " + std::to_string(indexCount) + " of " + std::to_string(faceCount) + " faces";
      return std::nullopt;
    }
    for (size_t f = 0; f < faceCount; ++f) {
      const uint32_t index = indices[indexCount == 1 ? 0 : f];
      if (index >= materialCount) {
        error = "face " + std::to_string(f) + " has material " + std::to_string(index) + " of " +
                std::to_string(materialCount);
        return std::nullopt;
      }
      faceMaterial[f] = index;
    }
    for (const Child& c : materialList->children) {
      if (out.materials.size() == materialCount) break;
      // Other inline children are passed over, but a reference without a material cannot be:
      // skipping it would shift the materials after it to wrong indices.
      if (!c.object || !c.object->is(tid::Material)) {
        if (!c.isReference) continue;
        error = "the material reference " + c.referenceName + " names no material";
        return std::nullopt;
      }
      MeshMaterial material;
      if (!readMaterial(*c.object, material, error)) return std::nullopt;
      out.materials.push_back(std::move(material));
    }
    // The loop stops at materialCount, so past this check the sizes are equal and each
    // faceMaterial entry names an existing subset.
    if (out.materials.size() < materialCount) {
      error = "the material list gives " + std::to_string(out.materials.size()) + " of " +
              std::to_string(materialCount) + " materials";
      return std::nullopt;
    }
  } else {
    MeshMaterial plain;
    plain.material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
    plain.material.specular = {0.0f, 0.0f, 0.0f, 1.0f};
    plain.material.emissive = {0.0f, 0.0f, 0.0f, 1.0f};
    out.materials.push_back(plain);
  }

  // --- triangles, grouped by material in face order
  const size_t subsetCount = out.materials.size();
  std::vector<uint32_t> subsetStart(subsetCount + 1, 0);
  // Sizes are counted one slot ahead so that the running sum turns them into starts: a quad of
  // material 0 and a triangle of material 1 give 0, 6, 3 and then 0, 6, 9.
  for (size_t f = 0; f < faceCount; ++f) subsetStart[faceMaterial[f] + 1] += 3 * (faces.cornerCount(f) - 2);
  for (size_t s = 0; s < subsetCount; ++s) subsetStart[s + 1] += subsetStart[s];
  out.data.indices.resize(subsetStart[subsetCount]);
  std::vector<uint32_t> fill(subsetStart.begin(), subsetStart.end() - 1);
  uint32_t* indices = out.data.indices.data();
  const uint32_t* corners = cornerVertices->data();
  for (size_t f = 0; f < faceCount; ++f) {
    const uint32_t* corner = corners + faces.start[f];
    const uint32_t n = faces.start[f + 1] - faces.start[f];
    uint32_t* to = indices + fill[faceMaterial[f]];
    // Emits n - 2 triangles, as counted above: corners a, b, c, d give a,b,c and a,c,d.
    for (uint32_t i = 1; i + 1 < n; ++i) {
      to[0] = corner[0];
      to[1] = corner[i];
      to[2] = corner[i + 1];
      to += 3;
    }
    fill[faceMaterial[f]] = static_cast<uint32_t>(to - indices);
  }
  out.data.subsets.resize(subsetCount);
  // A material no face uses gets a subset of length 0, so subset and material numbers stay the
  // same.
  for (size_t s = 0; s < subsetCount; ++s)
    out.data.subsets[s] = MeshSubset{subsetStart[s], subsetStart[s + 1] - subsetStart[s]};
  return out;
}

}  // namespace sys::xfile
