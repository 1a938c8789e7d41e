// Turning a Mesh data object into a triangle list with one subset per material.
#include "sys/xfile/mesh_builder.h"

#include <bit>
#include <cstring>
#include <limits>

#include "sys/xfile/standard_guids.h"

namespace sys::xfile {

namespace {

// Builds a drawable triangle mesh from a parsed Mesh object: vertices, indices and one subset per
// material. Positions and faces come first, because the later steps check their counts against
// them. Texture coordinates and colours must be in place before the normals are read, since that
// step copies whole vertices and rewrites the face corners. buildSubsets() runs last and indexes
// without checks, relying on the earlier steps to have refused bad counts and indices. A fault in
// the file leaves its text in the caller's error string and no mesh is returned.
constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

// The faces of a Mesh or a MeshNormals: corner indices end to end.
struct FaceList {
  // One entry more than there are faces: a triangle and then a quad give 0, 3, 7, so face 1 has 7
  // - 3 = 4 corners.
  std::vector<uint32_t> start;  // face f has its corners at [start[f], start[f + 1])
  std::vector<uint32_t> corners;
  size_t size() const { return start.empty() ? 0 : start.size() - 1; }
  uint32_t cornerCount(size_t f) const { return start[f + 1] - start[f]; }
};

// What follows the faces of a mesh; the first of each kind counts.
struct MeshParts {
  // These point at objects of the document and own nothing; null means the mesh has no such part.
  const DataObject* normals = nullptr;
  const DataObject* textureCoords = nullptr;
  const DataObject* vertexColors = nullptr;
  const DataObject* materialList = nullptr;
};

// A reference counts like a nested object once it has a target; one without a target has a null
// object and is passed over.
MeshParts findParts(const DataObject& mesh) {
  MeshParts parts;
  for (const Child& c : mesh.children) {
    const DataObject* o = c.object;
    if (!o || !o->type) continue;
    if (o->is(tid::MeshNormals) && !parts.normals) parts.normals = o;
    if (o->is(tid::MeshTextureCoords) && !parts.textureCoords) parts.textureCoords = o;
    if (o->is(tid::MeshVertexColors) && !parts.vertexColors) parts.vertexColors = o;
    if (o->is(tid::MeshMaterialList) && !parts.materialList) parts.materialList = o;
  }
  return parts;
}

// Clamps first, because converting a float outside the integer's range is undefined, then rounds
// to nearest: 0.5 gives 127.5 + 0.5 = 128.
uint32_t toByte(float v) {
  if (!(v > 0.0f)) return 0;  // NaN too
  if (v >= 1.0f) return 255;
  return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

// Takes four slots with alpha and three without, when the colour is opaque. It does not check for
// the end itself; the caller must look at r.failed() afterwards.
ColorValue readColor(ValueReader& r, bool withAlpha) {
  ColorValue c;
  c.r = r.real();
  c.g = r.real();
  c.b = r.real();
  c.a = withAlpha ? r.real() : 1.0f;
  return c;
}

// The reads must keep the slot order: four for diffuse, one for power, three for specular, three
// for emissive, 11 in all. A failed read stays failed, so one check after the last covers them
// all.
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
  // Only the first texture name counts.
  for (const Child& c : object.children) {
    if (c.object && c.object->is(tid::TextureFilename)) {
      ValueReader name(*c.object);
      out.textureFile = std::string(name.string());
      break;
    }
  }
  return true;
}

// The material of a mesh whose file gives none: plain white.
MeshMaterial plainMaterial() {
  MeshMaterial plain;
  plain.material.diffuse = {1.0f, 1.0f, 1.0f, 1.0f};
  plain.material.specular = {0.0f, 0.0f, 0.0f, 1.0f};
  plain.material.emissive = {0.0f, 0.0f, 0.0f, 1.0f};
  return plain;
}

// One mesh on its way to the device, built in the order buildMesh calls the steps.
// Every step that reads the file returns false with `error` set when the mesh is damaged.
class Builder {
 public:
  // Keeps references to both arguments, so the mesh and the error string must outlive the builder.
  Builder(const DataObject& mesh, std::string& error) : mesh_(mesh), error_(error) {}

  bool readPositionsAndFaces();
  bool readTextureCoords(const DataObject& coords);
  bool readVertexColors(const DataObject& colors);
  bool splitCornersByNormal(const DataObject& normalsObject);
  bool readMaterials(const DataObject& list);
  void usePlainMaterial();
  BuiltMesh buildSubsets();

 private:
  // Returns false so that a step can report and leave in a single statement.
  bool fail(std::string message) {
    error_ = std::move(message);
    return false;
  }
  bool readFaces(ValueReader& r, uint32_t count, uint32_t indexLimit, const char* what, FaceList& faces);

