/*
 * Checks that a GUID reads the same from text and from its sixteen bytes, then uses such GUIDs to
 * look up the built-in templates. The lookups by name and by GUID have to lead to one and the same
 * template object.
 */
#include "sys/xfile/guid.h"

#include <gtest/gtest.h>

#include "sys/xfile/standard_guids.h"
#include "sys/xfile/templates.h"

namespace sys::xfile {
namespace {

TEST(Guid, ParsesTextAndBytesAlike) {
  auto g = Guid::parse("<3D82AB44-62DA-11cf-AB39-0020AF71E433>");
  ASSERT_TRUE(g);
  EXPECT_EQ(*g, tid::Mesh);
  EXPECT_EQ(g->toString(), "3d82ab44-62da-11cf-ab39-0020af71e433");
  // The first three groups are stored little-endian and the rest as written: 3D82AB44 becomes 44
  // ab 82 3d, while AB39 stays ab 39.
  const uint8_t bytes[16] = {0x44, 0xab, 0x82, 0x3d, 0xda, 0x62, 0xcf, 0x11,
                             0xab, 0x39, 0x00, 0x20, 0xaf, 0x71, 0xe4, 0x33};
  EXPECT_EQ(Guid::fromBytes(bytes), tid::Mesh);
  // In turn: nothing at all, one digit short, a letter where a dash belongs, and a last digit that
  // is not hexadecimal.
  for (const char* bad : {"", "3d82ab44-62da-11cf-ab39-0020af71e43", "3d82ab44x62da-11cf-ab39-0020af71e433",
                          "3d82ab44-62da-11cf-ab39-0020af71e43g"})
    EXPECT_FALSE(Guid::parse(bad)) << bad;
}

TEST(StandardTemplates, CarryTheirGuidsAndLayouts) {
  const TemplateSet& set = standardTemplates();
  struct Case {
    const char* name;
    Guid guid;
    // Material has 4 + 1 + 3 + 3 = 11 scalars; Mesh expects 0, since its arrays take their length
    // from the data.
    size_t flatScalars;
  } cases[] = {
      {"Mesh", tid::Mesh, 0},
      {"Frame", tid::Frame, 0},
      {"Material", tid::Material, 11},
      {"FrameTransformMatrix", tid::FrameTransformMatrix, 16},
      {"AnimationKey", tid::AnimationKey, 0},
      {"MeshMaterialList", tid::MeshMaterialList, 0},
      {"AnimationOptions", tid::AnimationOptions, 2},
  };
  for (const Case& c : cases) {
    const Template* t = set.find(c.name);
    ASSERT_NE(t, nullptr) << c.name;
    EXPECT_EQ(t->guid, c.guid) << c.name;
    // Compares addresses, so an equal copy would not pass.
    EXPECT_EQ(set.find(c.guid), t) << c.name;
    EXPECT_EQ(t->flat.size(), c.flatScalars) << c.name;
  }
  const Template* skin = set.find("SkinWeights");
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->guid, *Guid::parse("6f0d123b-bad2-4167-a0d0-80224f25fabb"));
  EXPECT_EQ(set.find("MeshMaterialList")->openness, Openness::Restricted);
  EXPECT_EQ(set.find("Frame")->openness, Openness::Open);
  // Both spellings occur in files and must share one template.
  EXPECT_EQ(set.find("TextureFileName"), set.find("TextureFilename"));
}

}  // namespace
}  // namespace sys::xfile
