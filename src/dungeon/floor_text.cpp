/*
 * Turns the floor file's text into a FloorData and back. Reading goes from loadFloorFile through
 * parseFloorText to a Parser, which walks the lines once, writes cells and slots straight into the
 * data and gathers errors with their line numbers; a single error discards the result. Writing
 * goes through formatFloorText, which picks each grid character by asking gridCode, so the two
 * directions share one table. printFloor is a separate dump as plain numbers that the parser does
 * not read.
 */
#include "dungeon/floor_text.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// Writing starts here because entry 0 is not in the file; parseFloorText rebuilds it from floor 1.
constexpr int FirstFileFloor = 1;

// Parity tells what a cell is: both even is a square, even row with odd column lies between
// west-east neighbours, odd row with even column between north-south neighbours, both odd is a
// corner.
bool evenRow(int row) { return row % 2 == 0; }
bool evenColumn(int column) { return column % 2 == 0; }

}  // namespace

// Blanks and '#' stand for different codes by the parity of their place.
std::optional<CellCode> gridCode(char ch, int row, int column) {
  // For example '#' gives OuterRoom at row 0, column 0, OuterWallX at row 0, column 1, OuterWallZ
  // at row 1, column 0 and OuterPost at row 1, column 1. The characters '.', '+', '|', '-' and '*'
  // give their code at any place, so parity is not checked for them here.
  const bool er = evenRow(row), ec = evenColumn(column);
  switch (ch) {
    case '.': return CellCode::Room;
    case '+': return CellCode::Post;
    case '|': return CellCode::WallX;
    case '-': return CellCode::WallZ;
    case '*': return CellCode::OuterRoomMark;
    case ' ':
      if (er && !ec) return CellCode::GapX;
      if (!er && ec) return CellCode::GapZ;
      // A blank on a square or a corner has no code, which gridLine reports with its own message.
      return std::nullopt;
    case '#':
      if (er && ec) return CellCode::OuterRoom;
      if (er) return CellCode::OuterWallX;
      if (ec) return CellCode::OuterWallZ;
      return CellCode::OuterPost;
    default: return std::nullopt;
  }
}

namespace {

// The character that reads back as the code at its place, or 0 when there is none.
char charForCode(CellCode code, int row, int column) {
  // Inverts gridCode by trying each character it knows, so a new grid character must be added in
  // both places. GapX on an odd row matches none of them and gives 0, which makes formatFloorText
  // give up.
  const char candidates[] = {'.', '+', '|', '-', '*', ' ', '#'};
  for (char ch : candidates)
    if (gridCode(ch, row, column) == code) return ch;
  return 0;
}

// The result is a view into the caller's text, empty when there is nothing but blanks and tabs.
std::string_view trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

// Reads whole numbers parted by blanks or tabs. An empty list succeeds with no values, so callers
// must check the count themselves; on failure out may hold the numbers read before the bad one.
bool parseInts(std::string_view s, std::vector<int32_t>& out) {
  out.clear();
  while (true) {
    s = trimmed(s);
    if (s.empty()) return true;
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The number must end at a blank, a tab or the end of the text: "3 -4" gives two values, while
    // "12x" and "1,2" fail. A value too large for 32 bits fails through ec.
    if (ec != std::errc() || (end != s.data() + s.size() && *end != ' ' && *end != '\t')) return false;
    out.push_back(value);
    s.remove_prefix(static_cast<size_t>(end - s.data()));
  }
}

// The lines are views, so text must outlive them. Empty lines are kept, as line numbers depend on
// them, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    auto end = text.find('\n');
    auto line = text.substr(0, end);
    // With Windows line ends the '\r' would otherwise make a grid row 34 characters long and fail
    // its length check.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// How many lines of one kind a floor block has had so far.
struct BlockCounts {
  // For doors, keys and crystals the count is also the slot the next line fills.
  int enemyKind = 0, stairs = 0, door = 0, key = 0, crystal = 0, coin = 0, stone = 0, circle = 0;
};

// Reads in two modes, chosen by gridRow_: below MapRows a line is a grid row, otherwise it is a
// comment, a floor header or a field. Most errors are noted and reading goes on, so one pass can
// report many; only a bad floor header stops the rest from being read.
class Parser {
 public:
  Parser(FloorData& data, std::vector<FloorTextError>& errors) : data_(data), errors_(errors) {}

