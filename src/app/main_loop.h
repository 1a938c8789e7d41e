#pragma once

namespace sys {
class WindowSystem;
}
class RunControl;

// The message loop: a waiting message goes to the window procedure, otherwise one
// step of the current GameState runs. Never blocks. Returns the exit code.
int runMainLoop(sys::WindowSystem& window, RunControl& control);
