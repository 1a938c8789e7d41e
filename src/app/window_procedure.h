#pragma once

#include "sys/window/window_message.h"

// The game window's procedure: menus, prompts and the few play commands that answer
// to key messages rather than to the polled keyboard.
void windowProcedure(const sys::WindowMessage& message);
