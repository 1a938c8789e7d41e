// Data and save files are read only when they are regular files: a FIFO, a folder or a
// link to nothing in their place is refused at once, never waited on.
#include "sys/file/regular_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "sys/audio/segment_file.h"
#include "sys/gfx/image.h"
#include "sys/xfile/document.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, in which at() builds full paths.
class RegularFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("morvane2_regular_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a run that broke off may have left a folder of this name.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string at(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(RegularFile, ReadsRegularFilesAndLinksToThem) {
  std::ofstream(at("a.txt"), std::ios::binary) << "abc";
  // A relative target is resolved from the link's own folder, not from the working directory.
  fs::create_symlink("a.txt", at("link.txt"));
  for (const char* name : {"a.txt", "link.txt"}) {
    const sys::FileBytes file = sys::readRegularFile(at(name));
    EXPECT_EQ(file.problem, sys::FileProblem::None) << name;
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.end()), "abc") << name;
  }
  // Three bytes against a limit of 2: the file is refused, not cut short.
  EXPECT_EQ(sys::readRegularFile(at("a.txt"), 2).problem, sys::FileProblem::TooLarge);
}

TEST_F(RegularFile, RefusesWhatIsNoRegularFileAtOnce) {
  // Nobody opens the other end, so a plain blocking open for reading would wait here for ever.
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0644), 0);
  fs::create_directory(at("folder"));
  fs::create_symlink("nothing", at("dangling"));
  // The link points at itself, so following it cannot reach a file.
  fs::create_symlink("loop", at("loop"));
  // A link that leads nowhere is Unreadable, while a name that does not exist at all is Missing.
  struct Case {
    const char* name;
    sys::FileProblem problem;
  } cases[] = {
      {"fifo", sys::FileProblem::NotRegular},     {"folder", sys::FileProblem::NotRegular},
      {"dangling", sys::FileProblem::Unreadable}, {"loop", sys::FileProblem::Unreadable},
      {"missing", sys::FileProblem::Missing},
  };
  for (const Case& c : cases) {
    sys::FileBytes file = sys::readRegularFile(at(c.name));
    EXPECT_EQ(file.problem, c.problem) << c.name;
    EXPECT_TRUE(file.bytes.empty()) << c.name;
    // Starts as None, so the reason found below must have been set by the call.
    sys::FileProblem problem = sys::FileProblem::None;
    EXPECT_EQ(sys::openRegularFile(at(c.name), problem), -1) << c.name;
    EXPECT_EQ(problem, c.problem) << c.name;
  }
  // Looks at the link itself, not its target: a dangling link still occupies the name.
  EXPECT_TRUE(sys::pathTaken(at("dangling")));
  EXPECT_FALSE(sys::pathTaken(at("missing")));
}

// A FIFO in place of a model, a texture or a sound: each loader gives up at once.
TEST_F(RegularFile, NoLoaderWaitsOnAFifo) {
  // One FIFO serves all three loaders, whatever its extension. Each reports failure its own way:
  // an error text, an empty optional, no bytes.
  ASSERT_EQ(::mkfifo(at("hero.x").c_str(), 0644), 0);
  EXPECT_FALSE(sys::xfile::readDocumentFile(at("hero.x")).error.empty());
  EXPECT_FALSE(sys::loadImageFile(at("hero.x")).has_value());
  EXPECT_TRUE(sys::readFileBytes(at("hero.x")).empty());
}

}  // namespace
