#pragma once

#include <string>

#include "core/settings.h"

// The settings dialog's last choices, kept in the player's config folder as a small text
// file ("settings.txt") of lines "NAME VALUE": filter, resolution, shading, each 0 or 1.
constexpr const char* SettingsFileName = "settings.txt";

// Reads the choices into `out`. A missing file changes nothing and says nothing; a line
// it cannot use is named in one message and that choice keeps its value in `out`.
void readSettingsFile(const std::string& path, Settings& out);

// Writes the choices, replacing the file only once the new one is complete; false after
// one message when it cannot be written (the game goes on).
bool writeSettingsFile(const std::string& path, const Settings& values);
