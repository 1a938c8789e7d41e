#pragma once

namespace sys {
class WindowSystem;
}

// The game's window: the focus of the device and the keyboard, owner of message boxes.
extern sys::WindowSystem* gameWindow;
