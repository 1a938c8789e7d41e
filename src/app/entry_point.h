#pragma once

// Starts the game, runs its message loop and shuts it down; returns the exit code.
int gameMain(int argc, char** argv);
