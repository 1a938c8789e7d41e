/*
 * Ties the loader's two callbacks to the life of one test. SetUp installs lambdas that append to
 * the fixture's vectors, and TearDown takes them out before those vectors are destroyed. The
 * fixture itself does not clear the vectors between loads, so a test that loads several files and
 * counts per file has to do so.
 */
#pragma once

// Writes small X files into a scratch folder, loads them into a Model on a recording
// device and collects what the loader reports.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/model.h"
#include "sys/gfx/recording_device.h"

class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::path(::testing::TempDir()) /
           ("models_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    setModelReport([this](const ModelMessage& m) { messages.push_back(m); });
    setModelMessageBox(
        [this](const std::string& caption, const std::string& text) { boxes.push_back(caption + "/" + text); });
  }
  void TearDown() override {
    setModelReport(nullptr);
    setModelMessageBox(nullptr);
    // With an error_code a failed delete is ignored instead of throwing out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  // Pass an empty header when the body already carries its own.
  std::string write(const std::string& name, const std::string& body, const char* header = "xof 0303txt 0032\n") {
    std::ofstream(path(name), std::ios::binary) << header << body;
    return path(name);
  }

  // Loads a text X file made of `body`.
  void load(Model& model, const std::string& body) { model.load(write("model.x", body), device); }

  size_t messagesOf(ModelMessage::Kind kind) const {
    size_t n = 0;
    for (const auto& m : messages) n += m.kind == kind;
    return n;
  }

  sys::RecordingDevice device;
  std::vector<ModelMessage> messages;
  std::vector<std::string> boxes;

 private:
  std::filesystem::path dir_;
};

// Three vertices, then one face of three indices.
inline const char* TriangleMesh = "3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;;";
