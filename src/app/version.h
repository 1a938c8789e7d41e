#pragma once

// The game's version, from the build (the project's version in CMakeLists.txt).
extern const char* const GameVersion;
