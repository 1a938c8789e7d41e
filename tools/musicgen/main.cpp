// Writes the game's five pieces of music as Standard MIDI Files into a folder.
//   musicgen OUTDIR

#include <cstdio>
#include <string>

#include "artlib/files.h"
#include "pieces.h"

namespace {

// Each table row pairs an output file name with the song's title and the function that fills it;
// main composes, encodes and writes them one by one.
struct Piece {
  const char* file;
  const char* title;
  void (*compose)(music::Song&);
};

constexpr Piece Pieces[] = {
    {"title.mid", "Morvane2 - Title", composeTitle},
    {"Main.mid", "Morvane2 - The Dungeon", composeDungeon},
    {"Main2.mid", "Morvane2 - The Dungeon, Quiet", composeDungeonCalm},
    {"Boss.mid", "Morvane2 - The Last Guardian", composeBoss},
    {"Ending.mid", "Morvane2 - Ending", composeEnding},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: musicgen OUTDIR\n");
    return 2;
  }
  bool failed = false;
  for (const Piece& piece : Pieces) {
    music::Song song(piece.title);
    piece.compose(song);
    // Encoding comes before the problems are read because encode() itself reports events past the
    // end.
    std::vector<uint8_t> file = song.encode();
    for (const std::string& problem : song.problems()) {
      std::fprintf(stderr, "musicgen: %s: %s\n", piece.file, problem.c_str());
      failed = true;
    }
    std::string error;
    // A piece with problems is still written so it can be heard; only the exit code, 1, tells the
    // build. Wrong usage returns 2.
    if (!art::writeFile(std::string(argv[1]) + "/" + piece.file, file, error)) {
      std::fprintf(stderr, "musicgen: %s\n", error.c_str());
      failed = true;
    }
  }
  return failed ? 1 : 0;
}
