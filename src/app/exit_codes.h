#pragma once

// The program's exit codes. The quit prompt ends the game with 1 and every other way out
// of play with 0; a run that cannot start says why in one message and ends with a code of
// its own, so that a script or a launcher can tell what went wrong.
enum ExitCode : int {
  ExitPlayed = 0,          // Escape on the opening, title or ending; the window closed; --frames
  ExitQuitPrompt = 1,      // quit through the quit prompt
  ExitBadCommandLine = 2,  // an option it does not understand, or a file it names cannot be used
  ExitNoGameData = 3,      // no folder with the game's models, sounds and music
  ExitNoWindow = 4,        // no display, or the game window cannot be made
  ExitNoRenderDevice = 5,  // the render device (OpenGL 3.3) cannot be made
  ExitNoKeyboard = 6,      // the keyboard cannot be set up
};