  void run(std::string_view text) {
    const auto lines = splitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
      lineNumber_ = static_cast<int>(i) + 1;
      // Grid rows must be taken before trimming and before the comment test, since blanks in them
      // are cells. An empty line or a ';' line inside the grid therefore counts as a row and is
      // reported.
      if (gridRow_ < MapRows) {
        gridLine(lines[i]);
        continue;
      }
      const auto line = trimmed(lines[i]);
      if (line.empty() || line.front() == ';') continue;
      if (line.starts_with("floor")) {
        floorLine(line);
      } else {
        fieldLine(line);
      }
    }
    // Whatever is found missing after the loop is reported at the last line.
    lineNumber_ = static_cast<int>(lines.size());
    if (floor_ < 0) return;
    if (floor_ > 0 && gridRow_ < MapRows) {
      error("the file ends inside the grid of floor " + std::to_string(floor_));
      return;
    }
    // The last block has no following header to close it, so it is closed here.
    if (floor_ > 0) finishFloor();
    // A file ending after floor 12 reports floors 13 to 50; an empty one, with floor_ still 0,
    // reports 1 to 50.
    if (floor_ != LastFloor)
      error("floors " + std::to_string(floor_ + 1) + " to " + std::to_string(LastFloor) + " are missing");
  }

 private:
  void error(const std::string& message) { errors_.push_back({lineNumber_, message}); }

  std::string where() const { return "floor " + std::to_string(floor_) + ": "; }

  void floorLine(std::string_view line) {
    if (floor_ < 0) return;  // the order of blocks broke earlier; that was reported
    // Closing the previous block first lets error() name the right floor, though the line number
    // is that of the new header.
    if (floor_ > 0) finishFloor();
    std::vector<int32_t> values;
    if (!parseInts(line.substr(5), values) || values.size() != 1) {
      error("expected \"floor N\"");
      // With -1 set and gridRow_ still at MapRows, the block's grid rows go to fieldLine, which
      // drops them silently. One bad header thus gives one error, not one for every line after it.
      floor_ = -1;
      return;
    }
    // After floor 7 only 8 is accepted; a repeated or skipped number breaks the order.
    if (floor_ == LastFloor || values[0] != floor_ + 1) {
      error("floor " + std::to_string(values[0]) +
            (floor_ == LastFloor ? " after floor 50" : " where floor " + std::to_string(floor_ + 1) + " was expected") +
            " (floors 1 to 50 in order)");
      floor_ = -1;
      return;
    }
    floor_ = values[0];
    // Switches run() to grid mode for the next MapRows lines, so the grid must follow the header
    // directly.
    gridRow_ = 0;
    counts_ = {};
  }

  void gridLine(std::string_view line) {
    // The row is counted even when its length is wrong, so the rows after it keep their places and
    // the grid still ends where it should.
    const int row = gridRow_++;
    if (line.size() != static_cast<size_t>(MapColumns)) {
      error(where() + "grid row " + std::to_string(row) + " has " + std::to_string(line.size()) +
            " characters, not 33");
      return;
    }
    for (int column = 0; column < MapColumns; ++column) {
      const char ch = line[static_cast<size_t>(column)];
      const auto code = gridCode(ch, row, column);
      if (!code) {
        error(where() + "grid row " + std::to_string(row) + ", column " + std::to_string(column) + ": '" +
              std::string(1, ch) +
              (ch == ' ' ? "' stands only for an opening between two rooms" : "' is not a grid character"));
        // Only this cell is skipped, so every bad character in the row is reported.
        continue;
      }
      data_.map[static_cast<size_t>(mapIndex(floor_, row, column))] = *code;
    }
  }

