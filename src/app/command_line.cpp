/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, then checks
 * which options may stand together. Options with a value fetch it through one small lambda that
 * moves the loop on, and numbers go through parseNumber, which accepts a text only as a whole. The
 * first problem ends the parsing with false and a message for the user. Nothing is opened or
 * started here; the result is only a record of what was asked.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

#include "core/grid.h"

namespace {

// Succeeds only if the number fills the whole text: "12x", " 5", "+5" and an empty text fail, as
// does a value too large for T or a minus sign with an unsigned T. For "12x" the value has already
// become 12 when false is returned, so callers must not use it after a failure.
template <typename T>
bool parseNumber(std::string_view text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// "F,R,S", each 0 or 1.

bool parseScreenshot(std::string_view text, ScreenshotRequest& out) {
  // The first colon divides the text, so later ones belong to the path: "120:a:b.png" is step 120
  // and file "a:b.png". An empty path is refused here, an empty step by parseNumber.
  size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon + 1 >= text.size()) return false;
  if (!parseNumber(text.substr(0, colon), out.step)) return false;
  out.path = std::string(text.substr(colon + 1));
  return true;
}

}  // namespace

// `out` is written only once all three numbers have passed, so a refused text leaves it as it was.
bool parseSettings(std::string_view text, Settings& out) {
  int32_t values[3];
  for (int i = 0; i < 3; ++i) {
    size_t comma = text.find(',');
    // The last part is all that remains. In "0,1,0,1" it is "0,1", which parseNumber refuses, so a
    // fourth number cannot slip through.
    std::string_view part = i < 2 ? text.substr(0, comma) : text;
    // The order of the tests matters: values[i] has no value until parseNumber succeeds, and the
    // comma must be known to exist before remove_prefix below uses its position.
    if ((i < 2 && comma == std::string_view::npos) || !parseNumber(part, values[i]) || values[i] < 0 || values[i] > 1)
      return false;
    if (i < 2) text.remove_prefix(comma + 1);
  }
  out = {values[0], values[1], values[2]};
  return true;
}

// The text is a literal, so the pointer stays valid for the whole run and nobody frees it. It is
// not tied to the parser: a new option, or a new limit such as the last floor, has to be entered
// here as well.
const char* commandLineHelp() {
  return "Usage: morvane2 [options]\n"
         "\n"
         "  --fullscreen          play full screen (the default; Alt+Enter toggles)\n"
         "  --windowed            play in a window instead of full screen\n"
         "  --settings F,R,S      the settings dialog's choices, each 0 or 1, instead of the dialog:\n"
         "                        filter (linear, point), resolution (1024x768, 800x600),\n"
         "                        shading (Gouraud, flat); the dialog otherwise starts with the\n"
         "                        last choices, kept in $XDG_CONFIG_HOME/morvane2/settings.txt\n"
         "  --floor N             start a new game directly on floor N (1 to 50), for practice\n"
         "  --ending              start with the ending: the parade of every monster (Escape quits)\n"
         "  --data DIR            read the game's models, sounds and music from DIR (by default the\n"
         "                        data/ folder beside the program, or its installed share/morvane2)\n"
         "  --seed N              seed the random numbers with N instead of the clock\n"
         "  --record FILE         write the run's seed, settings and keys to FILE, for --input\n"
         "  --debug               print the model loader's log on standard error\n"
         "  --version             print the game's version\n"
         "  --help                show this text\n"
         "\n"
         "Runs for tests and benchmarks:\n"
         "  --headless            no window, no settings dialog, no sound, nothing drawn; the\n"
         "                        settings are those of --settings, or 0,0,0\n"
         "  --gl                  with --headless: draw with OpenGL into an off-screen buffer\n"
         "  --input FILE          with --headless: scripted keys, lines 'STEP down KEY' or\n"
         "                        'STEP up KEY', KEY one of Escape Space Left Up Right Down A Z X\n"
         "                        LShift; 'seed N' and 'settings F,R,S' lines (a recording's) stand\n"
         "                        for --seed and --settings when those are not given; '#' starts\n"
         "                        a comment\n"
         "  --frames N            end the run with exit code 0 after N state steps\n"
         "  --trace FILE          write one JSON line of game values after every state step\n"
         "  --screenshot STEP:FILE  write the back buffer as a PNG after state STEP (repeatable)\n"
         "  --timing              at the end, on standard error: the steps a second, game time over\n"
         "                        real time, and the update, submission, rasterising and present\n"
         "                        of a drawn frame\n"
         "\n"
         "Exit codes:\n"
         "  0  the game ended: Escape on the opening, title or ending, the window closed, --frames\n"
         "  1  the player quit through the quit prompt\n"
         "  2  the command line was wrong, or a file it names cannot be used\n"
         "  3  the game's data was not found (see --data)\n"
         "  4  there is no display, or the game window cannot be made\n"
         "  5  the render device (OpenGL 3.3) cannot be made\n"
         "  6  the keyboard cannot be set up\n"
         "\n"
         "Your saves and screenshots: $XDG_DATA_HOME/morvane2/ (~/.local/share/morvane2/).\n"
         "Settings and key bindings: $XDG_CONFIG_HOME/morvane2/ (~/.config/morvane2/).\n";
}