  const DataObject& mesh_;
  std::string& error_;
  // Grows from step to step and is moved out by buildSubsets(), so a builder makes one mesh only.
  BuiltMesh out_;
  uint32_t vertexCount_ = 0;  // the positions of the file; copies for other normals come after them
  uint32_t faceCount_ = 0;
  FaceList faces_;  // each corner the vertex it is drawn with (its position until normals say otherwise)
  // One material number per face, each a valid index into out_.materials once the material step
  // has succeeded.
  std::vector<uint32_t> faceMaterial_;
};

// Each face is a corner count followed by that many indices. The whole rest of the object is taken
// in one go, and r is then set just behind the last face. r must not have failed before the call,
// because the reader that replaces it starts afresh.
bool Builder::readFaces(ValueReader& r, uint32_t count, uint32_t indexLimit, const char* what, FaceList& faces) {
  const std::span<const uint32_t> rest = r.take(r.remaining());
  // A face takes at least one slot, so a larger count cannot be true; refusing it here also avoids
  // a huge allocation for a damaged count.
  if (count > rest.size()) return fail(std::string("more ") + what + " announced than written");
  faces.start.resize(size_t{count} + 1);
  faces.start[0] = 0;
  faces.corners.resize(rest.size());  // room for every value: the faces read before a fault shows may hold nearly all
  uint32_t* out = faces.corners.data();
  size_t at = 0;
  for (uint32_t f = 0; f < count; ++f) {
    if (at >= rest.size()) return fail(std::string(what) + " " + std::to_string(f) + " is cut short");
    const uint32_t n = rest[at++];
    // Compared with what is left, not added to the position, so a huge n cannot overflow.
    if (n > rest.size() - at) return fail(std::string(what) + " " + std::to_string(f) + " is cut short");
    // buildSubsets() computes n - 2 in unsigned arithmetic and needs at least one triangle per
    // face.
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
  // Cuts off the spare room, since splitCornersByNormal() walks the corners up to their size.
  faces.corners.resize(faces.start[count]);
  // take() left the position at the end, so this goes back to the first face and forward by the
  // slots used: from slot 10 with 9 left and one triangle read, 19 - 9 + 4 = 14.
  r = r.from(r.position() - rest.size() + at);
  return true;
}

bool Builder::readPositionsAndFaces() {
  ValueReader r(mesh_);
  vertexCount_ = r.dword();
  // Widened before multiplying, so that a large count does not wrap at 32 bits and pass as a small
  // one.
  auto positions = r.take(size_t{vertexCount_} * 3);
  if (r.failed()) return fail("fewer vertices written than announced");
  faceCount_ = r.dword();
  if (r.failed() || !readFaces(r, faceCount_, vertexCount_, "face", faces_)) {
    // readFaces() sets its own message, so an empty error here means the face count itself was
    // missing. This relies on the caller handing in an empty string.
    if (error_.empty()) error_ = "the mesh has no face count";
    return false;
  }

  out_.faceCount = faceCount_;
  std::vector<MeshVertex>& vertices = out_.data.vertices;
  vertices.resize(vertexCount_);
  for (uint32_t v = 0; v < vertexCount_; ++v) {
    vertices[v].x = std::bit_cast<float>(positions[3 * v]);
    vertices[v].y = std::bit_cast<float>(positions[3 * v + 1]);
    vertices[v].z = std::bit_cast<float>(positions[3 * v + 2]);
  }
  return true;
}

bool Builder::readTextureCoords(const DataObject& coords) {
  ValueReader t(coords);
  const uint32_t n = t.dword();
  auto uv = t.take(size_t{n} * 2);
  // More coordinates than vertices are accepted and the surplus is ignored; fewer are a fault.
  if (t.failed() || n < vertexCount_)
    return fail("texture coordinates for " + std::to_string(n) + " of " + std::to_string(vertexCount_) + " vertices");
  std::vector<MeshVertex>& vertices = out_.data.vertices;
  for (uint32_t v = 0; v < vertexCount_; ++v) {
    vertices[v].u = std::bit_cast<float>(uv[2 * v]);
    vertices[v].v = std::bit_cast<float>(uv[2 * v + 1]);
  }
  return true;
}

// Each entry is a vertex index and four floats, in any order of vertices. A vertex named twice
// keeps the last colour, and one not named keeps its default.
bool Builder::readVertexColors(const DataObject& colors) {
  ValueReader c(colors);
  const uint32_t n = c.dword();
  std::vector<MeshVertex>& vertices = out_.data.vertices;
  // Stops at the first failed read, so a damaged count does not keep the loop running.
  for (uint32_t k = 0; k < n && !c.failed(); ++k) {
    const uint32_t index = c.dword();
    const ColorValue color = readColor(c, true);
    if (c.failed()) break;
    if (index >= vertexCount_)
      return fail("vertex colour " + std::to_string(k) + " names vertex " + std::to_string(index) + " of " +
                  std::to_string(vertexCount_));
    // Alpha goes in the top byte, then red, green and blue: opaque red is 0xFFFF0000.
    vertices[index].diffuse =
        (toByte(color.a) << 24) | (toByte(color.r) << 16) | (toByte(color.g) << 8) | toByte(color.b);
  }
  if (c.failed()) return fail("fewer vertex colours written than announced");
  out_.data.hasVertexColors = true;
  return true;
}

// Each vertex takes the normal of the first corner at its position; a corner with
// another normal goes to a copy of the vertex with that normal (the copies of one
// position are chained). Normals are told apart by index first, then by value.
bool Builder::splitCornersByNormal(const DataObject& normalsObject) {
  ValueReader n(normalsObject);
  const uint32_t normalCount = n.dword();
  auto normals = n.take(size_t{normalCount} * 3);
  const uint32_t faceNormalCount = n.dword();
  FaceList faceNormals;
  if (n.failed()) return fail("fewer normals written than announced");
  if (!readFaces(n, faceNormalCount, normalCount, "face normal", faceNormals)) return false;
  if (faceNormalCount != faceCount_)
    return fail("normals for " + std::to_string(faceNormalCount) + " of " + std::to_string(faceCount_) + " faces");
  // With equal corner counts face by face, entry k of both corner lists belongs to the same
  // corner, which the loop below depends on.
  for (size_t f = 0; f < faceCount_; ++f) {
    if (faceNormals.cornerCount(f) != faces_.cornerCount(f))
      return fail("face normal " + std::to_string(f) + " has " + std::to_string(faceNormals.cornerCount(f)) +
                  " corners, its face " + std::to_string(faces_.cornerCount(f)));
  }

  // No normal index can equal this value, because each is below a 32-bit count.
  constexpr uint32_t Unset = None;
  // Compares the bits and not the numbers, so 0.0 and -0.0 count as different normals.
  const auto sameVector = [&](uint32_t a, uint32_t b) {
    return normals[3 * size_t{a}] == normals[3 * size_t{b}] &&
           normals[3 * size_t{a} + 1] == normals[3 * size_t{b} + 1] &&
           normals[3 * size_t{a} + 2] == normals[3 * size_t{b} + 2];
  };
  std::vector<MeshVertex>& vertices = out_.data.vertices;
  std::vector<uint32_t> normalOf(vertexCount_, Unset);  // then one entry per copy
  std::vector<uint32_t> nextCopy(vertexCount_, None);
  // With 8 vertices, let position 5 be used with normals 0, 1, 0, 1. The first corner claims
  // vertex 5 for normal 0; the second finds no match and makes vertex 8; the third stays at 5; the
  // fourth follows the chain from 5 to 8 and shares it.
  for (size_t k = 0; k < faces_.corners.size(); ++k) {
    const uint32_t position = faces_.corners[k];
    const uint32_t normal = faceNormals.corners[k];
    uint32_t owner = normalOf[position];
    owner = owner == Unset ? normal : owner;
    normalOf[position] = owner;
    if (owner == normal) continue;  // the corner keeps its position's own vertex
    uint32_t v = position;
    uint32_t last = position;
    // Starts at the position's own vertex, so a normal with another index but the same value makes
    // no copy. last remembers the chain's end, where a new copy is linked.
    while (v != None && normalOf[v] != normal && !sameVector(normalOf[v], normal)) {
      last = v;
      v = nextCopy[v];
    }
    if (v == None) {
      v = static_cast<uint32_t>(vertices.size());
      // vertices, normalOf and nextCopy must grow together, as one index serves all three.
      vertices.push_back(vertices[position]);
      normalOf.push_back(normal);
      nextCopy.push_back(None);
      nextCopy[last] = v;
    }
    faces_.corners[k] = v;
  }
  for (size_t v = 0; v < vertices.size(); ++v) {
    if (normalOf[v] == Unset) continue;  // a vertex no face uses
    const uint32_t* n3 = &normals[3 * size_t{normalOf[v]}];
    vertices[v].nx = std::bit_cast<float>(n3[0]);
    vertices[v].ny = std::bit_cast<float>(n3[1]);
    vertices[v].nz = std::bit_cast<float>(n3[2]);
  }
  out_.data.hasNormals = true;
  return true;
}

// The materials of the list, inline or referenced, and the material of each face.
bool Builder::readMaterials(const DataObject& list) {
  ValueReader m(list);
  const uint32_t materialCount = m.dword();
  const uint32_t indexCount = m.dword();
  auto indices = m.take(indexCount);
  if (m.failed()) return fail("the material list is cut short");
  // A single index stands for all faces; otherwise each face needs its own, and surplus ones are
  // ignored.
  if (indexCount != 1 && indexCount < faceCount_)
    return fail("the material list names " + std::to_string(indexCount) + " of " + std::to_string(faceCount_) +
                " faces");
  faceMaterial_.resize(faceCount_);
  for (size_t f = 0; f < faceCount_; ++f) {
    const uint32_t index = indices[indexCount == 1 ? 0 : f];
    if (index >= materialCount)
      return fail("face " + std::to_string(f) + " has material " + std::to_string(index) + " of " +
                  std::to_string(materialCount));
    faceMaterial_[f] = index;
  }
  for (const Child& c : list.children) {
    // Checked first, so children after the last announced material are not looked at, not even a
    // bad reference.
    if (out_.materials.size() == materialCount) break;
    if (!c.object || !c.object->is(tid::Material)) {
      if (!c.isReference) continue;
      // Passing over a reference would shift the later materials to wrong numbers, since they are
      // numbered in the order they are added.
      return fail("the material reference " + c.referenceName + " names no material");
    }
    MeshMaterial material;
    if (!readMaterial(*c.object, material, error_)) return false;
    out_.materials.push_back(std::move(material));
  }
  if (out_.materials.size() < materialCount)
    return fail("the material list gives " + std::to_string(out_.materials.size()) + " of " +
                std::to_string(materialCount) + " materials");
  return true;
}

// All faces get material 0, so the mesh ends up with one subset.
void Builder::usePlainMaterial() {
  faceMaterial_.assign(faceCount_, 0);
  out_.materials.push_back(plainMaterial());
}

// The faces cut into triangles (v0, vi, vi+1), grouped by material in face order.
BuiltMesh Builder::buildSubsets() {
  const size_t subsetCount = out_.materials.size();
  std::vector<uint32_t> subsetStart(subsetCount + 1, 0);
  // Counts indices per material one place ahead, so that the running sum turns counts into starts.
  // A triangle of material 0, a quad of material 1 and another triangle of material 0 give 0, 6, 6
  // and then 0, 6, 12.
  for (size_t f = 0; f < faceCount_; ++f) subsetStart[faceMaterial_[f] + 1] += 3 * (faces_.cornerCount(f) - 2);
  for (size_t s = 0; s < subsetCount; ++s) subsetStart[s + 1] += subsetStart[s];
  out_.data.indices.resize(subsetStart[subsetCount]);
  // The next free place in each subset; subsetStart stays as it is, because the subset sizes are
  // taken from it at the end.
  std::vector<uint32_t> fill(subsetStart.begin(), subsetStart.end() - 1);
  uint32_t* indices = out_.data.indices.data();
  const uint32_t* corners = faces_.corners.data();
  for (size_t f = 0; f < faceCount_; ++f) {
    const uint32_t* corner = corners + faces_.start[f];
    const uint32_t n = faces_.start[f + 1] - faces_.start[f];
    uint32_t* to = indices + fill[faceMaterial_[f]];
    // A fan around the first corner: a quad gives (v0, v1, v2) and (v0, v2, v3), which keeps the
    // direction of the corners.
    for (uint32_t i = 1; i + 1 < n; ++i) {
      to[0] = corner[0];
      to[1] = corner[i];
      to[2] = corner[i + 1];
      to += 3;
    }
    fill[faceMaterial_[f]] = static_cast<uint32_t>(to - indices);
  }
  out_.data.subsets.resize(subsetCount);
  // A material without faces still gets an empty subset, so subset and material numbers stay the
  // same.
  for (size_t s = 0; s < subsetCount; ++s)
    out_.data.subsets[s] = MeshSubset{subsetStart[s], subsetStart[s + 1] - subsetStart[s]};
  // A member is not moved by a plain return, so without std::move the whole mesh would be copied.
  return std::move(out_);
}

}  // namespace

std::optional<BuiltMesh> buildMesh(const DataObject& mesh, std::string& error) {
  // An object cut short may lack children, and the mesh would then be built without its normals or
  // materials and no error.
  if (!mesh.complete) {
    error = "the file ends inside the mesh";
    return std::nullopt;
  }
  Builder b(mesh, error);
  if (!b.readPositionsAndFaces()) return std::nullopt;
  const MeshParts parts = findParts(mesh);
  if (parts.textureCoords && !b.readTextureCoords(*parts.textureCoords)) return std::nullopt;
  if (parts.vertexColors && !b.readVertexColors(*parts.vertexColors)) return std::nullopt;
  if (parts.normals && !b.splitCornersByNormal(*parts.normals)) return std::nullopt;
  if (!parts.materialList)
    b.usePlainMaterial();
  else if (!b.readMaterials(*parts.materialList))
    return std::nullopt;
  return b.buildSubsets();
}

}  // namespace sys::xfile
