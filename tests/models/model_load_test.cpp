/*
 * Checks the X-file loader by what a Model holds after load and by the messages and boxes the
 * fixture caught. The first tests feed it short texts, each aimed at a few rules about frames,
 * meshes, materials or keys. The later ones load whole sample files and compare the totals from
 * summarize with a table, then spoil the same files by editing or cutting them. Those last tests
 * hold the loader to one message per fault and to a model that can still be drawn.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model_fixture.h"
#include "models/model_summary.h"
#include "sys/gfx/image.h"
#include "sys/log/debug_output.h"

namespace {

using Kind = ModelMessage::Kind;

// Power, specular and emissive are the same in each material, so one loop can check the fixed
// values; only the colour and the optional texture block vary.
std::string plainMaterial(const char* rgba, const std::string& texture = "") {
  std::string m = std::string("Material { ") + rgba + ";; 4; 0.5;0.5;0.5;; 0.1;0.2;0.3;;";
  if (!texture.empty()) m += " TextureFilename { \"" + texture + "\"; }";
  return m + " }";
}

TEST_F(ModelFixture, FramesComeBeforeWhatTheyHoldAndLinkToTheirParents) {
  Model model;
  load(model, std::string("Frame A { FrameTransformMatrix { 1,0,0,0, 0,1,0,0, 0,0,1,0, 4,5,6,1;; }"
                          "  Frame B { Mesh m { ") +
                  TriangleMesh +
                  " } Frame C { } }"
                  "  Frame D { } }"
                  "Frame E { }");
  ASSERT_EQ(model.frames.size(), 5u);
  const char* names[] = {"A", "B", "C", "D", "E"};
  // Frames are listed depth first in file order: B's child C comes before B's sibling D. A parent
  // therefore has a lower index than its children.
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(model.frames[i]->name, names[i]);
  EXPECT_EQ(model.frames[0]->parent, nullptr);
  EXPECT_EQ(model.frames[1]->parent, model.frames[0].get());
  EXPECT_EQ(model.frames[2]->parent, model.frames[1].get());
  EXPECT_EQ(model.frames[3]->parent, model.frames[0].get());
  EXPECT_EQ(model.frames[4]->parent, nullptr);
  // The translation is the fourth row of the matrix: the text ends in 4,5,6,1, so m[3][0] is 4 and
  // m[3][2] is 6.
  EXPECT_EQ(model.frames[0]->localMatrix.m[3][0], 4.0f);
  EXPECT_EQ(model.frames[0]->localMatrix.m[3][2], 6.0f);
  // B has no FrameTransformMatrix of its own and keeps the identity; A's matrix is not copied down
  // to it.
  EXPECT_EQ(model.frames[1]->localMatrix, sys::Matrix::identity());
  ASSERT_EQ(model.frames[1]->meshes.size(), 1u);
  EXPECT_EQ(model.frames[1]->meshes[0]->name, "m");
  EXPECT_EQ(model.hasAnimation, 0);
  EXPECT_TRUE(messages.empty());
}

TEST_F(ModelFixture, LooseMeshesGetDummyFramesNumberedAcrossModels) {
  // The counter is global and goes on from test to test, so the expected names are built from its
  // value at the start, not from 0.
  const int first = dummyCounter;
  Model one, two;
  load(one, std::string("Mesh a { ") + TriangleMesh + " } Mesh b { " + TriangleMesh + " }");
  load(two, std::string("Mesh c { ") + TriangleMesh + " }");
  ASSERT_EQ(one.frames.size(), 2u);
  EXPECT_EQ(one.frames[0]->name, "Dummy_" + std::to_string(first));
  EXPECT_EQ(one.frames[1]->name, "Dummy_" + std::to_string(first + 1));
  // The second model carries on where the first stopped: after two loose meshes in one, its dummy
  // is first + 2.
  EXPECT_EQ(two.frames[0]->name, "Dummy_" + std::to_string(first + 2));
  EXPECT_EQ(two.frames[0]->parent, nullptr);
  EXPECT_EQ(two.frames[0]->meshes[0]->name, "c");
  EXPECT_EQ(dummyCounter, first + 3);
}

TEST_F(ModelFixture, TheLoadLog) {
  // Read before the load, because loading the loose mesh moves the counter on.
  const int dummy = dummyCounter;
  Model model;
  sys::enableDebugOutput(true);
  ::testing::internal::CaptureStderr();
  load(model,
       std::string("Frame Root { FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; } Mesh body { ") +
           TriangleMesh +
           " } Frame { } }"
           "Mesh { " +
           TriangleMesh +
           " }"
           "AnimationSet { Animation { { Root } AnimationKey { 0; 1; 0; 4; 1,0,0,0;;; }"
           "  AnimationKey { 1; 1; 0; 3; 1,1,1;;; } AnimationKey { 2; 1; 0; 3; 0,0,0;;; } AnimationKey { 4; 0; } } }"
           "AnimationSet Walk { }"
           "Header { 1; 0; 1; }");
  const std::string log = ::testing::internal::GetCapturedStderr();
  sys::enableDebugOutput(false);
  // The loose mesh gives two lines, one for its dummy frame and one for its own empty name. An
  // unnamed set is logged as No Name, while an unnamed frame or mesh shows empty brackets. The
  // AnimationKey block of type 4 and the Header block leave no line.
  EXPECT_EQ(log,
            "LoadFrame[Root]\nLoadTransformMatrix\nLoadMesh[body]\nLoadFrame[]\n"
            "LoadMesh[(Create DummyFrame)Dummy_" +
                std::to_string(dummy) +
                "]\nLoadMesh[]\n"
                "LoadAnimationSet[No Name]\nLoadAnimation[Root]\nLoadAnimation[RotateKeys]\n"
                "LoadAnimation[ScaleKeys]\nLoadAnimation[PositionKeys]\n"
                "LoadAnimationSet[Walk]\n");
}

TEST_F(ModelFixture, MaterialsTakeDiffuseForAmbientAndTexturesByTheirNameAsWritten) {
  // Two pixels in one row, so that the width checked below, 2, differs from the height.
  sys::Image picture{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  ASSERT_TRUE(sys::writePng(path("skin.png"), picture));
  Model model;
  // Materials 3 and 4 name the same files again: each file is read once.
  load(model, std::string("Mesh { ") + "3; 0;0;0;, 1;0;0;, 0;1;0;; 3; 3;0,1,2;, 3;0,2,1;, 3;1,2,0;;" +
                  " MeshMaterialList { 5; 3; 0, 1, 2;; " + plainMaterial("1;0;0;1") + " " +
                  plainMaterial("0;1;0;0.5", path("skin.png")) + " " + plainMaterial("0;0;1;1", path("missing.png")) +
                  " " + plainMaterial("1;1;1;1", path("skin.png")) + " " +
                  plainMaterial("1;1;1;1", path("missing.png")) + " } }");
  ASSERT_EQ(model.frames.size(), 1u);
  const ModelMesh& mesh = *model.frames[0]->meshes[0];
  ASSERT_EQ(mesh.materialCount, 5u);
  EXPECT_EQ(mesh.textures[3], mesh.textures[1]);
  // A failed file is remembered as well: material 4 gets null like material 2, and missing.png is
  // reported once, not twice.
  EXPECT_EQ(mesh.textures[4], nullptr);
  EXPECT_EQ(device.callsOf(sys::CallKind::CreateTexture).size(), 1u);
  // A Material block holds no ambient colour, so the loader has to fill it, and all four channels
  // must match, alpha included: material 1 has 0.5 there.
  for (const sys::Material& m : mesh.materials) {
    EXPECT_EQ(m.ambient.r, m.diffuse.r);
    EXPECT_EQ(m.ambient.g, m.diffuse.g);
    EXPECT_EQ(m.ambient.b, m.diffuse.b);
    EXPECT_EQ(m.ambient.a, m.diffuse.a);
    EXPECT_EQ(m.power, 4.0f);
    EXPECT_EQ(m.emissive.b, 0.3f);
  }
  EXPECT_EQ(mesh.materials[1].diffuse.a, 0.5f);
  EXPECT_EQ(mesh.textures[0], nullptr) << "no texture named";
  ASSERT_NE(mesh.textures[1], nullptr);
  EXPECT_EQ(mesh.textures[1]->width(), 2);
  EXPECT_EQ(mesh.textures[2], nullptr) << "a texture that cannot be read";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, Kind::Texture);
  EXPECT_NE(messages[0].text.find("missing.png"), std::string::npos);
  // A texture that cannot be read is reported but raises no message box, unlike a mesh that cannot
  // be built.
  EXPECT_TRUE(boxes.empty());
  const auto meshes = device.callsOf(sys::CallKind::CreateMesh);
  ASSERT_EQ(meshes.size(), 1u);
  // One subset for each listed material, 5, although the three faces use only materials 0 to 2.
  EXPECT_EQ(mesh.mesh->subsetCount(), 5u);
}

TEST_F(ModelFixture, KeysGoToTheFramesTheirAnimationsName) {
  Model model;
  // An AnimationKey block starts with its kind (0 rotation, 1 scale, 2 position) and its number of
  // keys; each key is then a time, a count of values and the values. So 0; 2; 0; 4;
  // 0.5,0.1,0.2,0.3 opens two rotation keys, the first at time 0 with four values.
  load(model,
       "Frame A { Frame B { } } Frame C { }"
       "AnimationSet Run {"
       "  Animation { { A } AnimationKey { 0; 2; 0; 4; 0.5,0.1,0.2,0.3;;, 10; 4; 1,0,0,0;;; }"
       "              AnimationKey { 1; 1; 0; 3; 2,2,2;;; } AnimationKey { 2; 1; 5; 3; 1,2,3;;; } }"
       "  Animation { { Nowhere } AnimationKey { 2; 1; 0; 3; 9,9,9;;; } }"
       "  Animation { { B } AnimationOptions { 1; 0; } AnimationKey { 0; 1; 0; 4; 1,0,0,0;;; } }"
       "}"
       "AnimationSet { Animation { { B } AnimationKey { 2; 2; 0; 3; 1,1,1;;, 4; 3; 2,2,2;;; } } }");
  ASSERT_EQ(model.frames.size(), 3u);
  // A flag, not a count: the text has two animation sets and the value is still 1.
  EXPECT_EQ(model.hasAnimation, 1);
  const ModelFrame& a = *model.frames[0];
  ASSERT_EQ(a.rotationKeys.size(), 2u);
  EXPECT_EQ(a.rotationKeyCount, 2u);
  const RotationKey& r = a.rotationKeys[0];
  EXPECT_EQ(r.time, 0u);
  EXPECT_EQ(r.x, 0.1f);
  EXPECT_EQ(r.y, 0.2f);
  EXPECT_EQ(r.z, 0.3f);
  EXPECT_EQ(r.w, 0.5f) << "w comes first in the file";
  EXPECT_EQ(a.rotationKeys[1].time, 10u);
  ASSERT_EQ(a.scaleKeys.size(), 1u);
  EXPECT_EQ(a.scaleKeys[0].x, 2.0f);
  ASSERT_EQ(a.positionKeys.size(), 1u);
  EXPECT_EQ(a.positionKeys[0].time, 5u);
  EXPECT_EQ(a.positionKeys[0].z, 3.0f);

  // Two animations of B, one with its rotation and one with its positions: both kept.
  const ModelFrame& b = *model.frames[1];
  EXPECT_EQ(b.rotationKeys.size(), 1u);
  ASSERT_EQ(b.positionKeys.size(), 2u);
  EXPECT_EQ(b.positionKeyCount, 2u);
  // Each kind has its own count. The two position keys from the second set must not disturb the
  // one rotation key from Run.
  EXPECT_EQ(b.rotationKeyCount, 1u);
  EXPECT_EQ(b.positionKeys[1].x, 2.0f);

  const ModelFrame& c = *model.frames[2];
  EXPECT_TRUE(c.rotationKeys.empty() && c.scaleKeys.empty() && c.positionKeys.empty()) << "keys for Nowhere dropped";
  // A reference to a frame that does not exist is dropped silently, without a message.
  EXPECT_TRUE(messages.empty());
}

TEST_F(ModelFixture, KeysAttachToTheMostRecentNode) {
  // Keys before the first reference go to the first node, which the reference then
  // names; keys before a later reference still go to the node before it.
  Model model;
  load(model,
       "Frame A { } Frame B { }"
       "Animation { AnimationKey { 2; 1; 0; 3; 1,1,1;;; } { A } }"
       "Animation { AnimationKey { 1; 1; 0; 3; 3,3,3;;; } { B } }");
  // The flag comes from the AnimationSet block, not from the keys: the frames below do receive
  // keys here.
  EXPECT_EQ(model.hasAnimation, 0) << "no AnimationSet";
  // The position key is read before any reference and waits on the first node, which { A } then
  // names. The scale key of the second Animation comes before { B }, so the current node is still
  // A's, and B ends up with no keys at all.
  ASSERT_EQ(model.frames[0]->positionKeys.size(), 1u);
  ASSERT_EQ(model.frames[0]->scaleKeys.size(), 1u);
  EXPECT_EQ(model.frames[0]->scaleKeys[0].x, 3.0f);
  EXPECT_TRUE(model.frames[1]->positionKeys.empty() && model.frames[1]->scaleKeys.empty());
}

TEST_F(ModelFixture, KeysWithTooFewValuesAreLeftOut) {
  Model model;
  load(model,
       "Frame A { } AnimationSet { Animation { { A } AnimationKey { 0; 1; 0; 3; 1,0,0;;; }"
       " AnimationKey { 2; 1; 0; 3; 1,2,3;;; } } }");
  // A rotation needs four values and this key has three, so it is left out with one message. The
  // position block after it in the same Animation is still read.
  EXPECT_TRUE(model.frames[0]->rotationKeys.empty());
  EXPECT_EQ(model.frames[0]->positionKeys.size(), 1u);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, Kind::Keys);
}

TEST_F(ModelFixture, AMissingFileLeavesAnEmptyModelThatDraws) {
  Model model;
  model.load(path("absent.x"), device);
  EXPECT_TRUE(model.frames.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, Kind::File);
  EXPECT_NE(messages[0].text.find("absent.x"), std::string::npos);
  // Drawing must work with no frames at all; the return value is the number of frames drawn, here
  // 0.
  EXPECT_EQ(model.draw(device, sys::Matrix::identity(), 1.0f), 0);
  EXPECT_TRUE(device.draws().empty());
}

TEST_F(ModelFixture, AMeshThatFailsShowsTheBoxAndTheRestStays) {
  Model model;
  load(model, std::string("Frame A { Mesh bad { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,9;; } Mesh good { ") +
                  TriangleMesh + " } }");
  ASSERT_EQ(model.frames.size(), 1u);
  // Index 9 is out of range for three vertices, so bad is refused. Its frame stays, and the next
  // mesh in that frame is still loaded.
  ASSERT_EQ(model.frames[0]->meshes.size(), 1u);
  EXPECT_EQ(model.frames[0]->meshes[0]->name, "good");
  // The fixture joins caption and text with a slash, so this is one box with zzz for both.
  EXPECT_EQ(boxes, (std::vector<std::string>{"zzz/zzz"}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, Kind::Mesh);
  EXPECT_NE(messages[0].text.find("bad"), std::string::npos);
}

// A sample file with the totals a full load must give. The test with cut copies uses the same
// numbers as upper limits.
struct RealFile {
  const char* file;
  ModelSummary counts;
};

// What the files hold, counted from their text: vertices after copies for extra
// normals, faces as triangles.
const RealFile RealFiles[] = {
    {"test_cube_text.x", {2, 1, 24, 12, 1, 0, 0, 0}},
    {"test_cube_binary.x", {2, 1, 24, 12, 1, 0, 0, 0}},
    {"kwxport_test_cubewithvcolors.x", {1, 1, 24, 12, 3, 0, 0, 0}},
    {"fromtruespace_bin32.x", {1, 1, 4132, 6656, 1, 0, 0, 0}},
    {"BCN_Epileptic.X", {57, 3, 3014, 5126, 3, 0, 57, 1834}},
};

// Reads in binary so that edits and cuts land on the exact bytes. A file that cannot be opened
// gives an empty string, which the search in the edit test then turns into a failure.
std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST_F(ModelFixture, RealFilesFromOtherPrograms) {
  for (const RealFile& f : RealFiles) {
    SCOPED_TRACE(f.file);
    Model model;
    model.load(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/" + f.file, device);
    const ModelSummary s = summarize(model);
    EXPECT_EQ(s.frames, f.counts.frames);
    EXPECT_EQ(s.meshes, f.counts.meshes);
    EXPECT_EQ(s.vertices, f.counts.vertices);
    EXPECT_EQ(s.faces, f.counts.faces);
    EXPECT_EQ(s.materials, f.counts.materials);
    EXPECT_EQ(s.animated, f.counts.animated);
    EXPECT_EQ(s.keys, f.counts.keys);
    // Texture messages are left out of this sum, so a picture that a sample names but that cannot
    // be read does not fail the test.
    EXPECT_EQ(messagesOf(Kind::File) + messagesOf(Kind::Mesh) + messagesOf(Kind::Keys), 0u);
    EXPECT_TRUE(boxes.empty());
    // The list would otherwise carry one file's messages into the checks of the next.
    messages.clear();
  }
  Model bcn;
  bcn.load(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/BCN_Epileptic.X", device);
  EXPECT_EQ(bcn.hasAnimation, 1);
  EXPECT_EQ(bcn.frames[0]->name, "Torso");
  EXPECT_EQ(bcn.frames[1]->positionKeys.size(), 100u);
}

TEST_F(ModelFixture, RealFilesWithWrongCountsOrIndicesGiveOneMessage) {
  // Most edits miss by just one: index 24 where 24 vertices allow 0 to 23, a material list for 11
  // of 12 faces, a vertex count of 25 or 23 in front of 24 vertices.
  struct Edit {
    const char* file;
    std::string from, to;
    bool meshFault;          // the reader reads it all, the mesh builder refuses the mesh
    std::string after = {};  // where to start looking for `from`
  } edits[] = {
      {"test_cube_text.x", "3;0,2,1;,", "3;0,2,24;,", true},
      {"test_cube_text.x", "3;0,2,1;,", "2;0,2;,", true},
      {"test_cube_text.x", "   12;\n    0,", "   11;\n    0,", false},  // material list for 11 of 12 faces
      {"test_cube_text.x", "  Mesh Cube {\n   24;", "  Mesh Cube {\n   25;", false},
      {"test_cube_text.x", "  Mesh Cube {\n   24;", "  Mesh Cube {\n   23;", false},
      {"kwxport_test_cubewithvcolors.x", "   23;0.000000;1.000000", "   24;0.000000;1.000000", true},
      {"kwxport_test_cubewithvcolors.x", "   3;\n   12;\n   0,", "   2;\n   12;\n   0,", true},
      {"test_cube_binary.x", std::string("\x06\x00\x01\x00\x00\x00\x18\x00\x00\x00", 10),
       std::string("\x06\x00\x01\x00\x00\x00\x19\x00\x00\x00", 10), false, std::string("\x04\x00\x00\x00Mesh", 8)},
  };
  for (const Edit& e : edits) {
    SCOPED_TRACE(std::string(e.file) + ": " + e.to);
    std::string bytes = readAll(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/" + e.file);
    // The search for `from` begins where `after` is first found, so an edit can be aimed past
    // equal bytes earlier in the file.
    const size_t at = bytes.find(e.from, bytes.find(e.after));
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, e.from.size(), e.to);
    messages.clear();
    boxes.clear();
    Model model;
    // The bytes bring their own header, so none is written in front of them.
    model.load(write("edited.x", bytes, ""), device);
    ASSERT_EQ(messages.size(), 1u);
    if (e.meshFault) {
      EXPECT_EQ(messages[0].kind, Kind::Mesh) << messages[0].text;
      EXPECT_EQ(boxes.size(), 1u);
    } else {
      // For faults met while reading, only this much is fixed: the message is not about a texture.
      // Whether it is of kind File or another is left open.
      EXPECT_NE(messages[0].kind, Kind::Texture) << messages[0].text;
    }
    // Whichever stage finds the fault, the broken mesh must not stay in the model.
    EXPECT_EQ(summarize(model).meshes, 0u);
    // Only has to return without crashing; the count is not checked.
    model.draw(device, sys::Matrix::identity(), 1.0f);
  }
}

TEST_F(ModelFixture, DamagedCopiesOfRealFilesLoadPartlyWithOneMessage) {
  for (const RealFile& f : RealFiles) {
    const std::string original = readAll(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/" + f.file);
    std::vector<std::pair<std::string, std::string>> copies;
    for (int part : {1, 2, 3})
      copies.emplace_back("cut at " + std::to_string(part) + "/4", original.substr(0, original.size() * part / 4));
    // Ten bytes end inside the 16-byte header, so not even the format can be read in full.
    copies.emplace_back("cut inside the header", original.substr(0, 10));
    for (const auto& [what, bytes] : copies) {
      SCOPED_TRACE(std::string(f.file) + ", " + what);
      messages.clear();
      boxes.clear();
      Model model;
      model.load(write("damaged.x", bytes, ""), device);
      const ModelSummary s = summarize(model);
      // A cut copy may hold less than the whole file but never more, since whatever was read came
      // from the front part.
      EXPECT_LE(s.frames, f.counts.frames);
      EXPECT_LE(s.vertices, f.counts.vertices);
      EXPECT_EQ(messages.size(), 1u);
      EXPECT_TRUE(boxes.empty()) << "a file cut short is one fault, not a mesh fault";
      // Time 3.5 makes the model look up poses in tracks that may have lost keys or whole blocks
      // to the cut.
      model.setTime(3.5f);
      // Draw counts every frame that was loaded, with or without meshes, so it must agree with the
      // summary even for a partial model.
      EXPECT_EQ(model.draw(device, sys::Matrix::identity(), 1.0f), static_cast<int>(s.frames));
    }
  }
}

}  // namespace