// `out` goes back to its defaults first, so nothing survives from an earlier call. After false it
// may hold the options read before the bad one. When an option is repeated the last value counts,
// except for --screenshot, which collects them all.
bool parseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  out = CommandLine{};
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the argument after the option and advances i, so the loop does not read the value as
    // an option itself. It does not look at what the value contains; that is left to each branch.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--gl") {
      out.gl = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--windowed") {
      out.windowed = true;
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--debug") {
      out.debug = true;
    } else if (arg == "--timing") {
      out.timing = true;
    } else if (arg == "--frames") {
      uint64_t n = 0;
      if (!value(v)) return false;
      // The comma operator sets the message and then yields false as the result, which lets one
      // return statement do both.
      if (!parseNumber(v, n)) return error = "--frames takes a whole number, not '" + std::string(v) + "'", false;
      // Assigned only after a good parse, so a set optional means the option was given: --frames 0
      // is a request for 0, not the same as no --frames.
      out.frames = n;
    } else if (arg == "--seed") {
      // 32 bits wide, so 4294967295 is the largest seed accepted and 4294967296 is refused.
      uint32_t n = 0;
      if (!value(v)) return false;
      if (!parseNumber(v, n)) return error = "--seed takes a whole number, not '" + std::string(v) + "'", false;
      out.seed = n;
    } else if (arg == "--settings") {
      Settings s;
      if (!value(v)) return false;
      if (!parseSettings(v, s))
        return error = "--settings takes F,R,S with each 0 or 1, not '" + std::string(v) + "'", false;
      out.settings = s;
    } else if (arg == "--floor") {
      int32_t n = 0;
      if (!value(v)) return false;
      // A negative number parses, since n is signed, and is then refused by the range. The message
      // spells out 50 by itself, so it has to change together with LastFloor.
      if (!parseNumber(v, n) || n < 1 || n > LastFloor)
        return error = "--floor takes a floor from 1 to 50, not '" + std::string(v) + "'", false;
      out.floor = n;
    } else if (arg == "--data") {
      if (!value(v)) return false;
      // The string copies the characters, so the result does not depend on argv staying alive.
      out.dataFolder = v;
    } else if (arg == "--ending") {
      out.ending = true;
    } else if (arg == "--input") {
      if (!value(v)) return false;
      out.inputFile = v;
    } else if (arg == "--record") {
      if (!value(v)) return false;
      out.recordFile = v;
    } else if (arg == "--trace") {
      if (!value(v)) return false;
      out.traceFile = v;
    } else if (arg == "--screenshot") {
      ScreenshotRequest r;
      if (!value(v)) return false;
      if (!parseScreenshot(v, r)) return error = "--screenshot takes STEP:FILE, not '" + std::string(v) + "'", false;
      out.screenshots.push_back(r);
    } else {
      // Names are compared whole, so "--seed=5" ends up here; the value has to be an argument of
      // its own.
      error = "unknown option '" + std::string(arg) + "' (see --help)";
      return false;
    }
  }
  // These checks wait until all arguments are read, so the order of options is free: "--gl
  // --headless" passes just as "--headless --gl" does. They apply even when --help or --version is
  // given.
  if (out.gl && !out.headless) return error = "--gl goes with --headless", false;
  if (out.ending && out.floor) return error = "--ending and --floor exclude each other", false;
  if (out.windowed && out.fullscreen) return error = "--windowed and --fullscreen exclude each other", false;
  if (!out.headless && !out.inputFile.empty()) return error = "--input goes with --headless", false;
  return true;
}
