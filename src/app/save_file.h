#pragma once

#include <cstdint>
#include <string>

// The whole progress of a game in one text file, "fprintf.txt" (in the player's data
// folder, playerFiles.saveFile): the header, the hero's seven values and the five
// per-floor tables.
constexpr const char* SaveFileName = "fprintf.txt";

// Writes the save for floor `floor`. The old save is replaced only once the new one is
// complete on disk (a new file made beside it, never through a link, synced, renamed
// over it, the folder synced), so a failure or a crash while saving never loses it.
// A file at the save's place that the game cannot read is never replaced: the player
// must move it away first. False, after one message saying what happened, when nothing
// was saved (play goes on either way).
bool writeSaveFile(int32_t floor, const std::string& path = SaveFileName);

// Reads the save back into the progress tables and the hero, then sets up the stairs of
// the saved floor. 1 when it was read; 0 otherwise, and nothing changes:
// - no save: no message;
// - a save that cannot be read (no permission, a link to nothing, not a regular file):
//   one message; it is left where it is, and saving will not replace it;
// - a damaged save (cut short, out of range, garbage): one message; it is kept beside
//   the save as "fprintf.txt.damaged", or ".damaged.2", ".3", ... when that is taken.
int readSaveFile(const std::string& path = SaveFileName);
