/*
 * Turns a broken floor rule into one line of text, naming the room and the cell only when set.
 */
#include "dungeon/floor_violation.h"

std::string describe(const FloorViolation& v) {
  std::string text = "floor " + std::to_string(v.floor);
  if (v.room) text += ", room (" + std::to_string(v.room->x) + ", " + std::to_string(v.room->z) + ")";
  if (v.cell) text += ", row " + std::to_string(v.cell->row) + ", column " + std::to_string(v.cell->column);
  return text + ": " + v.rule;
}
