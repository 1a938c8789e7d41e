/*
 * Feeds X files in text, binary and compressed form to the reader and checks the objects, values,
 * links and errors of the resulting document. Inputs are short literals, token chains from
 * BinaryWriter, or files on disk. The values of an object are compared as one flat run of 32-bit
 * words, with floats held as their bit patterns, so a test counts its way to a value or asks a
 * ValueReader for a member by name. Several tests read the same content in two encodings and
 * expect equal words, and the fault tests also check what was kept from before the fault.
 */
#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "binary_writer.h"
#include "sys/xfile/document.h"
#include "sys/xfile/mszip.h"
#include "sys/xfile/standard_guids.h"

namespace sys::xfile {
namespace {

using xtest::BinaryWriter;
using xtest::bytesOf;

// The text must bring its own 16-character header.
Document read(std::string_view text) { return readDocument(bytesOf(text)); }

// The first object of a template, anywhere in the file.
const DataObject* findObject(const Document& doc, std::string_view type) {
  // The store also holds nested objects. The pointer leads into `doc`, so it is good only as long
  // as the document lives.
  for (const DataObject& o : doc.store)
    if (o.type && o.type->name == type) return &o;
  return nullptr;
}

// `from` skips leading words that are whole numbers: a count turned into a float by its bits would
// be a meaningless tiny value.
std::vector<float> floatsOf(const DataObject& o, size_t from = 0) {
  std::vector<float> out;
  for (size_t i = from; i < o.values.size(); ++i) out.push_back(std::bit_cast<float>(o.values[i]));
  return out;
}

TEST(Reader, TextObjectsNamesCommentsAndReferences) {
  const Document doc = read(R"(xof 0303txt 0032
# a comment
// another
Material Red { 1.0; 0.0; 0.0; 1.0;; 5.0; 0.1; 0.2; 0.3;; 0.0; 0.0; 0.0;; TextureFilename { "red.png"; } }
Frame Root {
  FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 7,8,9,1;; }
  Frame { }   // an unnamed frame
  { Red }
  { <aabbccdd-0011-2233-4455-66778899aabb> }
  { Red <3d82ab4d-62da-11cf-ab39-0020af71e433> }
  { Nowhere }
}
Header { <aabbccdd-0011-2233-4455-66778899aabb> 1; 0; 1; }
)");
  ASSERT_TRUE(doc.ok()) << doc.error;
  ASSERT_EQ(doc.objects.size(), 3u);
  const DataObject& red = *doc.objects[0];
  EXPECT_EQ(red.name, "Red");
  EXPECT_TRUE(red.is(tid::Material));
  EXPECT_EQ(floatsOf(red), (std::vector<float>{1, 0, 0, 1, 5, 0.1f, 0.2f, 0.3f, 0, 0, 0}));
  ASSERT_EQ(red.children.size(), 1u);
  EXPECT_EQ(ValueReader(*red.children[0].object).string(), "red.png");

