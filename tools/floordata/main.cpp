// Compiles the floor file into the game: reads data/floors.txt and writes the C++
// source that defines the read-only tables floorMap and floorLayout.
//   floordata FLOORS.TXT OUTPUT.CPP
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dungeon/floor_text.h"

namespace {

// The doubled braces suit an aggregate that wraps an array, as std::array does: the outer pair
// opens the object, the inner one its array. A row of 3 and 4 comes out as {{3, 4}}.
template <typename Row>
void writeList(std::ostringstream& out, const Row& row) {
  out << "{{";
  for (size_t i = 0; i < row.size(); ++i) out << (i ? ", " : "") << row[i];
  out << "}}";
}

template <typename Table>
void writeField(std::ostringstream& out, const char* name, const Table& table) {
  out << "    ." << name << " = {{";
  for (size_t f = 0; f < table.size(); ++f) {
    // The choice must be made at compile time, because a plain integer has no size() and writeList
    // would not compile for it. Tables with one number per floor become a flat list, the others
    // one nested list per floor.
    if constexpr (std::is_integral_v<typename Table::value_type>) {
      out << (f ? ", " : "") << table[f];
    } else {
      out << (f ? ",\n        " : "\n        ");
      writeList(out, table[f]);
    }
  }
  out << "}},\n";
}

std::string tablesSource(const FloorData& data) {
  std::ostringstream out;
  // The includes must stay ahead of the definitions: they bring in the types, and a const at
  // namespace scope has internal linkage unless it was declared extern before.
  out << "// Generated from data/floors.txt by tools/floordata: edit the floor file, not this.\n"
         "#include \"dungeon/floor_layout.h\"\n"
         "#include \"dungeon/floor_map.h\"\n\n"
         "namespace {\n";
  for (int code = 0; code < CellCodeCount; ++code)
    out << "constexpr CellCode c" << code << " = static_cast<CellCode>(" << code << ");\n";
  out << "}  // namespace\n\nconst FloorMap floorMap = {{\n";
  // Cells go out as one run without inner braces, the column changing fastest, then the row, then
  // the floor. Position alone decides which cell a value fills, so this nesting must match the
  // storage order of FloorMap.
  for (int floor = 0; floor < FloorCount; ++floor) {
    out << "    // floor entry " << floor << "\n";
    for (int row = 0; row < MapRows; ++row) {
      out << "   ";
      for (int column = 0; column < MapColumns; ++column)
        out << " c" << static_cast<int>(cellAt(data.map, floor, row, column)) << ',';
      out << '\n';
    }
  }
  out << "}};\n\nconst FloorLayout floorLayout = {\n";
  // Designated initializers must follow the order in which FloorLayout declares its members, so
  // these calls must too. A member left out here would compile and be silently empty.
  const auto& L = data.layout;
  writeField(out, "enemyKind", L.enemyKind);
  writeField(out, "stairX", L.stairX);
  writeField(out, "stairZ", L.stairZ);
  writeField(out, "stairPresent", L.stairPresent);
  writeField(out, "doorX", L.doorX);
  writeField(out, "doorZ", L.doorZ);
  writeField(out, "doorFacing", L.doorFacing);
  writeField(out, "circleX", L.circleX);
  writeField(out, "circleZ", L.circleZ);
  writeField(out, "circlePresent", L.circlePresent);
  writeField(out, "keyX", L.keyX);
  writeField(out, "keyZ", L.keyZ);
  writeField(out, "keyInitial", L.keyInitial);
  writeField(out, "crystalX", L.crystalX);
  writeField(out, "crystalZ", L.crystalZ);
  writeField(out, "crystalPresent", L.crystalPresent);
  writeField(out, "coinX", L.coinX);
  writeField(out, "coinZ", L.coinZ);
  writeField(out, "coinInitial", L.coinInitial);
  writeField(out, "stoneX", L.stoneX);
  writeField(out, "stoneZ", L.stoneZ);
  writeField(out, "stoneFacing", L.stoneFacing);
  out << "};\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: floordata FLOORS.TXT OUTPUT.CPP\n");
    return 2;
  }
  std::vector<FloorTextError> errors;
  const auto data = loadFloorFile(argv[1], errors);
  if (!data) {
    for (const auto& e : errors) std::fprintf(stderr, "%s:%d: %s\n", argv[1], e.line, e.message.c_str());
    return 1;
  }
  const std::string source = tablesSource(*data);
  // The text goes to a temporary file first, so a failed write leaves the old output as it was.
  // The inner block closes the stream before the rename.
  const std::string temporary = std::string(argv[2]) + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << source;
    // Flushing pushes the buffered text out, so a full disk shows up here. A file that could not
    // be opened is caught too, since its stream is already in a failed state.
    if (!out.flush()) {
      std::fprintf(stderr, "floordata: cannot write %s\n", temporary.c_str());
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), argv[2]) != 0) {
    std::fprintf(stderr, "floordata: cannot replace %s\n", argv[2]);
    return 1;
  }
  return 0;
}
