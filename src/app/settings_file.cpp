// The settings dialog's choices, remembered from one run to the next.
#include "app/settings_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

struct Field {
  const char* name;
  int32_t Settings::*value;
  const char* meaning;
};

// Reading and writing both go through this table, so a row added here is handled by both; the file
// is written in this order.
constexpr Field Fields[] = {
    {"filter", &Settings::filterSetting, "0 smooth (linear) textures, 1 sharp (point)"},
    {"resolution", &Settings::resolutionSetting, "0 1024 x 768, 1 800 x 600"},
    {"shading", &Settings::shadingSetting, "0 smooth (Gouraud) shading, 1 flat"},
};

}  // namespace

void readSettingsFile(const std::string& path, Settings& out) {
  std::ifstream file(path);
  if (!file) return;
  int number = 0;
  for (std::string line; std::getline(file, line);) {
    ++number;
    // Cutting from the '#' also drops the explanations writeSettingsFile puts behind each value.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string name, rest;
    int32_t value = -1;
    if (!(words >> name)) continue;  // blank or comment
    const Field* field = nullptr;
    for (const Field& f : Fields)
      if (name == f.name) field = &f;
    // `rest` catches anything after the number: "filter 1 2" and "filter 1x" are both refused.
    if (field == nullptr || !(words >> value) || (words >> rest) || (value != 0 && value != 1)) {
      std::fprintf(stderr,
                   "Morvane2: %s line %d: '%s' is not a setting (filter, resolution or shading, 0 or 1); "
                   "it is left out\n",
                   path.c_str(), number, line.c_str());
      continue;
    }
    // When a name comes twice, the later usable line wins.
    out.*field->value = value;
  }
}

bool writeSettingsFile(const std::string& path, const Settings& values) {
  std::ostringstream text;
  text << "# Morvane2: the settings dialog's last choices, written when it closes.\n";
  for (const Field& f : Fields) text << f.name << ' ' << values.*f.value << "    # " << f.meaning << '\n';
  // The new text goes to a file beside the old one and takes its place by the rename, so a failed
  // write leaves the old choices as they were.
  const std::string temporary = path + ".new";
  bool written = false;
  {
    std::ofstream file(temporary, std::ios::trunc);
    file << text.str();
    // Flushing first lets a write error show in the stream's state before it is tested.
    file.flush();
    written = static_cast<bool>(file);
  }
  // The rename is tried only after a complete write; whichever of the two fails, the temporary
  // file is removed.
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    std::fprintf(stderr, "Morvane2: your settings could not be kept in %s; the dialog will not remember them\n",
                 path.c_str());
    return false;
  }
  return true;
}
