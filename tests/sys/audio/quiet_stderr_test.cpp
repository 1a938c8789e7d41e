// Standard error kept off the terminal for a moment, and given back after.
#include "sys/audio/quiet_stderr.h"

#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

namespace {

TEST(QuietStderr, WhatIsWrittenMeanwhileGoesNowhere) {
  testing::internal::CaptureStderr();
  std::fprintf(stderr, "before\n");
  {
    sys::QuietStderr quiet;
    std::fprintf(stderr, "a library's own line\n");
    EXPECT_EQ(::write(STDERR_FILENO, "written straight to the descriptor\n", 35), 35);
  }
  std::fprintf(stderr, "after\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "before\nafter\n");
}

}  // namespace
