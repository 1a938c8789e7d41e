// The model inspector as its users run it: one summary line per file, the frame tree,
// and an exit code that tells whether every file read cleanly.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

namespace {

// exitCode stays -1 when the pipe could not be opened or the tool did not exit normally, so it
// matches none of the codes expected below.
struct ToolRun {
  int exitCode = -1;
  std::string out;
};

ToolRun xinfo(const std::string& arguments) {
  const std::string command = std::string(MORVANE2_BINARY_DIR) + "/tools/xinfo " + arguments + " 2>/dev/null";
  ToolRun run;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int status = pclose(pipe);
  // pclose gives a wait status, not an exit code; WEXITSTATUS means something only after a normal
  // exit.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string realFile(const char* name) { return std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/" + name; }

TEST(Xinfo, SummarisesEveryRealFileAndPassesOverWhatIsNoModel) {
  const ToolRun run = xinfo(std::string(MORVANE2_TESTDATA_DIR) + "/xfiles/*");
  EXPECT_EQ(run.exitCode, 0) << run.out;
  // The expected text ends at ms= so that the figure after it may differ between runs.
  EXPECT_NE(
      run.out.find(realFile("BCN_Epileptic.X") +
                   " frames=57 meshes=3 vertices=3014 faces=5126 materials=3 textures=0 animated=57 keys=1834 ms="),
      std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find(realFile("test_cube_binary.x") +
                         " frames=2 meshes=1 vertices=24 faces=12 materials=1 textures=0 animated=0 keys=0 ms="),
            std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("LICENSE"), std::string::npos) << "a licence text is no model";
}

TEST(Xinfo, TreeAndFailures) {
  const ToolRun tree = xinfo("--tree " + realFile("test_cube_text.x"));
  EXPECT_EQ(tree.exitCode, 0);
  EXPECT_NE(tree.out.find("\n  Root meshes=0 rotation=0 scale=0 position=0\n    Cube meshes=1 rotation=0"),
            std::string::npos)
      << tree.out;

  const auto damaged = std::filesystem::path(::testing::TempDir()) / "xinfo_damaged.x";
  {
    // Both streams are closed by the end of this block, so the halved copy is completely written
    // before the tool opens it.
    std::ifstream in(realFile("test_cube_text.x"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(damaged) << text.substr(0, text.size() / 2);
  }
  // One good file, one cut in half and one that does not exist: the run ends in 1, yet the damaged
  // file still gets its line.
  const ToolRun bad = xinfo(realFile("test_cube_text.x") + " " + damaged.string() + " /nonexistent.x");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_NE(bad.out.find(damaged.string() + " frames="), std::string::npos) << "still summarised";
  std::filesystem::remove(damaged);
  EXPECT_EQ(xinfo("").exitCode, 2);
}

}  // namespace