  void fieldLine(std::string_view line) {
    if (floor_ <= 0) {
      if (floor_ == 0) error("expected \"floor 1\" before anything else");
      return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) {
      error(where() + "expected \"name: values\"");
      return;
    }
    const auto name = trimmed(line.substr(0, colon));
    std::vector<int32_t> v;
    if (!parseInts(line.substr(colon + 1), v)) {
      error(where() + "the values of " + std::string(name) + " are not whole numbers");
      return;
    }
    auto& L = data_.layout;
    const auto f = static_cast<size_t>(floor_);
    if (name == "enemyKind") {
      if (!take(v, EnemySlots, counts_.enemyKind, 1, name)) return;
      for (size_t s = 0; s < EnemySlots; ++s) L.enemyKind[f][s] = v[s];
    } else if (name == "stairs") {
      if (!take(v, 3, counts_.stairs, 1, name)) return;
      L.stairX[f] = v[0], L.stairZ[f] = v[1], L.stairPresent[f] = v[2];
    } else if (name == "door") {
      // The slot is read before take() raises the count, so the first door line fills slot 0. It
      // is used as an index only after take() has checked it against DoorSlots; keys and crystals
      // work the same way.
      const auto s = static_cast<size_t>(counts_.door);
      if (!take(v, 3, counts_.door, DoorSlots, name)) return;
      L.doorX[f][s] = v[0], L.doorZ[f][s] = v[1], L.doorFacing[f][s] = v[2];
    } else if (name == "key") {
      const auto s = static_cast<size_t>(counts_.key);
      if (!take(v, 3, counts_.key, KeySlots, name)) return;
      L.keyX[f][s] = v[0], L.keyZ[f][s] = v[1], L.keyInitial[f][s] = v[2];
    } else if (name == "crystal") {
      const auto s = static_cast<size_t>(counts_.crystal);
      if (!take(v, 3, counts_.crystal, CrystalSlots, name)) return;
      L.crystalX[f][s] = v[0], L.crystalZ[f][s] = v[1], L.crystalPresent[f][s] = v[2];
    } else if (name == "coin") {
      if (!take(v, 3, counts_.coin, 1, name)) return;
      L.coinX[f] = v[0], L.coinZ[f] = v[1], L.coinInitial[f] = v[2];
    } else if (name == "stone") {
      if (!take(v, 3, counts_.stone, 1, name)) return;
      L.stoneX[f] = v[0], L.stoneZ[f] = v[1], L.stoneFacing[f] = v[2];
    } else if (name == "circle") {
      if (!take(v, 3, counts_.circle, 1, name)) return;
      L.circleX[f] = v[0], L.circleZ[f] = v[1], L.circlePresent[f] = v[2];
    } else {
      error(where() + "unknown line \"" + std::string(name) + "\"");
    }
  }

  // Checks a field line's value count and how often its kind may appear.
  bool take(const std::vector<int32_t>& values, size_t wanted, int& count, int most, std::string_view name) {
    // The count rises only when a line is accepted, so a rejected line uses up no slot. An
    // enemyKind line with nine values is therefore reported twice: here, and by finishFloor as
    // missing.
    if (values.size() != wanted) {
      error(where() + std::string(name) + " needs " + std::to_string(wanted) + " values, has " +
            std::to_string(values.size()));
      return false;
    }
    if (count >= most) {
      error(where() + (most == 1 ? "a second " + std::string(name) + " line"
                                 : "more " + std::string(name) + " lines than its " + std::to_string(most) + " slots"));
      return false;
    }
    ++count;
    return true;
  }

  // Only these two kinds are required; the others may be left out when their slots are empty.
  void finishFloor() {
    if (counts_.enemyKind == 0) error(where() + "no enemyKind line");
    if (counts_.stairs == 0) error(where() + "no stairs line");
  }

  FloorData& data_;
  std::vector<FloorTextError>& errors_;
  int lineNumber_ = 0;
  int floor_ = 0;  // the floor block being read, 0 before the first; -1 once the order broke
  // Starts at MapRows, meaning "not inside a grid", so lines before the first header are not taken
  // for rows.
  int gridRow_ = MapRows;
  BlockCounts counts_;
};

void appendValues(std::ostringstream& out, const char* name, const int32_t* values, size_t count) {
  out << name << ':';
  for (size_t i = 0; i < count; ++i) out << ' ' << values[i];
  out << '\n';
}

// Writes all N values, zeros included; enemyKind needs this, since take() refuses a shorter list.
template <size_t N>
void appendRow(std::ostringstream& out, const char* name, const std::array<int32_t, N>& row) {
  appendValues(out, name, row.data(), N);
}

void appendOne(std::ostringstream& out, const char* name, int32_t value) { appendValues(out, name, &value, 1); }

// A "name: a b c" line per slot, up to the last slot that holds anything.
template <size_t N>
void appendSlots(std::ostringstream& out, const char* name, const std::array<int32_t, N>& a,
                 const std::array<int32_t, N>& b, const std::array<int32_t, N>& c) {
  // Empty slots before the last used one must be written too, because the reader numbers slots by
  // line order. With slots 0 and 2 in use, the second line is "0 0 0"; without it slot 2 would
  // come back as slot 1.
  size_t used = 0;
  for (size_t s = 0; s < N; ++s)
    if (a[s] != 0 || b[s] != 0 || c[s] != 0) used = s + 1;
  for (size_t s = 0; s < used; ++s) out << name << ": " << a[s] << ' ' << b[s] << ' ' << c[s] << '\n';
}

void appendSingle(std::ostringstream& out, const char* name, int32_t a, int32_t b, int32_t c) {
  if (a != 0 || b != 0 || c != 0) out << name << ": " << a << ' ' << b << ' ' << c << '\n';
}

}  // namespace

