#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// One trace line as named values in line order: nested objects and arrays flattened
// into dotted names ("enemies.3.hp"), the step first.
using TraceValues = std::vector<std::pair<std::string, int64_t>>;

// Reads one JSON line of the headless trace: an object whose first value is the step,
// holding objects, arrays and whole numbers only.
// False with `error` set for anything else.
bool parseTraceLine(const std::string& line, TraceValues& out, std::string& error);

// The kept form of a trace: the first line with every value, each later line with the
// step and only the values that changed, as "name=value" words.
std::string compactTrace(const std::vector<TraceValues>& steps);
// Reads the kept form back into whole lines. False with `error` set when it is damaged.
bool expandTrace(const std::string& text, std::vector<TraceValues>& steps, std::string& error);
