/*
 * Runs the command line parser on lists of arguments and checks the options it fills in, or that
 * it refuses them with an error text. The accepting tests cover headless runs, the options that
 * also work without --headless, and the ending. Some parse twice into the same options, to see
 * that a value from the first call does not linger.
 */
#include "app/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Puts a program name in front, as in the argv that main receives, so the tests list just the
// options.
bool parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
  args.insert(args.begin(), "morvane2");
  return parseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLine, ReadsEveryHeadlessOption) {
  CommandLine options;
  std::string error;
  // The three settings are filter, resolution and shading in that order; the single 0 marks the
  // middle one. A screenshot is given as the step, a colon and the path.
  ASSERT_TRUE(parse({"--headless", "--gl", "--frames", "10", "--seed", "42", "--settings", "1,0,1", "--input", "in.txt",
                     "--trace", "t.jsonl", "--screenshot", "2:shot.png", "--floor", "50", "--debug", "--timing"},
                    options, error))
      << error;
  EXPECT_TRUE(options.headless && options.gl && options.debug && options.timing);
  EXPECT_EQ(options.frames, 10u);
  EXPECT_EQ(options.seed, 42u);
  ASSERT_TRUE(options.settings);
  EXPECT_EQ(options.settings->filterSetting, 1);
  EXPECT_EQ(options.settings->resolutionSetting, 0);
  EXPECT_EQ(options.settings->shadingSetting, 1);
  EXPECT_EQ(options.inputFile, "in.txt");
  EXPECT_EQ(options.traceFile, "t.jsonl");
  ASSERT_EQ(options.screenshots.size(), 1u);
  EXPECT_EQ(options.screenshots[0].step, 2u);
  EXPECT_EQ(options.screenshots[0].path, "shot.png");
  EXPECT_EQ(options.floor, 50);
}

TEST(CommandLine, ThePlayersOwnOptionsWorkInEveryRun) {
  CommandLine options;
  std::string error;
  ASSERT_TRUE(parse({"--settings", "0,1,1", "--windowed", "--data", "/opt/morvane2", "--version"}, options, error))
      << error;
  ASSERT_TRUE(options.settings);
  EXPECT_EQ(options.settings->resolutionSetting, 1);
  EXPECT_TRUE(options.windowed);
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.dataFolder, "/opt/morvane2");
  EXPECT_TRUE(options.version);
  // windowed is still true from the first call, so this also shows that it gets cleared.
  ASSERT_TRUE(parse({"--fullscreen"}, options, error)) << error;
  EXPECT_TRUE(options.fullscreen);
  EXPECT_FALSE(options.windowed);
}

TEST(CommandLine, TheEndingForTesting) {
  CommandLine options;
  std::string error;
  ASSERT_TRUE(parse({"--headless", "--ending"}, options, error)) << error;
  EXPECT_TRUE(options.ending);
  EXPECT_FALSE(options.floor);
  ASSERT_TRUE(parse({"--headless"}, options, error)) << error;
  EXPECT_FALSE(options.ending);
  // The spaces around the name make sure that the help lists the option as a word of its own.
  EXPECT_NE(std::string(commandLineHelp()).find("  --ending "), std::string::npos);
}

TEST(CommandLine, RejectsWhatItDoesNotUnderstand) {
  // The cases are an unknown word, missing or malformed values, settings that are too few, too
  // many or out of range, and pairs that exclude each other. Floor 50 passes in the first test,
  // while 0 and 51 fail here; --gl and --input pass there with --headless and fail here without
  // it.
  const std::vector<std::vector<const char*>> bad = {
      {"--bogus"},
      {"--headless", "--frames"},
      {"--headless", "--frames", "ten"},
      {"--headless", "--frames", "-1"},
      {"--headless", "--settings", "0,0"},
      {"--headless", "--settings", "0,2,0"},
      {"--headless", "--settings", "0,0,0,0"},
      {"--floor", "0"},
      {"--floor", "51"},
      {"--headless", "--screenshot", "shot.png"},
      {"--gl"},
      {"--input", "keys.txt"},
      {"--record"},
      {"--windowed", "--fullscreen"},
      {"--data"},
      {"--ending", "--floor", "50"},
  };
  for (const auto& args : bad) {
    // Fresh for each case, so a message left by an earlier one cannot satisfy the check below.
    CommandLine options;
    std::string error;
    EXPECT_FALSE(parse(args, options, error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
