// Which key does what: the player's key-binding file.
#include "platform/key_bindings.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "sys/input/dik_codes.h"
#include "sys/input/dik_names.h"

namespace {

// Turns the text of the binding file into a table from keyboard places to the places the game
// reads, and installs it. The list of game keys below drives it all: the default text, the lookup
// of actions, the keys kept when a line is missing, and the final table. loadKeyBindings gets the
// text from the file or from the defaults, keyPositionsFrom parses it and collects the problems,
// and these are printed once the table is bound.
struct GameKey {
  const char* action;
  uint8_t place;  // the place the game reads, and its key until bound elsewhere
  const char* meaning;
};

// clang-format off
constexpr GameKey GameKeys[] = {
    {"up",     sys::dik::Up,     "walk forward; menus: up"},
    {"down",   sys::dik::Down,   "walk back; menus: down"},
    {"left",   sys::dik::Left,   "turn and walk left; prompts: left"},
    {"right",  sys::dik::Right,  "turn and walk right; prompts: right"},
    {"run",    sys::dik::LShift, "run while held"},
    {"strike", sys::dik::Z,      "strike"},
    {"guard",  sys::dik::X,      "guard (and take in souls)"},
    {"act",    sys::dik::Space,  "stairs, save stones, menus, prompts"},
    {"map",    sys::dik::A,      "show or hide the map"},
    {"quit",   sys::dik::Escape, "quit prompt; leaves the opening, title and ending"},
};
// clang-format on

const GameKey* gameKeyNamed(const std::string& action) {
  // The match is exact, case included, so "Up" is not found. The result points into GameKeys,
  // which lets the caller work out its index.
  for (const GameKey& key : GameKeys)
    if (action == key.action) return &key;
  return nullptr;
}

}  // namespace

std::string defaultKeyBindings() {
  std::ostringstream text;
  text << "# Morvane2 key bindings: which keys do what. One line per game key:\n"
          "#   ACTION KEY [KEY ...]\n"
          "# ACTION: up down left right run strike guard act map quit.\n"
          "# KEY: a key by its place on a US keyboard, whatever your layout labels it:\n"
          "#   A to Z, Digit0 to Digit9, F1 to F12, Space, Return, Escape, Tab, Back,\n"
          "#   LShift, RShift, LControl, RControl, LMenu and RMenu (the Alt keys), Up, Down,\n"
          "#   Left, Right, Home, End, Prior, Next, Insert, Delete, Numpad0 to Numpad9,\n"
          "#   Comma, Period, Slash, Semicolon, Apostrophe, Minus, Equals, LBracket, RBracket.\n"
          "# A game key without a line keeps its own key; a key left out does nothing.\n"
          "# F12 saves a screenshot; Alt+Return switches between full screen and a window.\n"
          "# Delete this file to get the defaults back.\n\n";
  for (const GameKey& key : GameKeys) {
    std::string line = std::string(key.action) + " " + sys::nameOfDik(key.place);
    // Pads to column 20 so that the meanings line up: "up Up" is 5 characters and gets 15 spaces.
    // A line of 20 or more still gets one space before its comment.
    text << line << std::string(line.size() < 20 ? 20 - line.size() : 1, ' ') << "# " << key.meaning << '\n';
  }
  return text.str();
}

// Works in three passes: read the lines, give the remaining game keys their own key, then build
// the table. The order matters, since a later line may still claim a key that an unlisted action
// would otherwise keep.
sys::KeyPositions keyPositionsFrom(const std::string& text, const std::string& fileName,
                                   std::vector<std::string>& problems) {
  // Which place each game key is read from; 0 until a line or the default gives one.
  std::vector<std::vector<uint8_t>> bound(std::size(GameKeys));
  std::vector<bool> given(std::size(GameKeys), false);
  sys::KeyPositions positions = sys::unboundKeyPositions();
  std::vector<int> owner(256, -1);  // the game key a place is bound to

  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line. Blank lines and pure
    // comments then hold no word and are skipped without a message.
    std::string content = line.substr(0, line.find('#'));
    std::istringstream words(content);
    std::string action;
    if (!(words >> action)) continue;
    auto problem = [&](const std::string& why) {
      problems.push_back("Morvane2: " + fileName + " line " + std::to_string(number) + ": " + why);
    };
    const GameKey* key = gameKeyNamed(action);
    if (key == nullptr) {
      problem("'" + action +
              "' is no game key (up down left right run strike guard act map quit); the line is left out");
      continue;
    }
    const size_t index = static_cast<size_t>(key - GameKeys);
    // The places are gathered here first and claimed only when the whole line is good, so a line
    // with one bad name takes no key from another action.
    std::vector<uint8_t> places;
    std::string bad;
    for (std::string name; words >> name;) {
      const uint8_t place = sys::dikFromName(name);
      if (place == 0) {
        bad = "'" + name + "' names no key";
      } else if (owner[place] >= 0 && static_cast<size_t>(owner[place]) != index) {
        bad = "'" + name + "' is already the key of " + GameKeys[owner[place]].action;
      } else {
        places.push_back(place);
        continue;
      }
      break;
    }
    if (bad.empty() && places.empty()) bad = "no key is given";
    // The first good line of an action wins. A bad line does not set given, so a later good line
    // for the same action is still accepted.
    if (!bad.empty() || given[index]) {
      problem((bad.empty() ? std::string(action) + " has a line already" : bad) + "; " + action +
              (given[index] ? " keeps its first line" : " keeps its own key"));
      continue;
    }
    given[index] = true;
    bound[index] = places;
    for (uint8_t place : places) owner[place] = static_cast<int>(index);
  }
  // Game keys without a good line keep their own key, unless it went to another.
  for (size_t i = 0; i < std::size(GameKeys); ++i) {
    if (given[i]) continue;
    // With "strike X" and no line for guard, X is already owned by strike, so guard ends up
    // without a key and is reported. If guard has a good line of its own, such as "guard Z", the
    // two simply swap.
    if (owner[GameKeys[i].place] < 0) {
      bound[i] = {GameKeys[i].place};
      owner[GameKeys[i].place] = static_cast<int>(i);
    } else {
      problems.push_back("Morvane2: " + fileName + ": " + GameKeys[i].action + " has no key (its own, " +
                         sys::nameOfDik(GameKeys[i].place) + ", went to " + GameKeys[owner[GameKeys[i].place]].action +
                         ")");
    }
  }
  // A game key's own place does nothing unless bound; bound places stand for their game key.
  for (const GameKey& key : GameKeys) positions[key.place] = 0;
  // This must follow the clearing above, or a swap would be wiped out. With "strike C", the place
  // Z gives 0 and the place C gives Z, which the game reads as strike.
  for (size_t i = 0; i < std::size(GameKeys); ++i)
    for (uint8_t place : bound[i]) positions[place] = GameKeys[i].place;
  return positions;
}

void loadKeyBindings(const std::string& path) {
  std::ifstream file(path);
  std::string text;
  if (file) {
    std::stringstream all;
    all << file.rdbuf();
    text = all.str();
  } else {
    // The defaults go through the same parser as a player's file, and they are used even when they
    // cannot be written to disk.
    text = defaultKeyBindings();
    std::ofstream written(path);
    written << text;
    if (!written) std::fprintf(stderr, "Morvane2: the key bindings could not be written to %s\n", path.c_str());
  }
  std::vector<std::string> problems;
  sys::bindKeyPositions(keyPositionsFrom(text, path, problems));
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
}
