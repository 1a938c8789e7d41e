/*
 * Defines the window pointer, which owns nothing and is null until gameMain sets it.
 */
#include "app/game_window.h"

sys::WindowSystem* gameWindow = nullptr;
