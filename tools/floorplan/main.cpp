// Draws the floors as plans into one PNG: walls, doors, stairs, keys, crystals, coin,
// save stone and magic circle, rooms tinted by the door they lie behind.
//   floorplan OUTPUT.PNG [--floors A-B] [--columns N] [--unit PIXELS] [FLOORS.TXT]
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/floor_check.h"
#include "dungeon/floor_text.h"
#include "plan_drawing.h"

namespace {

// The whole string must be a number: "12" passes, while "12x" and an empty string fail. A failed
// call may still have changed out, so callers give up on false.
bool number(std::string_view s, int& out) {
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

int usage() {
  std::fprintf(stderr, "usage: floorplan OUTPUT.PNG [--floors A-B] [--columns N] [--unit PIXELS] [FLOORS.TXT]\n");
  return 2;
}

std::string caption(const FloorProgress& p) {
  // The floor, the walk to its down stairs and the fewest keys a hero brings in.
  std::string text = "floor " + std::to_string(p.floor);
  // A negative walk or key count means there is no figure to show, so that part of the caption is
  // left out.
  if (p.stairsWalk >= 0) text += "  walk " + std::to_string(p.stairsWalk);
  if (p.keysOnArrival >= 0) text += "  keys in " + std::to_string(p.keysOnArrival);
  if (!p.playable) text += "  BROKEN";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string output = argv[1];
  std::string path = MORVANE2_FLOORS_FILE;
  int first = 1, last = LastFloor, columns = 5;
  PlanScale scale;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // An option given last, without its value, matches none of the value branches and ends in
    // usage.
    const bool more = i + 1 < argc;
    if (arg == "--floors" && more) {
      const std::string_view range = argv[++i];
      const auto dash = range.find('-');
      // "4" draws floor 4 alone and "3-7" draws 3 to 7; "3-" fails because its second half is
      // empty.
      if (dash == std::string_view::npos) {
        if (!number(range, first)) return usage();
        last = first;
      } else if (!number(range.substr(0, dash), first) || !number(range.substr(dash + 1), last)) {
        return usage();
      }
    } else if (arg == "--columns" && more) {
      if (!number(argv[++i], columns)) return usage();
    } else if (arg == "--unit" && more) {
      if (!number(argv[++i], scale.unit)) return usage();
    } else if (!arg.starts_with("-")) {
      path = arg;
    } else {
      return usage();
    }
  }
  // Checked after all arguments are read, since the options may come in any order. Floor 0 is
  // allowed; the lower limit on columns also keeps the divisions below from dividing by zero.
  if (first < 0 || last > LastFloor || first > last || columns < 1 || scale.unit < 2 || scale.unit > 40) return usage();

  std::vector<FloorTextError> errors;
  const auto data = loadFloorFile(path, errors);
  if (!data) {
    for (const auto& e : errors) std::fprintf(stderr, "%s:%d: error: %s\n", path.c_str(), e.line, e.message.c_str());
    return 1;
  }
  const FloorCheck check = checkFloors(*data);

  const int count = last - first + 1;
  // Fewer floors than columns would leave empty space on the right. The row count rounds up: 7
  // floors in 5 columns give (7 + 4) / 5 = 2 rows.
  columns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const int textScale = std::max(1, scale.unit / 3), captionHeight = 9 * textScale + 6, gap = 3 * scale.unit;
  const int panelWidth = scale.width(), panelHeight = scale.height() + captionHeight;
  // Ten legend rows, each as high as drawLegend's step of a room plus 8 pixels. A new legend entry
  // needs this count raised too, or the picture ends too early.
  const int legendHeight = 10 * (4 * scale.unit + 8) + gap;
  Canvas canvas(columns * (panelWidth + gap) + gap, rows * (panelHeight + gap) + gap + legendHeight, {255, 255, 255});
  for (int floor = first; floor <= last; ++floor) {
    const int index = floor - first;
    const int x = gap + (index % columns) * (panelWidth + gap), y = gap + (index / columns) * (panelHeight + gap);
    // The check's results start at floor 1, so floor 0 gets a blank record in place of index -1.
    // It is declared outside the choice below because progress may refer to it.
    const FloorProgress blank{.floor = floor};
    const FloorProgress& progress = floor >= 1 ? check.floors[static_cast<size_t>(floor - 1)] : blank;
    canvas.text(x, y, caption(progress), textScale,
                progress.playable || floor == 0 ? Colour{20, 20, 20} : Colour{200, 0, 0});
    drawPlan(canvas, *data, floor, x, y + captionHeight, scale);
  }
  drawLegend(canvas, gap, rows * (panelHeight + gap) + gap, scale);
  if (!canvas.writePng(output)) {
    std::fprintf(stderr, "floorplan: cannot write %s\n", output.c_str());
    return 1;
  }
  return 0;
}