std::unique_ptr<FloorData> parseFloorText(std::string_view text, std::vector<FloorTextError>& errors) {
  auto data = std::make_unique<FloorData>();
  // The caller's list may already hold errors, so success means that none were added, not that the
  // list is empty.
  const size_t before = errors.size();
  Parser(*data, errors).run(text);
  if (errors.size() != before) return nullptr;
  // Entry 0 is never played: it holds floor 1's grid and an empty placement row.
  for (int cell = 0; cell < FloorCells; ++cell)
    data->map[static_cast<size_t>(cell)] = data->map[static_cast<size_t>(FloorCells + cell)];
  return data;
}

std::unique_ptr<FloorData> loadFloorFile(const std::string& path, std::vector<FloorTextError>& errors) {
  // Binary mode hands the bytes over unchanged; splitLines deals with either kind of line end.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back({0, "cannot open " + path});
    return nullptr;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return parseFloorText(text, errors);
}

std::optional<std::string> formatFloorText(const FloorData& data, const std::vector<std::string>& comments) {
  std::ostringstream out;
  for (const auto& line : comments) out << (line.empty() ? ";" : "; " + line) << '\n';
  const auto& L = data.layout;
  for (int floor = FirstFileFloor; floor <= LastFloor; ++floor) {
    const auto f = static_cast<size_t>(floor);
    out << "\nfloor " << floor << '\n';
    for (int row = 0; row < MapRows; ++row) {
      std::string line;
      for (int column = 0; column < MapColumns; ++column) {
        const char ch = charForCode(cellAt(data.map, floor, row, column), row, column);
        // One cell that cannot be drawn drops the whole text, including floors already written.
        if (ch == 0) return std::nullopt;
        line += ch;
      }
      out << line << '\n';
    }
    appendRow(out, "enemyKind", L.enemyKind[f]);
    // Written even when all three values are zero, unlike the coin, stone and circle, because
    // finishFloor reports a floor without a stairs line.
    out << "stairs: " << L.stairX[f] << ' ' << L.stairZ[f] << ' ' << L.stairPresent[f] << '\n';
    appendSlots(out, "door", L.doorX[f], L.doorZ[f], L.doorFacing[f]);
    appendSlots(out, "key", L.keyX[f], L.keyZ[f], L.keyInitial[f]);
    appendSlots(out, "crystal", L.crystalX[f], L.crystalZ[f], L.crystalPresent[f]);
    appendSingle(out, "coin", L.coinX[f], L.coinZ[f], L.coinInitial[f]);
    appendSingle(out, "stone", L.stoneX[f], L.stoneZ[f], L.stoneFacing[f]);
    appendSingle(out, "circle", L.circleX[f], L.circleZ[f], L.circlePresent[f]);
  }
  return out.str();
}

std::string printFloor(const FloorData& data, int floor) {
  std::ostringstream out;
  // Entry 0 can be printed here, though it is never written to the file; a floor out of range
  // gives an empty string.
  if (floor < 0 || floor >= FloorCount) return {};
  for (int row = 0; row < MapRows; ++row) {
    for (int column = 0; column < MapColumns; ++column) {
      if (column > 0) out << ' ';
      out << static_cast<int32_t>(cellAt(data.map, floor, row, column));
    }
    out << '\n';
  }
  const auto& L = data.layout;
  const auto f = static_cast<size_t>(floor);
  appendRow(out, "enemyKind", L.enemyKind[f]);
  appendOne(out, "stairX", L.stairX[f]);
  appendOne(out, "stairZ", L.stairZ[f]);
  appendOne(out, "stairPresent", L.stairPresent[f]);
  // Each line holds one field across all slots, empty ones included, where the floor file has one
  // line per slot.
  appendRow(out, "doorX", L.doorX[f]);
  appendRow(out, "doorZ", L.doorZ[f]);
  appendRow(out, "doorFacing", L.doorFacing[f]);
  appendOne(out, "circleX", L.circleX[f]);
  appendOne(out, "circleZ", L.circleZ[f]);
  appendOne(out, "circlePresent", L.circlePresent[f]);
  appendRow(out, "keyX", L.keyX[f]);
  appendRow(out, "keyZ", L.keyZ[f]);
  appendRow(out, "keyInitial", L.keyInitial[f]);
  appendRow(out, "crystalX", L.crystalX[f]);
  appendRow(out, "crystalZ", L.crystalZ[f]);
  appendRow(out, "crystalPresent", L.crystalPresent[f]);
  appendOne(out, "coinX", L.coinX[f]);
  appendOne(out, "coinZ", L.coinZ[f]);
  appendOne(out, "coinInitial", L.coinInitial[f]);
  appendOne(out, "stoneX", L.stoneX[f]);
  appendOne(out, "stoneZ", L.stoneZ[f]);
  appendOne(out, "stoneFacing", L.stoneFacing[f]);
  return out.str();
}
