/*
 * Builds the paths of generated bitmaps, data files and tools from directory macros, and decodes
 * the files for the tests. The loaders return nullopt both for a file that cannot be read and for
 * one that cannot be decoded, so callers check the result before using it. Tests that run a tool
 * afresh combine the command runner with a scratch folder for its output.
 */
#pragma once

// Where the tests find what the generators made, and small helpers to read it.

#include <array>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "artlib/bmp.h"
#include "artlib/files.h"
#include "artlib/smf.h"
#include "artlib/wav.h"

namespace arttest {

inline std::string bitmapPath(int number) {
  return std::string(MORVANE2_BITMAP_DIR) + "/" + std::to_string(number) + ".bmp";
}
inline std::string dataPath(const std::string& name) { return std::string(MORVANE2_DATA_DIR) + "/" + name; }
inline std::string toolPath(const std::string& name) { return std::string(MORVANE2_TOOLS_DIR) + "/" + name; }

inline std::optional<art::DecodedBmp> loadBitmap(int number) {
  auto bytes = art::readFile(bitmapPath(number));
  if (!bytes) return std::nullopt;
  return art::decodeBmp(*bytes);
}

inline std::optional<art::Audio> loadWav(const std::string& name) {
  auto bytes = art::readFile(dataPath(name));
  if (!bytes) return std::nullopt;
  return art::decodeWav(*bytes);
}

inline std::optional<art::SmfInfo> loadMidi(const std::string& name) {
  auto bytes = art::readFile(dataPath(name));
  if (!bytes) return std::nullopt;
  return art::parseSmf(*bytes);
}

// Runs a command line (fixed paths only), returns its exit code and output.
struct Run {
  // Stays -1 when the command could not be started or did not exit normally, for instance when a
  // signal ended it.
  int status = -1;
  std::string output;
};
inline Run run(const std::string& command) {
  Run r;
  // Joins stderr to stdout, so error messages land in output as well.
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) r.output.append(buffer, n);
  int status = ::pclose(pipe);
  // pclose returns a wait status and not the exit code: a plain exit with 1 usually arrives as 256
  // and is unpacked here.
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

inline std::string quoted(const std::string& s) { return "'" + s + "'"; }

// A scratch folder under the build, removed when the test ends.
class ScratchDir {
 public:
  // The process id keeps test processes running side by side out of each other's folders, and a
  // leftover of the same name is removed first.
  explicit ScratchDir(const std::string& name)
      : path_(std::filesystem::path(MORVANE2_BINARY_DIR) / "art-test-scratch" /
              (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    // With an error code remove_all reports failure instead of throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace arttest