  const DataObject& root = *doc.objects[1];
  EXPECT_TRUE(root.complete);
  // Two nested objects and four references, in the order of the text.
  ASSERT_EQ(root.children.size(), 6u);
  // Value 12 opens the fourth row, 7,8,9,1.
  EXPECT_FLOAT_EQ(floatsOf(*root.children[0].object)[12], 7.0f);
  EXPECT_EQ(root.children[1].object->name, "");
  EXPECT_TRUE(root.children[2].isReference);
  EXPECT_EQ(root.children[2].object, &red);
  // The Header stands after Root in the text, so this link can only be made once the later object
  // has been read.
  EXPECT_EQ(root.children[3].object, doc.objects[2]) << "by GUID";
  EXPECT_EQ(root.children[4].object, &red) << "by name and GUID";
  // A name that leads nowhere does not fail the document; the child stays, with no object but with
  // its name for a message.
  EXPECT_EQ(root.children[5].object, nullptr) << "names nothing";
  EXPECT_EQ(root.children[5].referenceName, "Nowhere");
}

TEST(Reader, DeclaredTemplatesNestedArraysAndRestrictions) {
  const Document doc = read(R"(xof 0302txt 0064
template Point2 { <11111111-2222-3333-4444-555555555555> FLOAT a; FLOAT b; }
template Shape {
  <11111111-2222-3333-4444-666666666666>
  DWORD n;
  array Point2 points[n];
  array DWORD grid[2][3];
  STRING label;
  [Point2 <11111111-2222-3333-4444-555555555555>, Material]
}
Shape s { 2; 1.5; 2.5;, 3.5; 4.5;; 1,2,3,4,5,6; "tri"; Point2 { 9; 8; } }
)");
  ASSERT_TRUE(doc.ok()) << doc.error;
  const Template* shape = doc.templates->find("Shape");
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(shape->openness, Openness::Restricted);
  // The GUID beside Point2 is accepted but is not part of the names.
  EXPECT_EQ(shape->allowedNames, (std::vector<std::string>{"Point2", "Material"}));
  EXPECT_EQ(doc.templates->find("Point2")->flat.size(), 2u);

  const DataObject& s = *doc.objects[0];
  ValueReader r(s);
  EXPECT_EQ(r.dword(), 2u);
  EXPECT_FLOAT_EQ(r.real(), 1.5f);
  // Passes the other three floats of the two points, 2.5, 3.5 and 4.5, to reach the grid.
  r.take(3);
  // grid[2][3] is stored as six words in the order written.
  for (uint32_t v = 1; v <= 6; ++v) EXPECT_EQ(r.dword(), v);
  EXPECT_EQ(r.string(), "tri");
  EXPECT_EQ(r.remaining(), 0u);
  EXPECT_EQ(ValueReader::atMember(s, "label").string(), "tri");
  // The points before it have no fixed length: with n = 2 the grid starts after 1 + 2 * 2 = 5
  // words, so the lookup has to use the object's own count.
  EXPECT_EQ(ValueReader::atMember(s, "grid").dword(), 1u);
  // An unknown member gives a reader that has already failed, not one that starts at the first
  // value.
  EXPECT_TRUE(ValueReader::atMember(s, "nothing").failed());
  EXPECT_EQ(s.children.size(), 1u);
}

TEST(Reader, ExporterQuirks) {
  // A ";;" after the material indices, doubled separators in vertex colours, the
  // Windows spellings of what is not a number, and numbers written for whole ones.
  const Document doc = read(R"(xof 0303txt 0032
MeshMaterialList { 1; 2; 0, 0;; Material { 1;1;1;1;; 0; 0;0;0;; 0;0;0;; } }
MeshVertexColors { 2; 0;1.000000;0.000000;0.000000;1.000000;;, 1;0;1;0;1;;;; }
MeshNormals { 3; -1.#IND00; 1.#QNAN0; 0;, 1.#INF00; -1.#INF00; 1e-005;, +2; .5; -0.; 0.0; }
FloatKeys { 2.000000; 1, 2 }
)");
  ASSERT_TRUE(doc.ok()) << doc.error;
  EXPECT_EQ(doc.objects[0]->values, (std::vector<uint32_t>{1, 2, 0, 0}));
  // One count, then two entries of an index and four colour parts: 1 + 2 * 5 = 11. The extra
  // separators add no values.
  EXPECT_EQ(doc.objects[1]->values.size(), 11u);
  const auto n = floatsOf(*doc.objects[2], 1);
  EXPECT_TRUE(std::isnan(n[0]) && std::isnan(n[1]));
  EXPECT_EQ(n[3], INFINITY);
  EXPECT_EQ(n[4], -INFINITY);
  EXPECT_FLOAT_EQ(n[5], 1e-5f);
  EXPECT_FLOAT_EQ(n[6], 2.0f);
  EXPECT_FLOAT_EQ(n[7], 0.5f);
  // Word 0 is the count and words 1 to 9 are the three normals, so word 10 is the number of face
  // normals. The text leaves it out, and it reads as 0.
  EXPECT_EQ(doc.objects[2]->values[10], 0u) << "no face normals";
  // 2.000000 stands where a whole number belongs and is stored as the integer 2, not as the bits
  // of a float.
  EXPECT_EQ(doc.objects[3]->values[0], 2u);
}

TEST(Reader, BinaryListsRunAcrossMembersAndStructures) {
  // One integer list holds the counts and the face indices of two faces; one float list
  // holds all vertices; a WORD takes four bytes in a list; a string ends with a 2-byte
  // separator token.
  BinaryWriter w;
  // Three members from one list: two WORDs and a DWORD, each taking four bytes.
  w.name("Header").open().ints({1, 0, 1}).close();
  w.name("Mesh")
      .name("Tri")
      .open()
      .ints({3})
      .floats({0, 0, 0, 1, 0, 0, 0, 1, 0})
      .ints({2, 3, 0, 1, 2, 3, 2, 1, 0})
      .name("MeshMaterialList")
      .open()
      .ints({1, 1, 0})
      .name("Material")
      .open()
      .floats({1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0})
      .name("TextureFilename")
      .open()
      .string("skin.bmp")
      .close()
      .close()
      .close()
      .close();
  const Document doc = readDocument(w.bytes());
  ASSERT_TRUE(doc.ok()) << doc.error;
  ASSERT_EQ(doc.objects.size(), 2u);
  EXPECT_EQ(doc.objects[0]->values, (std::vector<uint32_t>{1, 0, 1}));
  const DataObject& mesh = *doc.objects[1];
  EXPECT_EQ(mesh.name, "Tri");
  // The vertex count, three vertices of three floats, the face count, and two faces of a corner
  // count plus three corners.
  EXPECT_EQ(mesh.values.size(), 1u + 9u + 1u + 8u);
  // Reached by stepping over the vertices, though the file keeps face count and corners in one
  // list.
  EXPECT_EQ(ValueReader::atMember(mesh, "nFaces").dword(), 2u);
  const DataObject* texture = findObject(doc, "TextureFilename");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(ValueReader(*texture).string(), "skin.bmp");
}

TEST(Reader, BinaryTemplatesAndDoubles) {
  // 0064 in the header announces 64-bit floats, which the list of doubles further down relies on.
  BinaryWriter w("xof 0302bin 0064");
  w.token(BinaryWriter::Template).name("Pair").open();
  w.guid({0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff, 0x00});
  w.token(BinaryWriter::Word).name("count").token(BinaryWriter::Semicolon);
  w.token(BinaryWriter::Array)
      .token(BinaryWriter::Float)
      .name("v")
      .token(BinaryWriter::OBracket)
      .name("count")
      .token(BinaryWriter::CBracket)
      .token(BinaryWriter::Semicolon);
  w.token(BinaryWriter::OBracket).token(18).token(18).token(18).token(BinaryWriter::CBracket);  // [...]
  w.close();
  // The count is a single integer token here, not a list, and it sets the length of the float
  // array.
  w.name("Pair").open().integer(2).floats({0.25, -4.5}, true).close();
  const Document doc = readDocument(w.bytes());
  ASSERT_TRUE(doc.ok()) << doc.error;
  const Template* pair = doc.templates->find("Pair");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->openness, Openness::Open);
  // The first three groups are little-endian in the file, so 11 22 33 44 shows as 44332211, while
  // the last eight bytes keep their order.
  EXPECT_EQ(pair->guid.toString(), "44332211-6655-8877-99aa-bbccddeeff00");
  ASSERT_EQ(doc.objects.size(), 1u);
  // Doubles are narrowed to 32-bit floats on reading. Both numbers fit a float exactly, so they
  // can be compared for equality.
  EXPECT_EQ(floatsOf(*doc.objects[0], 1), (std::vector<float>{0.25f, -4.5f}));
}

TEST(Reader, CompressedFilesReadAsTheirPlainSelves) {
  // Big enough for several blocks, so that back-references cross block boundaries.
  std::string body;
  for (int i = 0; i < 3000; ++i)
    body += "Frame F" + std::to_string(i) + " { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0," + std::to_string(i) +
            ",0,0,1;; } }\n";
  const auto plain = read("xof 0303txt 0032\n" + body);
  ASSERT_TRUE(plain.ok()) << plain.error;
  // A block unpacks to at most 32768 bytes, so this makes sure that the body needs more than three
  // of them.
  ASSERT_GT(body.size(), 3 * 32768u);

  // The 16-byte header stays uncompressed; only what follows it is packed.
  auto packed = bytesOf("xof 0303tzip0032");
  const auto data = packMszip(bytesOf(body));
  packed.insert(packed.end(), data.begin(), data.end());
  const Document doc = readDocument(packed);
  ASSERT_TRUE(doc.ok()) << doc.error;
  ASSERT_EQ(doc.objects.size(), 3000u);
  EXPECT_EQ(doc.objects.back()->name, "F2999");
  EXPECT_EQ(doc.objects.back()->children[0].object->values, plain.objects.back()->children[0].object->values);

  BinaryWriter bin("xof 0303bzip0032");
  // No header here: one inside the packed data would be read as tokens.
  BinaryWriter inner("");
  inner.name("Frame").name("B").open().close();
  const auto packedBin = packMszip(inner.bytes());
  auto bytes = bin.bytes();
  bytes.insert(bytes.end(), packedBin.begin(), packedBin.end());
  const Document binDoc = readDocument(bytes);
  ASSERT_TRUE(binDoc.ok()) << binDoc.error;
  EXPECT_EQ(binDoc.objects[0]->name, "B");

  // The missing 100 bytes come off the end of the packed data, and the reader must report that
  // instead of passing on what it could unpack.
  packed.resize(packed.size() - 100);
  EXPECT_FALSE(readDocument(packed).ok()) << "a cut-off block";
}

// An object whose own values break off is dropped, while one that fails among its children is kept
// and marked as not complete. So the cut Mesh at top level is missing from the count, but Frame B,
// whose child was cut, is still there.
TEST(Reader, FaultsStopTheReadingAndKeepWhatCameBefore) {
  struct Case {
    const char* what;
    const char* text;
    size_t topLevel;      // objects kept
    bool lastComplete;    // whether the last kept object was closed
    const char* message;  // part of the error
  } cases[] = {
      {"cut inside a child", "Frame A { } Frame B { Frame C { } Mesh { 3; 0;0;0;, 1;0", 2, false,
       "line 2: expected a number, found the end"},
      {"too few values", "Frame A { } Mesh { 3; 0;0;0;, 1;0;0;; 0; }", 1, true, "expected a number"},
      {"count far beyond the file", "Mesh { 4000000000; 1;2;3;; }", 0, true, "more values"},
      {"a member that is no number", "Header { 1; x; 1; }", 0, true, "expected a whole number"},
      {"unbalanced brace", "Frame A { } }", 1, true, "expected a template"},
      {"bad GUID", "Frame A { } template T { <1234> }", 1, true, "not a GUID"},
      {"unclosed string", "TextureFilename { \"abc; }", 0, true, "string"},
      {"unknown member type", "template T { <11111111-2222-3333-4444-555555555555> Nothing n; } T { 1; }", 0, true,
       "unknown type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Document doc = read(std::string("xof 0303txt 0032\n") + c.text);
    EXPECT_FALSE(doc.ok());
    EXPECT_NE(doc.error.find(c.message), std::string::npos) << doc.error;
    ASSERT_EQ(doc.objects.size(), c.topLevel);
    // With no objects kept there is no last one to look at.
    if (c.topLevel > 0) {
      EXPECT_EQ(doc.objects.back()->complete, c.lastComplete);
    }
  }
  // The frame cut short keeps the child that was closed, and loses the mesh cut in half.
  const Document cut = read("xof 0303txt 0032\nFrame B { Frame C { } Mesh { 3; 0;0;0;, 1;0");
  ASSERT_EQ(cut.objects[0]->children.size(), 1u);
  EXPECT_EQ(cut.objects[0]->children[0].object->name, "C");
}

TEST(Reader, HeadersAndObjectsNobodyDeclared) {
  // In turn: empty, one character short, another major version, an unknown format, an unknown
  // float size, and a signature in capitals.
  for (const char* bad :
       {"", "xof 0303txt 003", "xof 0203txt 0032", "xof 0303xml 0032", "xof 0303txt 0016", "XOF 0303txt 0032"})
    EXPECT_FALSE(readDocument(bytesOf(bad)).ok()) << bad;
  // An object without a template is skipped whole, its nested object included. The brace inside
  // the string must not count as the end, or the Frame after it would be lost or misread.
  const Document doc = read("xof 0303txt 0032\nStrangeThing s { 1; \"}\"; Inner { 2; } } Frame After { }");
  ASSERT_TRUE(doc.ok()) << doc.error;
  ASSERT_EQ(doc.objects.size(), 1u);
  EXPECT_EQ(doc.objects[0]->name, "After");
  // A file that cannot be opened is reported through the document like any other fault.
  EXPECT_FALSE(readDocumentFile("/nonexistent/model.x").ok());
}

TEST(Reader, RealFilesFromOtherPrograms) {
  struct Case {
    const char* file;
    size_t topLevel;
    size_t objects;  // all data objects in the file
  } cases[] = {
      {"test_cube_text.x", 3, 13},     {"test_cube_binary.x", 3, 13}, {"kwxport_test_cubewithvcolors.x", 5, 19},
      {"fromtruespace_bin32.x", 2, 8}, {"BCN_Epileptic.X", 10, 528},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Document doc = readDocumentFile(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/" + c.file);
    ASSERT_TRUE(doc.ok()) << doc.error;
    EXPECT_EQ(doc.objects.size(), c.topLevel);
    size_t live = 0;
    // Only entries with a type count as data objects; the store can hold others.
    for (const DataObject& o : doc.store) live += o.type != nullptr;
    EXPECT_EQ(live, c.objects);
    for (const DataObject& o : doc.store)
      for (const Child& ch : o.children) {
        // A nested object needs no lookup; a reference must have found its target in these files.
        if (ch.isReference) {
          EXPECT_NE(ch.object, nullptr) << ch.referenceName;
        }
      }
  }
}

}  // namespace
}  // namespace sys::xfile

namespace sys::xfile {
namespace {

// The path is joined to the macro as adjacent literals, so the build has to define it as a quoted
// string.
std::string fixture(const char* name) { return std::string(MORVANE2_SOURCE_DIR "/tests/sys/xfile/fixtures/") + name; }

TEST(Reader, FixturesReadCleanlyAndTheirTwinsAlike) {
  for (const char* name :
       {"animated.x", "templates.x", "quirks.x", "binary.x", "binary64.x", "compressed.x", "compressed_binary.x"}) {
    const Document doc = readDocumentFile(fixture(name));
    EXPECT_TRUE(doc.ok()) << name << ": " << doc.error;
  }
  // Packed by another writer than ours, and in 64-bit floats: the same values.
  auto valuesOf = [](const Document& d) {
    // One list of words per object in store order, so two documents are equal only if they also
    // agree in the number and order of their objects. Names and templates are not compared.
    std::vector<std::vector<uint32_t>> all;
    for (const DataObject& o : d.store)
      if (o.type) all.push_back(o.values);
    return all;
  };
  EXPECT_EQ(valuesOf(readDocumentFile(fixture("compressed.x"))), valuesOf(readDocumentFile(fixture("animated.x"))));
  EXPECT_EQ(valuesOf(readDocumentFile(fixture("compressed_binary.x"))),
            valuesOf(readDocumentFile(fixture("binary.x"))));
  // Holds because 64-bit floats are narrowed to 32 bits when they are read.
  EXPECT_EQ(valuesOf(readDocumentFile(fixture("binary64.x"))), valuesOf(readDocumentFile(fixture("binary.x"))));
}

}  // namespace
}  // namespace sys::xfile

namespace sys::xfile {
namespace {

TEST(Reader, NumbersInEverySpelling) {
  const Document doc = read(
      "xof 0303txt 0032\n"
      "FloatKeys { 14; 0.492126, -0.000000, 1., .5, -.25, 123.456789, 16777217.0, 0.1234567890123, 1e3, -2.5E-2,"
      " 3, -7, 00001.5, 4294967296.5; }\n"
      "MeshFace { 4; 4294967295, -1, 0012, 7; }\n");
  ASSERT_TRUE(doc.ok()) << doc.error;
  // Skips the count of 14.
  const auto f = floatsOf(*doc.objects[0], 1);
  const float expected[] = {0.492126f,        -0.0f,   1.0f,    0.5f, -0.25f, 123.456789f, 16777217.0f,
                            0.1234567890123f, 1000.0f, -0.025f, 3.0f, -7.0f,  1.5f,        4294967296.5f};
  // Stops the test on a mismatch, as the loop below indexes `expected` by the size of `f`.
  ASSERT_EQ(f.size(), std::size(expected));
  // Exact equality on purpose: each text must give the same float as the compiler's literal.
  // 16777217 is 2^24 + 1, which a float cannot hold, so both sides become 16777216.
  for (size_t i = 0; i < f.size(); ++i) EXPECT_EQ(f[i], expected[i]) << i;
  // -0.0 == 0.0 is true, so the comparison above would not notice a lost sign.
  EXPECT_TRUE(std::signbit(f[1]));
  // -1 wraps around to 4294967295, and leading zeros do not make a number octal: 0012 is 12.
  EXPECT_EQ(doc.objects[1]->values, (std::vector<uint32_t>{4, 4294967295u, 4294967295u, 12, 7}));
  // A point or a sign without digits, a letter stuck to a number, and 2^32, one more than a 32-bit
  // word holds.
  for (const char* bad :
       {"FloatKeys { 1; . }", "FloatKeys { 1; - }", "FloatKeys { 1; 1.0x }", "MeshFace { 1; 4294967296; }"})
    EXPECT_FALSE(read(std::string("xof 0303txt 0032\n") + bad).ok()) << bad;
}

}  // namespace
}  // namespace sys::xfile

namespace sys::xfile {
namespace {

TEST(Reader, RepeatedStandardDeclarationsAndOwnOnesBeforeThem) {
  const std::string standardVector =
      "template Vector { <3d82ab5e-62da-11cf-ab39-0020af71e433> FLOAT x; FLOAT y; FLOAT z; }\n";
  for (int i = 0; i < 2; ++i) {  // the second time the text is known already
    const Document doc = read("xof 0303txt 0032\n" + standardVector + "Vector v { 1; 2; 3; }");
    ASSERT_TRUE(doc.ok()) << doc.error;
    // The same address as the built-in template: declaring it again in the standard words makes no
    // new one.
    EXPECT_EQ(doc.objects[0]->type, standardTemplates().find("Vector"));
  }
  // A file that declares a Vector of its own and then the standard one again: the
  // latest declaration counts, as it would without the shortcut.
  const Document doc = read(
      "xof 0303txt 0032\n"
      "template Vector { <3d82ab5e-62da-11cf-ab39-0020af71e433> FLOAT x; }\n"
      "Vector a { 1; }\n" +
      standardVector + "Vector b { 1; 2; 3; }");
  ASSERT_TRUE(doc.ok()) << doc.error;
  // Each object keeps the layout that was in force when it was read, so `a` has one value although
  // the later declaration has three members.
  EXPECT_EQ(doc.objects[0]->values.size(), 1u);
  EXPECT_EQ(doc.objects[1]->values.size(), 3u);
}

}  // namespace
}  // namespace sys::xfile
