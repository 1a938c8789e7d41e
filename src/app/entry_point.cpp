#include "app/entry_point.h"

int gameMain(int, char**) { return 0; }
