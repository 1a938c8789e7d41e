/*
 * Builds meshes from short X texts and checks the vertices, triangle indices, material subsets and
 * refusals that come out. A helper reads the text into a document, finds the first mesh in it and
 * hands that to buildMesh(), keeping the document, the mesh and the error together. Most tests put
 * the same five positions in front of their own faces, so the indices 0 to 4 mean the same corners
 * throughout. The last test feeds buildMesh() from binary tokens instead and compares the result
 * with the same mesh written as text.
 */
#include "sys/xfile/mesh_builder.h"

#include <string>

#include <gtest/gtest.h>

#include "binary_writer.h"
#include "sys/xfile/document.h"
#include "sys/xfile/standard_guids.h"

namespace sys::xfile {
namespace {

// The document stays beside the mesh so that a test can tell a text that failed to read from a
// mesh that failed to build.
struct Built {
  Document doc;
  std::optional<BuiltMesh> mesh;
  std::string error;
};

// Builds the first mesh of a text file made of `body`.
Built build(const std::string& body) {
  Built b{readDocument(xtest::bytesOf("xof 0303txt 0032\n" + body)), std::nullopt, {}};
  // The store holds nested objects too, so a mesh inside a frame is found. An entry may have no
  // type, hence the test before is().
  for (const DataObject& o : b.doc.store)
    if (o.type && o.is(tid::Mesh)) {
      b.mesh = buildMesh(o, b.error);
      return b;
    }
  // `mesh` stays empty here, and the reader's own error is appended to show why no mesh turned up.
  b.error = "no mesh in: " + b.doc.error;
  return b;
}

// A unit square (0..3) and a triangle (1, 4, 2) above it.
const char* Positions = "5; 0;0;0;, 1;0;0;, 1;1;0;, 0;1;0;, 2;0;1;;";

// A face of n corners gives n - 2 triangles around its first corner. The faces of 4, 3 and 5
// corners give 2 + 1 + 3 = 6 triangles, so 18 indices; the last face 0,1,4,2,3 becomes 0 1 4, 0 4
// 2 and 0 2 3.
TEST(MeshBuilder, FacesOfAnySizeBecomeFans) {
  Built b = build(std::string("Mesh { ") + Positions + " 3; 4;0,1,2,3;, 3;1,4,2;, 5;0,1,4,2,3;; }");
  ASSERT_TRUE(b.mesh) << b.error;
  EXPECT_EQ(b.mesh->data.vertices.size(), 5u);
  EXPECT_EQ(b.mesh->data.indices, (std::vector<uint32_t>{0, 1, 2, 0, 2, 3, 1, 4, 2, 0, 1, 4, 0, 4, 2, 0, 2, 3}));
  EXPECT_FLOAT_EQ(b.mesh->data.vertices[4].z, 1.0f);
  EXPECT_EQ(b.mesh->faceCount, 3u);
  ASSERT_EQ(b.mesh->materials.size(), 1u) << "no material list: one plain material";
  EXPECT_EQ(b.mesh->materials[0].material.diffuse.r, 1.0f);
  ASSERT_EQ(b.mesh->data.subsets.size(), 1u);
  EXPECT_EQ(b.mesh->data.subsets[0].indexCount, 18u);
  EXPECT_FALSE(b.mesh->data.hasNormals);
  EXPECT_FALSE(b.mesh->data.hasVertexColors);
}

TEST(MeshBuilder, AVertexIsCopiedOnlyWhereItMeetsAnotherNormal) {
  // Vertex 1 and 2 are shared by both faces. Normals 0 and 2 are the same vector under
  // two indices; normal 1 differs.
  Built b = build(std::string("Mesh { ") + Positions +
                  " 2; 3;0,1,2;, 3;1,4,2;;"
                  " MeshNormals { 3; 0;0;1;, 1;0;0;, 0;0;1;; 2; 3;0,0,0;, 3;2,1,1;; } }");
  ASSERT_TRUE(b.mesh) << b.error;
  const auto& v = b.mesh->data.vertices;
  ASSERT_EQ(v.size(), 6u) << "vertex 2 gets a copy for the second normal; vertex 1 does not";
  // The second face has corners 1, 4, 2 with normals 2, 1, 1. Vertex 1 already holds an equal
  // vector and is reused, vertex 4 takes its first normal, and vertex 2 already has another one,
  // so a copy is appended as index 5.
  EXPECT_EQ(b.mesh->data.indices, (std::vector<uint32_t>{0, 1, 2, 1, 4, 5}));
  EXPECT_EQ(v[5].x, v[2].x);
  EXPECT_EQ(v[5].y, v[2].y);
  EXPECT_EQ(v[5].nx, 1.0f);
  EXPECT_EQ(v[2].nz, 1.0f);
  EXPECT_EQ(v[4].nx, 1.0f);
  EXPECT_EQ(v[3].nz, 0.0f) << "a vertex no face uses keeps no normal";
  EXPECT_TRUE(b.mesh->data.hasNormals);
}

TEST(MeshBuilder, TextureCoordinatesAndVertexColoursFollowTheirVertices) {
  Built b = build(std::string("Mesh { ") + Positions +
                  " 1; 3;1,4,2;;"
                  " MeshNormals { 2; 0;0;1;, 1;0;0;; 1; 3;0,1,1;; }"
                  " MeshTextureCoords { 5; 0;0;, 1;0;, 1;1;, 0;1;, 0.5;0.25;; }"
                  " MeshVertexColors { 2; 4; 1;0.5;0;1;;, 1; 0;0;1;0.5;;; } }");
  ASSERT_TRUE(b.mesh) << b.error;
  const auto& v = b.mesh->data.vertices;
  // Each vertex in use meets a single normal, so nothing is copied and the indices of the file
  // still fit.
  ASSERT_EQ(v.size(), 5u);
  EXPECT_FLOAT_EQ(v[4].u, 0.5f);
  EXPECT_FLOAT_EQ(v[4].v, 0.25f);
  // Colours are packed as alpha, red, green, blue from the top byte down, and 0.5 rounds up to
  // 0x80: 1;0.5;0;1 gives FF FF 80 00.
  EXPECT_EQ(v[4].diffuse, 0xFFFF8000u);
  EXPECT_EQ(v[1].diffuse, 0x800000FFu);
  // A vertex the colour list leaves out becomes opaque white.
  EXPECT_EQ(v[0].diffuse, 0xFFFFFFFFu);
  EXPECT_TRUE(b.mesh->data.hasVertexColors);
}

TEST(MeshBuilder, OneSubsetPerMaterialInlineOrReferenced) {
  Built b = build(std::string("Material Shared { 0;0;1;1;; 8; 1;1;1;; 0;0;0;; TextureFilename { \"blue.png\"; } }\n"
                              "Mesh { ") +
                  Positions +
                  " 3; 3;0,1,2;, 3;0,2,3;, 3;1,4,2;;"
                  " MeshMaterialList { 3; 3; 2, 0, 2;;"
                  "   Material { 1;0;0;1;; 0; 0;0;0;; 0;0;0;; }"
                  "   Material { 0;1;0;0.5;; 0; 0;0;0;; 0;0;0;; }"
                  "   { Shared } } }");
  ASSERT_TRUE(b.mesh) << b.error;
  const auto& m = b.mesh->materials;
  // The third entry is a reference to the material declared outside the mesh, and it takes its
  // place in the list like an inline one.
  ASSERT_EQ(m.size(), 3u);
  EXPECT_EQ(m[0].material.diffuse.r, 1.0f);
  EXPECT_EQ(m[1].material.diffuse.a, 0.5f);
  EXPECT_EQ(m[2].material.diffuse.b, 1.0f);
  EXPECT_EQ(m[2].material.power, 8.0f);
  EXPECT_EQ(m[2].textureFile, "blue.png");
  EXPECT_EQ(m[0].textureFile, "");
  const auto& s = b.mesh->data.subsets;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].indexCount, 3u);
  EXPECT_EQ(s[1].indexCount, 0u) << "a material no face uses keeps an empty subset";
  // The faces have materials 2, 0, 2. Indices are grouped by material, so the second face comes
  // first with 3 indices, material 1 adds none, and material 2 starts at 3 with the first and
  // third face, 6 indices in all.
  EXPECT_EQ(s[2].firstIndex, 3u);
  EXPECT_EQ(s[2].indexCount, 6u);
  EXPECT_EQ(b.mesh->data.indices, (std::vector<uint32_t>{0, 2, 3, 0, 1, 2, 1, 4, 2})) << "face order kept in a subset";

