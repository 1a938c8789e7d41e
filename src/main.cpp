// The program: the game's entry point over the stand-in layer.
#include "app/entry_point.h"

int main(int argc, char** argv) { return gameMain(argc, argv); }
