// The save's text: the fixed-width lines written, and read back field by field.
#include <cstdio>
#include <vector>

#include "app/save_image.h"

namespace {

// With 51 floor entries and 21 map rows: 2 lines for the header and the hero, three tables of 51
// rows and an empty line each (156), the coins and an empty line (2), and 51 × 21 = 1071 automap
// rows; 2 + 156 + 2 + 1071 = 1231.
constexpr int SaveLines = 1231;

// The width is only a minimum: a longer value is written in full and makes its line too long for
// readLine. A field of width 2 holds -9 .. 99.
void appendField(std::string& out, int width, int32_t value) {
  char field[16];
  std::snprintf(field, sizeof field, "%*d", width, static_cast<int>(value));
  out += field;
}

void appendRow(std::string& out, const int32_t* values, int count) {
  for (int i = 0; i < count; ++i) appendField(out, 2, values[i]);
  out += '\n';
}

// A field of `width` characters: spaces, then an optional minus, then at least one
// digit, right-aligned as "%*d" writes it.
bool readField(std::string_view field, int32_t& out) {
  // "   -7" skips the spaces, notes the minus and gives -7. A field of spaces alone, or one ending
  // at its minus, has no digit left and is refused.
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = i < field.size() && field[i] == '-';
  if (negative) ++i;
  if (i == field.size()) return false;
  // The widest field read here has 8 characters, so the value is at most 99999999 and fits the
  // int32_t it is narrowed to.
  int64_t value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    value = value * 10 + (field[i] - '0');
  }
  out = static_cast<int32_t>(negative ? -value : value);
  return true;
}

// A line of `count` fields of `width` characters each and nothing else.
bool readLine(std::string_view line, int width, int32_t* values, int count) {
  // With the exact length known first, each substr below stays within the line and no extra
  // character goes unnoticed.
  if (line.size() != static_cast<size_t>(width * count)) return false;
  for (int i = 0; i < count; ++i)
    if (!readField(line.substr(static_cast<size_t>(i * width), static_cast<size_t>(width)), values[i])) return false;
  return true;
}

// The text's lines without their line ends (LF or CR LF). False when a line holds a
// stray CR, or when anything follows the last line end but a last line without one.
std::vector<std::string_view> splitLines(std::string_view text) {
  // The views point into `text`, so they are good only as long as its characters are.
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Only one CR is taken off: a line ending in CR CR LF keeps the other, which parseSave then
    // reports.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    // After a final line end, start equals the size and no extra line is added: "a\n" gives one
    // line, "a\n\n" two, the second empty. Without a final line end, start passes the size and the
    // loop stops too.
    start = end + 1;
  }
  return lines;
}

}  // namespace

// The order and the widths here must match those in parseSave, line for line.
std::string formatSave(const SaveImage& s) {
  std::string out;
  // The whole text is about 74000 characters when every value fits its width, so the string need
  // not grow on the way.
  out.reserve(80000);
  for (int32_t value : s.header) appendField(out, 4, value);
  out += '\n';
  for (int32_t value : s.hero) appendField(out, 8, value);
  out += '\n';
  for (const auto& floor : s.crystals) appendRow(out, floor, CrystalSlots);
  out += '\n';
  for (const auto& floor : s.doors) appendRow(out, floor, DoorSlots);
  out += '\n';
  for (const auto& floor : s.keys) appendRow(out, floor, KeySlots);
  out += '\n';
  appendRow(out, s.coins, FloorCount);
  out += '\n';
  for (int row = 0; row < FloorCount * MapRows; ++row) appendRow(out, s.explored + row * MapColumns, MapColumns);
  return out;
}

// The values go straight into `s` as they are read, so after false it may be partly filled. Ranges
// are left to checkSave.
bool parseSave(std::string_view text, SaveImage& s, std::string& why) {
  const std::vector<std::string_view> lines = splitLines(text);
  // The count is settled before any field is read, so lines[n] below cannot run past the end.
  if (lines.size() < SaveLines) {
    why = "it is cut short (" + std::to_string(lines.size()) + " of its 1231 lines)";
    return false;
  }
  if (lines.size() > SaveLines) {
    why = "text follows its last line";
    return false;
  }
  for (std::string_view line : lines)
    if (line.find('\r') != std::string_view::npos) {
      why = "a line holds a stray carriage return";
      return false;
    }
  // The next line to read. It moves on only when a line was good, so n + 1 is the number of the
  // bad line in the message.
  size_t n = 0;
  auto fields = [&](int width, int32_t* values, int count, const char* what) {
    if (readLine(lines[n], width, values, count)) {
      ++n;
      return true;
    }
    why = "line " + std::to_string(n + 1) + " (" + what + ") is not in its layout";
    return false;
  };
  auto empty = [&]() {
    if (lines[n].empty()) {
      ++n;
      return true;
    }
    why = "line " + std::to_string(n + 1) + " should be empty";
    return false;
  };
  if (!fields(4, s.header, 4, "the floor and the counters") || !fields(8, s.hero, 7, "the hero")) return false;
  for (auto& floor : s.crystals)
    if (!fields(2, floor, CrystalSlots, "crystals")) return false;
  if (!empty()) return false;
  for (auto& floor : s.doors)
    if (!fields(2, floor, DoorSlots, "doors")) return false;
  if (!empty()) return false;
  for (auto& floor : s.keys)
    if (!fields(2, floor, KeySlots, "keys")) return false;
  if (!empty() || !fields(2, s.coins, FloorCount, "coins") || !empty()) return false;
  for (int row = 0; row < FloorCount * MapRows; ++row)
    if (!fields(2, s.explored + row * MapColumns, MapColumns, "automap")) return false;
  return true;
}
