#pragma once

#include <string>
#include <vector>

#include "sys/input/key_positions.h"

// The player's key bindings: a text file in the config folder ("keys.txt") that says which
// keys do what, one line per game key, "ACTION KEY [KEY ...]", keys named by their place
// on a US keyboard (so "Z" is the key left of X on any layout). A game key without a good
// line keeps its own key. The polled keyboard and the key messages both read through it.
constexpr const char* KeyBindingsFileName = "keys.txt";

// The file as it is written the first time: every game key on its own key, with comments.
std::string defaultKeyBindings();

// The keyboard places that the text of a binding file gives. Each line it cannot use
// adds one message to `problems` (naming `fileName` and the line); that game key keeps its
// own key, unless another has taken it.
sys::KeyPositions keyPositionsFrom(const std::string& text, const std::string& fileName,
                                   std::vector<std::string>& problems);

// Reads the file at `path` (writing the defaults first when there is none), says each
// problem in one line on standard error and binds the keyboard's places.
void loadKeyBindings(const std::string& path);
