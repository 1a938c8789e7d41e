// Checks the floor file and proves the game can be played through.
//   floorcheck [FLOORS.TXT]            one line per floor, then exit 0 when all 50 are playable
//   floorcheck --print F [FLOORS.TXT]  floor F's grid rows and placement fields
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/floor_check.h"
#include "dungeon/floor_text.h"

namespace {

// Hands back 2 so that a caller can return usage() directly; status 1 is kept for a file that does
// not load or breaks a rule.
int usage() {
  std::fprintf(stderr, "usage: floorcheck [FLOORS.TXT]\n       floorcheck --print F [FLOORS.TXT]\n");
  return 2;
}

std::string things(const FloorProgress& p) {
  std::string text = std::to_string(p.doors) + (p.doors == 1 ? " door, " : " doors, ") + std::to_string(p.keys) +
                     (p.keys == 1 ? " key, " : " keys, ") + std::to_string(p.crystals) +
                     (p.crystals == 1 ? " crystal" : " crystals");
  if (p.coin) text += ", coin";
  if (p.stone) text += ", save stone";
  if (p.circle) text += ", magic circle";
  return text;
}

// Picks violations by floor number, so checkFile can print those numbered 0 first and the others
// under their own floor's line.
void printViolations(const FloorCheck& check, int floor) {
  for (const auto& v : check.violations)
    if (v.floor == floor) std::printf("  error: %s\n", describe(v).c_str());
}

int checkFile(const std::string& path) {
  std::vector<FloorTextError> errors;
  const auto data = loadFloorFile(path, errors);
  if (!data) {
    for (const auto& e : errors) std::printf("%s:%d: error: %s\n", path.c_str(), e.line, e.message.c_str());
    return 1;
  }
  const FloorCheck check = checkFloors(*data);
  printViolations(check, 0);
  int playable = 0;
  for (const auto& p : check.floors) {
    playable += p.playable ? 1 : 0;
    // A negative walk or key count means there is no figure to show, and that phrase is left
    // empty. The two are tested apart, so a floor may show either one alone.
    std::string walk = p.stairsWalk >= 0 ? "; down stairs a walk of " + std::to_string(p.stairsWalk) + " rooms (" +
                                               std::to_string(p.stairsSpan) + " as the crow flies)"
                                         : "";
    std::string keys = p.keysOnArrival >= 0 ? "; keys carried in " + std::to_string(p.keysOnArrival) : "";
    std::printf("floor %2d: %s: %s; %d rooms, %d behind doors%s%s\n", p.floor, p.playable ? "playable" : "BROKEN",
                things(p).c_str(), p.rooms, p.behindDoors, keys.c_str(), walk.c_str());
    printViolations(check, p.floor);
  }
  // The exit status rests on passed(), not on the playable count, which is only printed.
  if (check.passed()) {
    std::printf("%d playable floors\n", playable);
    return 0;
  }
  std::printf("%zu broken rule(s); %d of 50 floors playable\n", check.violations.size(), playable);
  return 1;
}

int printFloorOf(std::string_view number, const std::string& path) {
  int floor = -1;
  // The whole argument must be a number: "12x" stops at the x and fails the end test, "+5" and an
  // empty argument give an error code, and "-1" parses but fails the range test.
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), floor);
  if (ec != std::errc() || end != number.data() + number.size() || floor < 0 || floor >= FloorCount) {
    // A string_view need not end in a null character, so its length is passed along with the
    // pointer.
    std::fprintf(stderr, "floorcheck: floor must be 0 to 50, not \"%.*s\"\n", static_cast<int>(number.size()),
                 number.data());
    return 2;
  }
  std::vector<FloorTextError> errors;
  const auto data = loadFloorFile(path, errors);
  if (!data) {
    // Unlike in checkFile, errors go to stderr here, so that stdout carries nothing but the
    // printed floor.
    for (const auto& e : errors) std::fprintf(stderr, "%s:%d: error: %s\n", path.c_str(), e.line, e.message.c_str());
    return 1;
  }
  std::fputs(printFloor(*data, floor).c_str(), stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--print") {
    if (args.size() < 2 || args.size() > 3) return usage();
    return printFloorOf(args[1], args.size() == 3 ? args[2] : MORVANE2_FLOORS_FILE);
  }
  // With --print dealt with above, a leading dash is taken for a mistyped option, not a file name.
  if (args.size() > 1 || (!args.empty() && args[0].starts_with("-"))) return usage();
  return checkFile(args.empty() ? MORVANE2_FLOORS_FILE : args[0]);
}