  Built one = build(std::string("Mesh { ") + Positions +
                    " 2; 3;0,1,2;, 3;0,2,3;; MeshMaterialList { 2; 1; 1;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }"
                    " Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } } }");
  ASSERT_TRUE(one.mesh) << one.error;
  EXPECT_EQ(one.mesh->data.subsets[1].indexCount, 6u) << "one index gives its material to every face";
}

// Every case reads without a fault and is refused only when the mesh is built. The expected text
// is a part of the error that tells which check refused it, often with the offending number and
// its limit, such as "names 7 of 5" for index 7 among five vertices.
TEST(MeshBuilder, DamagedMeshesAreRefused) {
  const std::string mat = " Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; }";
  struct Case {
    const char* what;
    std::string body;
    const char* message;
  } cases[] = {
      {"face index out of range", "2; 3;0,1,7;, 3;0,1,2;;", "names 7 of 5"},
      {"face of two corners", "1; 2;0,1;;", "has 2 corners"},
      {"too few material indices", "2; 3;0,1,2;, 3;0,2,3;; MeshMaterialList { 1; 0;;" + mat + " }", "names 0 of 2"},
      {"material index out of range", "1; 3;0,1,2;; MeshMaterialList { 1; 1; 1;;" + mat + " }", "material 1 of 1"},
      {"fewer materials than announced", "1; 3;0,1,2;; MeshMaterialList { 2; 1; 0;;" + mat + " }", "gives 1 of 2"},
      {"material reference to nothing", "1; 3;0,1,2;; MeshMaterialList { 1; 1; 0;; { Nothing } }", "Nothing"},
      {"normal index out of range", "1; 3;0,1,2;; MeshNormals { 1; 0;0;1;; 1; 3;0,0,1;; }", "names 1 of 1"},
      {"normals for fewer faces", "2; 3;0,1,2;, 3;0,2,3;; MeshNormals { 1; 0;0;1;; 1; 3;0,0,0;; }", "1 of 2 faces"},
      {"face normal of other size", "1; 3;0,1,2;; MeshNormals { 1; 0;0;1;; 1; 4;0,0,0,0;; }", "4 corners"},
      {"texture coordinates for fewer vertices", "1; 3;0,1,2;; MeshTextureCoords { 2; 0;0;, 1;1;; }", "2 of 5"},
      {"vertex colour out of range", "1; 3;0,1,2;; MeshVertexColors { 1; 5; 1;1;1;1;;; }", "vertex 5 of 5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Built b = build(std::string("Mesh { ") + Positions + " " + c.body + " }");
    // Without this a text that failed to read would pass for a refused mesh. A reference that
    // names nothing is no reading fault either, so that case also gets as far as the builder.
    ASSERT_TRUE(b.doc.ok()) << b.doc.error;
    EXPECT_FALSE(b.mesh);
    EXPECT_NE(b.error.find(c.message), std::string::npos) << b.error;
  }
  // The text stops in the middle of the normals, so here the document itself is not expected to be
  // ok.
  Built cut = build(std::string("Frame { Mesh { ") + Positions + " 1; 3;0,1,2;; MeshNormals { 1; 0;0");
  EXPECT_FALSE(cut.mesh) << "a mesh the file cut short";
}

TEST(MeshBuilder, FacesCutShortUnderAFilesOwnMeshTemplateAreRefused) {
  // A file may declare Mesh itself with loose face values: here four faces are announced
  // and only the first is written. The face list must not run past what it can hold.
  Built b = build(
      "template Mesh { <3d82ab44-62da-11cf-ab39-0020af71e433> DWORD nVertices; array Vector vertices[nVertices];"
      " DWORD nFaces; array DWORD faces[nFaces]; [...] }\n"
      "Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 4; 3,0,1,2; }");
  // The four values 3,0,1,2 fill faces[4] exactly, so the reader has no complaint. The builder
  // takes 3 as a corner count and 0,1,2 as the corners of face 0, and then finds nothing left for
  // face 1.
  ASSERT_TRUE(b.doc.ok()) << b.doc.error;
  EXPECT_FALSE(b.mesh);
  EXPECT_EQ(b.error, "face 1 is cut short");
}

TEST(MeshBuilder, BinaryMeshBuildsAsItsTextTwin) {
  xtest::BinaryWriter w;
  // The second integer list holds the face count 1, the corner count 3 and the corners 0, 1, 2.
  // The normals' list is laid out the same way.
  w.name("Mesh")
      .open()
      .ints({3})
      .floats({0, 0, 0, 1, 0, 0, 0, 1, 0})
      .ints({1, 3, 0, 1, 2})
      .name("MeshNormals")
      .open()
      .ints({1})
      .floats({0, 0, -1})
      .ints({1, 3, 0, 0, 0})
      .close()
      .close();
  const Document doc = readDocument(w.bytes());
  ASSERT_TRUE(doc.ok()) << doc.error;
  std::string error;
  // build() takes text only, so the object is passed on directly; it is the sole top-level one.
  auto bin = buildMesh(*doc.objects[0], error);
  ASSERT_TRUE(bin) << error;
  Built text = build("Mesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshNormals { 1; 0;0;-1;; 1; 3;0,0,0;; } }");
  ASSERT_TRUE(text.mesh) << text.error;
  EXPECT_EQ(bin->data.indices, text.mesh->data.indices);
  ASSERT_EQ(bin->data.vertices.size(), 3u);
  EXPECT_EQ(bin->data.vertices[1].x, 1.0f);
  EXPECT_EQ(bin->data.vertices[2].nz, -1.0f);
}

}  // namespace
}  // namespace sys::xfile
