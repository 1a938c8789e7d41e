#include "app/play_frame.h"

void playUpdate() {}

void playDraw() {}
