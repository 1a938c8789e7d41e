#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dungeon/floor_data.h"

// The floor file (data/floors.txt): floors 1 to 50 in order, each a line "floor N",
// then its 21 grid rows drawn one character a cell, then its things, one per line:
//
//   enemyKind: k0 .. k9      the kinds of the ten enemy slots
//   stairs: X Z present      staircase entry N: the up stairs of floor N (and the down
//                            stairs of floor N - 1)
//   door: doorX doorZ facing one line per used door slot, slot 0 first
//   key: X Z initial         up to three
//   crystal: X Z present     up to three
//   coin: X Z initial
//   stone: X Z facing
//   circle: X Z present
//
// A slot without a line is empty. Grid characters: '.' room, ' ' an opening between
// rooms, '|' a wall between west-east neighbours, '-' a wall between north-south
// neighbours, '+' a corner post, '#' the outer ring (square, wall or post by the
// cell's place), '*' a marked outer square. Lines starting with ';' are comments.
// Floor entry 0 is a copy of floor 1's grid with an empty placement row, and
// staircase entry 51 (below floor 50) is empty: neither is written in the file.

// The code a grid character stands for at its place, or nothing when it stands for none.
std::optional<CellCode> gridCode(char ch, int row, int column);

struct FloorTextError {
  int line = 0;  // 1-based line of the file, 0 when the file as a whole is at fault
  std::string message;
};

// Reads a floor file. On any error the result is empty and errors says what and where.
std::unique_ptr<FloorData> parseFloorText(std::string_view text, std::vector<FloorTextError>& errors);

// Reads the floor file at path; a file that cannot be opened is one error at line 0.
std::unique_ptr<FloorData> loadFloorFile(const std::string& path, std::vector<FloorTextError>& errors);

// Writes floors 1 .. 50 in the file's form, after the given comment lines (each
// written with a leading "; "). Empty when a grid code cannot be drawn at its place.
std::optional<std::string> formatFloorText(const FloorData& data, const std::vector<std::string>& comments);

// Floor entry f as numbers: its 21 grid rows (33 codes separated by single spaces),
// then each field of its placement row as "name: values".
std::string printFloor(const FloorData& data, int floor);
