// The generated model files as the game and other tools read them.
#include "model_files.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "models/model_summary.h"

using namespace models_data;

namespace {

// Binary mode keeps line endings as they are, so both the header check and the byte comparison see
// exactly what is on disk. A path that cannot be opened gives an empty string, not an error.
std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ModelFiles, EveryModelLoadsWithoutAWordFromTheLoader) {
  for (const auto& stem : stems()) {
    SCOPED_TRACE(stem);
    sys::RecordingDevice device;
    LoadedModel loaded = loadModel(stem, device);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(loaded.messages.empty()) << loaded.messages.front();
    ModelSummary s = summarize(*loaded.model);
    EXPECT_GT(s.meshes, 0u);
    EXPECT_GT(s.faces, 0u);
    EXPECT_LE(s.faces, 3000u) << "over the triangle budget";
    // Every material is white and names a texture that loaded: the colours are in the textures.
    for (const auto& frame : loaded.model->frames)
      for (const auto& mesh : frame->meshes)
        for (uint32_t j = 0; j < mesh->materialCount; ++j) {
          const sys::ColorValue& d = mesh->materials[j].diffuse;
          EXPECT_EQ(d.r, 1.0f);
          EXPECT_EQ(d.g, 1.0f);
          EXPECT_EQ(d.b, 1.0f);
          EXPECT_NE(mesh->textures[j], nullptr) << frame->name;
        }
  }
}

TEST(ModelFiles, FollowThePublicTextFormat) {
  for (const auto& stem : stems()) {
    SCOPED_TRACE(stem);
    std::string text = readAll(dataDir() / "x" / (stem + ".x"));
    // A shorter file just gives a shorter substring and fails here. Being an ASSERT, it ends the
    // test at the first bad stem.
    ASSERT_EQ(text.substr(0, 17), "xof 0303txt 0032\n");
    // Templates are declared before use, as exporters write them.
    EXPECT_NE(text.find("template Mesh {\n <3d82ab44-62da-11cf-ab39-0020af71e433>"), std::string::npos);
    EXPECT_NE(text.find("template AnimationKey {\n <10dd46a8-775b-11cf-8f52-0040333594a3>"), std::string::npos);
    // A tiny negative number rounded to six decimals would print this way.
    EXPECT_EQ(text.find("-0.000000"), std::string::npos);
  }
}

TEST(ModelFiles, TheInspectorReadsThemAll) {
  // The cd affects only the shell that std::system starts, and && makes a failed cd fail the whole
  // command.
  std::string command = "cd '" + dataDir().string() + "' && '" MORVANE2_BINARY_DIR "/tools/xinfo'";
  for (const auto& stem : stems()) command += " x/" + stem + ".x";
  command += " > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST(ModelFiles, TheGeneratorWritesTheSameBytesEveryRun) {
  // The hash of the build directory gives each build tree its own scratch folder.
  std::filesystem::path again = std::filesystem::temp_directory_path() /
                                ("morvane2_models_" + std::to_string(std::hash<std::string>{}(MORVANE2_BINARY_DIR)));
  // Leftovers from an interrupted run would otherwise be compared and counted as fresh output.
  std::filesystem::remove_all(again);
  std::string command = "'" MORVANE2_BINARY_DIR "/tools/modelgen' '" + again.string() + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  size_t files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(again)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(readAll(entry.path()), readAll(dataDir() / "x" / entry.path().filename()));
    ++files;
  }
  // The loop visits only what the generator wrote, so an empty folder would pass it; this floor,
  // 48 files for 24 stems, catches that.
  EXPECT_GE(files, 2 * stems().size());
  std::filesystem::remove_all(again);
}
