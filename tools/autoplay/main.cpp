// autoplay: plays the game headless from the title to the ending through the keys alone,
// and reports each floor and the outcome.
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "autoplayer.h"
#include "core/keyboard_player.h"
#include "play_report.h"
#include "work_folder.h"

namespace {

constexpr const char* Help =
    "usage: autoplay [options]\n"
    "Plays Morvane2 headless from the title to the ending through the keys alone, one\n"
    "state step at a time, and prints one line a floor and the outcome.\n"
    "  --seed N        seed the game's random numbers with N (default 1)\n"
    "  --until F       stop once floor F is left behind\n"
    "  --continue      start from the save file of the work folder instead of a new game\n"
    "  --record FILE   write the run's keys, for morvane2 --headless --input FILE\n"
    "  --trace FILE    the game's trace of every step\n"
    "  --work DIR      keep the player's folders (the save: DIR/share/morvane2/) in DIR;\n"
    "                  by default a fresh folder, removed afterwards: no player's save is touched\n"
    "  --steps N       give up after N state steps\n"
    "  --no-guard      never guard against a blow or a fireball: a player the monsters hurt\n"
    "  --verbose       say on standard error what the hero is after as it changes\n"
    "Exit code: 0 when the ending is reached (with --until: when floor F is left behind),\n"
    "1 when the run ends short of it, 2 for a wrong command line.\n";

// The defaults stand for any option not given. An empty work path asks for a temporary folder, and
// empty record and trace paths leave those files out.
struct Options {
  uint32_t seed = 1;
  AutoplayGoal goal;
  std::string record, trace, work;
};

// The whole text must be a number that fits the type: "12x" fails because parsing stops before the
// end, and "-1" fails for an unsigned type.
template <typename T>
bool number(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

// Stops at the first bad argument with the reason in error, which must come in empty. The options
// may be partly filled by then, so they are of use only after true.
bool parse(int argc, char** argv, Options& out, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Takes the next argument and moves i past it, so the main loop does not read it as an option.
    // It is taken as it stands, even if it begins with dashes.
    auto value = [&](std::string_view& v) {
      if (i + 1 >= argc) {
        error = std::string(arg) + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--seed") {
      // When the value is absent, error already says so and is kept; only a malformed number gets
      // the message here. The comma makes the whole expression return false.
      if (!value(v) || !number(v, out.seed))
        return error = error.empty() ? "--seed takes a whole number" : error, false;
    } else if (arg == "--until") {
      // Zero is refused although it is the default, because there it means playing on to the
      // ending.
      if (!value(v) || !number(v, out.goal.untilFloor) || out.goal.untilFloor < 1 || out.goal.untilFloor > 49)
        return error = error.empty() ? "--until takes a floor from 1 to 49" : error, false;
    } else if (arg == "--steps") {
      if (!value(v) || !number(v, out.goal.stepLimit))
        return error = error.empty() ? "--steps takes a whole number" : error, false;
    } else if (arg == "--no-guard") {
      out.goal.guards = false;
    } else if (arg == "--verbose") {
      out.goal.verbose = true;
    } else if (arg == "--continue") {
      out.goal.fromSave = true;
    } else if (arg == "--record") {
      if (!value(v)) return false;
      out.record = v;
    } else if (arg == "--trace") {
      if (!value(v)) return false;
      out.trace = v;
    } else if (arg == "--work") {
      if (!value(v)) return false;
      out.work = v;
    } else {
      error = "unknown option '" + std::string(arg) + "' (see --help)";
      return false;
    }
  }
  return true;
}

// Resolves a path against the current directory; if that fails, the path is passed on as it was
// given.
std::string absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.string();
}

}  // namespace

int main(int argc, char** argv) {
  // Help is looked for before anything is parsed, so it is shown even beside a wrong option, and
  // no folder is made for it.
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
      std::fputs(Help, stdout);
      return 0;
    }
  }
  Options options;
  std::string error;
  if (!parse(argc, argv, options, error)) {
    std::fprintf(stderr, "autoplay: %s\n", error.c_str());
    return 2;
  }
  // These are the game's own arguments. The step limit, the floor to stop at, guarding and
  // verbosity are not among them: they reach the player through its goal.
  std::vector<std::string> game{"--headless", "--seed", std::to_string(options.seed), "--data",
                                WorkFolder::dataFolder()};
  if (!options.record.empty()) game.insert(game.end(), {"--record", absolute(options.record)});
  if (!options.trace.empty()) game.insert(game.end(), {"--trace", absolute(options.trace)});

  // The folder must be entered before the game starts, since entering sets the environment
  // variables that place the save, and it must outlive the game, since its destructor deletes a
  // temporary folder. A folder named with --work stays.
  WorkFolder work;
  if (!work.enter(options.work, error)) {
    std::fprintf(stderr, "autoplay: %s\n", error.c_str());
    return 2;
  }
  // The player keeps a reference to the report, so the report is declared first and destroyed
  // last.
  PlayReport report(stdout);
  Autoplayer player(options.goal, report);
  const auto start = std::chrono::steady_clock::now();
  const int code = playGame(game, player);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Code 2 ends the tool at once, without an outcome line or summary.
  if (code == 2) return 2;
  // An empty outcome means the player never stopped the run itself, so the game's exit code is
  // reported in its place.
  report.finish(player.outcome().empty() ? "the game ended by itself, exit code " + std::to_string(code)
                                         : player.outcome());
  // The summary goes to standard error because the elapsed time differs from run to run; the
  // report on standard output stays free of it.
  std::fprintf(stderr, "autoplay: %.1f s, %d deaths", seconds, report.deaths());
  if (report.lowestHp() < 100)
    std::fprintf(stderr, ", lowest hp %d on floor %d", report.lowestHp(), report.lowestHpFloor());
  std::fprintf(stderr, "\n");
  // Success is judged by what the player reached, not by the game's exit code. Reaching the ending
  // counts even when --until named a floor.
  return player.goalReached() ? 0 : 1;
}
