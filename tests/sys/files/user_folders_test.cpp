// The player's folders follow the XDG base directories.
#include "sys/files/user_folders.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the test's duration.
class Environment {
 public:
  Environment(const char* name, const std::string& value) : name_(name) {
    // Copied into a string, because the setenv below may invalidate the pointer getenv returned.
    if (const char* was = std::getenv(name)) was_ = was;
    ::setenv(name, value.c_str(), 1);
  }
  // The optional keeps unset apart from set but empty, so a variable that did not exist is removed
  // again.
  ~Environment() {
    if (was_)
      ::setenv(name_, was_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // Kept as a bare pointer, so the name must outlive the object; the tests pass literals.
  const char* name_;
  std::optional<std::string> was_;
};

struct UserFolders : ::testing::Test {
  void SetUp() override {
    // The name is the same for all tests of one process. They run one after another, and TearDown
    // clears the folder between them.
    root = fs::temp_directory_path() / ("morvane2-folders-" + std::to_string(::getpid()));
    fs::create_directories(root);
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};

TEST_F(UserFolders, DataAndConfigUnderTheXdgFoldersAreMade) {
  Environment data("XDG_DATA_HOME", (root / "data").string());
  Environment config("XDG_CONFIG_HOME", (root / "config").string());
  EXPECT_EQ(sys::playerDataFolder(), (root / "data/morvane2/").string());
  EXPECT_EQ(sys::playerConfigFolder(), (root / "config/morvane2/").string());
  // SetUp made just the root, so the calls above must have created these folders.
  EXPECT_TRUE(fs::is_directory(root / "data/morvane2"));
  EXPECT_TRUE(fs::is_directory(root / "config/morvane2"));
}

TEST_F(UserFolders, WithoutXdgFoldersTheHomeFolderIsUsed) {
  // Points HOME into the scratch folder, so the player's real home is not touched.
  Environment home("HOME", root.string());
  // An empty value counts as not set, and a relative path is ignored, so both fall back to HOME.
  Environment data("XDG_DATA_HOME", "");
  Environment config("XDG_CONFIG_HOME", "relative/is/ignored");
  EXPECT_EQ(sys::playerDataFolder(), (root / ".local/share/morvane2/").string());
  EXPECT_EQ(sys::playerConfigFolder(), (root / ".config/morvane2/").string());
}

TEST_F(UserFolders, TheProgramFolderIsTheTestsOwn) {
  const std::string folder = sys::programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  // Compares the folders themselves, not their spelling: one path ends in a slash and the other
  // does not.
  EXPECT_TRUE(fs::equivalent(folder, fs::read_symlink("/proc/self/exe").parent_path()));
}

}  // namespace
