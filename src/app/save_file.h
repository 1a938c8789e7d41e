#pragma once

#include <cstdint>
#include <string>

// The whole progress of a game in one text file, "fprintf.txt", in the working
// directory: the header, the hero's seven values and the five per-floor tables.
constexpr const char* SaveFileName = "fprintf.txt";

// Writes the save for floor `floor`. The old save is replaced only once the new one
// is complete on disk, so a failure or a crash while saving never loses it.
// False, after one message saying so, when nothing could be written (play goes on
// either way).
bool writeSaveFile(int32_t floor, const std::string& path = SaveFileName);

// Reads the save back into the progress tables and the hero, then sets up the stairs
// of the saved floor. 1 when it was read; 0 when there is no save (nothing changes).
// A damaged file is refused whole (nothing changes either): it is kept beside the save
// as "fprintf.txt.damaged" and one message says so.
int readSaveFile(const std::string& path = SaveFileName);
